// SPDX-License-Identifier: MIT
#include "screen/boxes.h"

#include <algorithm>
#include <string>

#include "platform/cp866.h"
#include "screen/frames.h"

namespace screen {

using platform::literals::operator""_cp;

// Modal boxes laid over the current screen. A caller opens a box with OpenBox, writes into it and
// hands control to a key loop, WaitForEnter or AskYesNo, which blocks until there is an answer;
// MessageBox chains these steps and puts the saved cells back. Both loops drop waiting keys first,
// so that typing ahead cannot answer a question not yet seen, and read a second code after a 0,
// which announces an extended key.
void WaitForEnter(Ui& ui) {
  int x = ui.con.WhereX(), y = ui.con.WhereY();
  const platform::Window& w = ui.con.CurrentWindow();
  ui.keys.DiscardKeys();
  ui.con.WriteAt(w.Width() - 35, w.Height(), " Для продолжения нажмите <Enter> "_cp);
  for (;;) {
    uint8_t code = ui.keys.ReadKey();
    if (code == 0) code = ui.keys.ReadKey();
    if (code == platform::key::CtrlC) ui.keys.RequestQuit();
    if (code == platform::key::Enter || ui.keys.QuitRequested()) break;
  }
  ui.con.GotoXY(w.Width() - 35, w.Height());
  ui.con.ClrEol();
  ui.con.GotoXY(x, y);
}

static void PaintButtons(Ui& ui, int xYes, int xNo, int y, uint8_t normal, uint8_t selected,
                         bool yes) {
  ui.con.SetTextAttr(yes ? selected : normal);
  ui.con.WriteAt(xYes, y, " Да "_cp);
  ui.con.SetTextAttr(yes ? normal : selected);
  ui.con.WriteAt(xNo, y, " Нет "_cp);
  // AskYesNo returns without touching the attribute again, so the caller's one has to be back
  // after every paint.
  ui.con.SetTextAttr(normal);
  ui.con.GotoXY(yes ? xYes : xNo, y);
}

bool AskYesNo(Ui& ui, int xYes, int xNo, int y, uint8_t selectedAttr) {
  uint8_t normal = ui.con.TextAttr();
  // "Нет" is chosen at the start, so Enter alone answers no.
  bool yes = false;
  PaintButtons(ui, xYes, xNo, y, normal, selectedAttr, yes);
  ui.keys.DiscardKeys();
  for (;;) {
    uint8_t code = ui.keys.ReadKey();
    if (code == 0) code = ui.keys.ReadKey();
    if (ui.keys.QuitRequested()) return false;
    if (code == platform::key::Enter) return yes;
    if ((code == platform::scan::Right && yes) || (code == platform::scan::Left && !yes)) {
      yes = !yes;
      PaintButtons(ui, xYes, xNo, y, normal, selectedAttr, yes);
    }
  }
}

void OpenBox(Ui& ui, int x1, int y1, int x2, int y2, ColorRole back, ColorRole text) {
  ui.con.SetWindow(x1, y1, x2, y2);
  ui.Back(back);
  ui.con.ClrScr();
  ui.Text(text);
  DialogFrame(ui.con);
}

// A line that would reach a frame line when centred (more than 59
// characters) keeps its start and its end around "..." (a long file name
// still shows "не найден").
static std::string FitBetweenFrames(std::string_view line) {
  // Two parts of 28 and the three dots make exactly 59, so a shortened line always fits.
  constexpr size_t kRoom = 59, kPart = 28;
  if (line.size() <= kRoom) return std::string(line);
  return std::string(line.substr(0, kPart)) + "..." + std::string(line.substr(line.size() - kPart));
}

void MessageBox(Ui& ui, std::string_view line1, std::string_view line2) {
  ui.FullScreen();
  platform::ScreenCopy copy = ui.con.SaveScreen();
  KeepAttr keep(ui.con);
  OpenBox(ui, 8, 12, 72, 20, BoxBack, BoxText);
  auto writeCentred = [&](std::string_view line, int row, bool bell) {
    std::string text = FitBetweenFrames(line);
    // The box is 65 columns wide: a text of 20 characters starts at column 22, one of 59 at column
    // 3, just inside the left frame line.
    ui.con.GotoXY(std::max(1, (65 - static_cast<int>(text.size())) / 2), row);
    if (bell) ui.con.WriteChar(7);
    ui.con.Write(text);
  };
  writeCentred(line1, 5, true);
  if (!line2.empty()) writeCentred(line2, 6, false);
  WaitForEnter(ui);
  ui.con.RestoreScreen(copy);
}

}  // namespace screen
