// SPDX-License-Identifier: MIT
// What a program link carries: a program file (its language, name and code
// page 866 lines) as bytes the page compresses into the link's fragment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/program_stores.h"

namespace web {

struct LinkedProgram {
  core::ProgramKind kind = core::ProgramKind::Pascal;
  std::string name;                // code page 866, a plain file name
  std::vector<std::string> lines;  // at most 64, of at most 255 characters
};

// The bytes of a link: "rudoro-program 1", the language's number and the
// file name, each on a line of its own (LF), then the file as it is saved
// (CR LF after every line).
std::string LinkBytes(const LinkedProgram& program);

// The program of the language `mainChoice` names, as a save would write it,
// under the name of `fileName` (its last part) or "program" with the
// language's extension. Nothing when the store has no line with text.
std::optional<LinkedProgram> ProgramToLink(const shell::ProgramStores& stores);

// The program of a link's bytes; nothing for bytes that are not a link's
// (another heading, a language that is not 1..3, a name that is not a plain
// file name). Lines past the 64th are left out and every line keeps at most
// 255 characters, as when a file is read; the text is not decoded.
std::optional<LinkedProgram> ReadLinkBytes(std::string_view bytes);

// A name a link may carry: 1..64 characters, no control codes, none of
// / \ : * ? " < > |, not beginning with ".".
bool IsPlainFileName(std::string_view name);

}  // namespace web
