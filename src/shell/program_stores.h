// The program stores: everything that lives for the whole run. main creates
// the one instance and hands it by reference to whoever needs it.
#pragma once

#include <string>

#include "autocode/autocode.h"
#include "core/source_text.h"
#include "core/word.h"
#include "screen/colors.h"

namespace shell {

// Which language the main menu has chosen: it selects the program store, the
// file mask and the help topic.
enum ProgramKind { Yamk = 1, Autocode = 2, Pascal = 3 };

struct ProgramStores {
  machine::MachineState machine;
  srcedit::SourceText autocodeText;
  srcedit::SourceText pascalText;
  std::string fileName;  // the file mask, then the chosen or typed file name
  int pascalMode = 0;    // 1 while the Pascal editor is in use
  int mainChoice = Yamk;
  int optionChoice = 1;
  bool noEscape = true;  // ESC refused in the main menu until the options menu was left once
  std::string translationMessage;
  autocode::Tables tables;  // of the last Автокод translation, for the memory distribution view
  screen::ColorScheme colors = screen::DefaultColors();
};

// Start-up state of every store but the colours.
void ResetStores(ProgramStores& stores);

// The file mask of a language: "*.jmk", "*.avt", "*.pas".
std::string FileMask(int kind);

}  // namespace shell
