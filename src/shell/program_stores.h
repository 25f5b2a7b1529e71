// SPDX-License-Identifier: MIT
// The program stores: everything that lives for the whole run. main creates
// the one instance and hands it by reference to whoever needs it.
#pragma once

#include <string>

#include "autocode/autocode.h"
#include "core/program_kind.h"
#include "core/source_text.h"
#include "core/word.h"
#include "screen/colors.h"

namespace shell {

struct ProgramStores {
  core::MachineState machine;
  core::SourceText autocodeText;
  core::SourceText pascalText;
  std::string fileName;  // the file mask, then the chosen or typed file name
  // The host's own spelling of the file last loaded, whose name `fileName`
  // may only show with "?" for characters the code page lacks.
  std::string loadedHostPath;
  // The language the main menu has chosen (its item number is the kind's
  // value): it selects the program store, the file mask and the help topic.
  core::ProgramKind mainChoice = core::ProgramKind::Yamk;
  int optionChoice = 1;
  bool noEscape = true;  // ESC refused in the main menu until the options menu was left once
  std::string translationMessage;
  autocode::Tables tables;  // of the last Автокод translation, for the memory distribution view
  screen::ColorScheme colors = screen::DefaultColors();
};

// Start-up state of every store but the colours.
void ResetStores(ProgramStores& stores);

// The file mask of a language: "*.jmk", "*.avt", "*.pas".
std::string FileMask(core::ProgramKind kind);

}  // namespace shell
