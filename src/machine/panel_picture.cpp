// SPDX-License-Identifier: MIT
// The static picture of the panel: title, box titles, the four boxes with
// their separators, headings and labels.
#include "machine/panel.h"
#include "platform/cp866.h"
#include "screen/frames.h"
#include "screen/skeleton.h"

namespace machine {
namespace {

using platform::literals::operator""_cp;
using namespace screen;

constexpr uint8_t kVertical = 179, kHorizontal = 196, kLeftTee = 195, kRightTee = 180,
                  kTopTee = 194, kBottomTee = 193, kCross = 197;

// A cleared and framed box on the screen rectangle, in its colours; the
// window is the whole screen again afterwards.
void FramedBox(Ui& ui, int x1, int y1, int x2, int y2, ColorRole text) {
  ui.con.SetWindow(x1, y1, x2, y2);
  ui.Colors(PanelBack, text);
  ui.con.ClrScr();
  PlainFrame(ui.con);
  ui.FullScreen();
}

// A separator column from the top frame line down to the bottom one.
void SeparatorColumn(Ui& ui, int x, int y1, int y2) {
  ui.con.PokeChar(x, y1, kTopTee);
  for (int y = y1 + 1; y < y2; ++y) ui.con.PokeChar(x, y, kVertical);
  ui.con.PokeChar(x, y2, kBottomTee);
}

void DrawBoxTitles(Ui& ui) {
  ui.Colors(DeskBack, CaptionText);
  ui.con.WriteAt(23, 2, "П А М Я Т Ь"_cp);
  ui.con.WriteAt(20, 20, "И Н Д И К А Т О Р"_cp);
  ui.con.WriteAt(61, 5, "Р Е Г И С Т Р Ы"_cp);
  ui.con.WriteAt(62, 20, "СЧЕТЧИК КОМАНД"_cp);
}

void DrawMemoryBox(Ui& ui) {
  FramedBox(ui, 3, 3, 53, 19, PanelFrameText);
  ui.con.PokeChar(3, 5, kLeftTee);
  for (int x = 4; x <= 52; ++x) ui.con.PokeChar(x, 5, kHorizontal);
  ui.con.PokeChar(53, 5, kRightTee);
  SeparatorColumn(ui, 15, 3, 19);
  ui.con.PokeChar(15, 5, kCross);
  ui.con.WriteAt(7, 4, "Адрес"_cp);
  ui.con.WriteAt(20, 4, "КОП"_cp);
  ui.con.WriteAt(29, 4, "A1");
  ui.con.WriteAt(38, 4, "A2");
  ui.con.WriteAt(47, 4, "A3");
}

void DrawIndicatorBox(Ui& ui) {
  FramedBox(ui, 3, 21, 53, 23, PanelText);
  SeparatorColumn(ui, 15, 21, 23);
}

void DrawRegistersBox(Ui& ui) {
  FramedBox(ui, 57, 6, 78, 18, PanelFrameText);
  SeparatorColumn(ui, 64, 6, 18);
  ui.con.WriteAt(59, 8, "РК"_cp);
  ui.con.WriteAt(59, 10, "РОН1"_cp);
  ui.con.WriteAt(59, 12, "РОН2"_cp);
  ui.con.WriteAt(59, 14, "РР"_cp);
  ui.con.WriteAt(59, 16, " w ");
  for (int line : {8, 10, 12, 14}) ui.con.WriteAt(66, line, ".. .. .. ..");
}

}  // namespace

void Panel::Draw() {
  KeepAttr keep(ui.con);
  ui.FullScreen();
  ui.Back(DeskBack);
  ui.con.ClrScr();
  DrawTitleBar(ui);
  ShowRadix();
  DrawBoxTitles(ui);
  DrawMemoryBox(ui);
  DrawIndicatorBox(ui);
  DrawRegistersBox(ui);
  FramedBox(ui, 59, 21, 77, 23, PanelText);
}

void Panel::ShowRadix() {
  KeepAttr keep(ui.con);
  ui.Colors(TitleBack, RadixText);
  ui.con.WriteAt(72, 1, m.displayRadix == 2 ? "< 2 > " : "< 16 > ");
}

}  // namespace machine
