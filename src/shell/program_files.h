// SPDX-License-Identifier: MIT
// Loading a program from its file and saving it to a file, for each of the
// three languages: ЯМК programs (".jmk", one line of nine numbers per memory
// cell), Автокод and Pascal texts (".avt", ".pas", one program line per file
// line), at most 64 lines, plain text in code page 866.
//
// Both work on the store that `mainChoice` names and on `fileName`. The host
// file system is handed in: `files` lives as long as the program does, since
// its current directory (where the browser left the user) is where a typed
// relative name is saved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host_files.h"
#include "screen/ui.h"
#include "shell/program_stores.h"

namespace shell {

// A name with "*" or "?" is a mask such as "*.jmk", never the name of a
// program file: it is neither opened nor written.
inline bool IsFileMask(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

// Lets the user pick a file in the file browser and reads it into the store:
// file lines 1..k (at most 64) replace the store's lines or cells, whatever
// was there; the rest keep what they held. Sets the text's line count to k,
// or, for ЯМК, the program length to k and the next free cell to k + 1.
//
// `fileName` holds the mask on entry and the chosen file's full path after a
// choice. Leaving the browser with ESC loads nothing (a mask such as "*.jmk"
// is then reported as a file that is not found). A file that cannot be read
// (missing, a directory, a pipe, a device) shows "Файл  name  не найден"
// and changes nothing. A ЯМК line without eight readable digit values 0..15
// shows "Ошибка : команда с номером k неверна" and leaves cell k cleared.
void LoadProgram(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files);

// Asks for a file name (offering `fileName`), asks before replacing an
// existing file, and writes the store: for ЯМК the cells 1 .. next free cell
// - 1, for a text its lines 1..count. ESC in the name field writes nothing.
// A failed write (a bad name, a name with "*" or "?", a full disk, a
// read-only file) shows "Ошибка записи!" and asks again; the old file is
// never harmed. `fileName` is left as typed.
void SaveProgram(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files);

// A program file handed over whole (the code page 866 lines of a program
// link) for the language `mainChoice` names: written to `hostPath`, asking
// first as a save does when a file with other lines is there ("Нет" keeps
// that file), and loaded into the store as a load would load it. `fileName`
// then names the file, or is the language's mask when the file on the drive
// is not the program (kept, or not written: "Ошибка записи!").
void TakeProgramFile(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files,
                     const std::string& hostPath, const std::vector<std::string>& lines);

}  // namespace shell
