// SPDX-License-Identifier: MIT
#include <vector>

#include "browser/browse_file.h"
#include "platform/cp866.h"
#include "screen/boxes.h"
#include "shell/program_files.h"
#include "shell/program_files_parts.h"
#include "shell/program_reading.h"

namespace shell {
namespace {

using platform::literals::operator""_cp;

// Drawn over the screen as it is, without a copy: the menu draws itself anew.
void ShowBadLine(screen::Ui& ui, int lineNumber) {
  screen::KeepAttr keep(ui.con);
  screen::OpenBox(ui, 8, 12, 72, 20, screen::BoxBack, screen::BoxText);
  ui.con.GotoXY(14, 5);
  ui.con.WriteChar(platform::key::Bell);
  ui.con.Write(BadLineMessage(lineNumber));
  screen::WaitForEnter(ui);
}

}  // namespace

void LoadStoreLines(screen::Ui& ui, ProgramStores& stores, const std::vector<std::string>& lines) {
  if (stores.mainChoice == core::ProgramKind::Yamk) {
    for (int badLine : LoadCells(lines, stores.machine)) ShowBadLine(ui, badLine);
  } else {
    LoadText(lines, stores.mainChoice == core::ProgramKind::Autocode ? stores.autocodeText
                                                                     : stores.pascalText);
  }
}

void LoadProgram(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files) {
  std::string& fileName = stores.fileName;
  std::string hostPath;
  bool chosen = browser::BrowseFile(ui, fileName, files, hostPath);
  if (!chosen && !IsFileMask(fileName)) return;  // ESC never reloads the last file
  // The host's own spelling of the chosen file: its name may hold characters
  // that `fileName` can only show as "?".
  std::vector<std::string> lines;
  if (!chosen || !ReadProgramLines(files, hostPath, lines)) {
    screen::MessageBox(ui, "Файл  "_cp + fileName + "  не найден"_cp);
    ui.FullScreen();
    return;
  }
  LoadStoreLines(ui, stores, lines);
  stores.loadedHostPath = hostPath;
  ui.FullScreen();
}

}  // namespace shell
