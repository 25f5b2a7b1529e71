// SPDX-License-Identifier: MIT
#include "codeedit/editor_boxes.h"

#include "platform/cp866.h"
#include "screen/boxes.h"

namespace codeedit {

using platform::literals::operator""_cp;
using namespace screen;

// Modal boxes of the editor: each opens a window, writes its prompt, waits for the user and calls
// FullScreen before returning. The yes/no answer is held in a local until the screen is back.
bool AskClearMemory(Ui& ui) {
  KeepAttr keep(ui.con);
  OpenBox(ui, 14, 7, 65, 16, BoxBack, BoxText);
  ui.con.WriteAt(21, 4, "Вы уверены ?"_cp);
  bool yes = AskYesNo(ui, 20, 28, 7, ui.Attr(DeskBack, BoxBack));
  ui.FullScreen();
  return yes;
}

void ShowEnterProgram(Ui& ui) {
  KeepAttr keep(ui.con);
  OpenBox(ui, 15, 6, 65, 17, BoxBack, BoxText);
  ui.con.WriteAt(17, 6, "Введите  программу"_cp);
  WaitForEnter(ui);
  ui.FullScreen();
}

}  // namespace codeedit
