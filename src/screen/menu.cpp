// SPDX-License-Identifier: MIT
#include "screen/menu.h"

#include <algorithm>

#include "platform/cp866.h"
#include "platform/glyphs.h"
#include "screen/skeleton.h"

namespace screen {
namespace {

namespace key = platform::key;
namespace scan = platform::scan;
namespace glyph = platform::glyph;

// Shows a menu as a whole screen and turns keys into a MenuResult. RunMenu has DrawMenuScreen
// paint the bars, the desk and the box once; after that a move repaints just the line left and the
// line entered. Both count rows from `top`, the upper frame row: the title is at top + 1, a rule
// at top + 2 and item n, from 1, at top + 2 + n, so these offsets must change together.
constexpr int kLeft = 20;   // left frame column
constexpr int kRight = 61;  // right frame column
constexpr int kInner = 40;

// "║", the text centred in 40 columns in the line colours, "║".
void PaintLine(Ui& ui, int row, std::string_view text, bool selected) {
  ui.Colors(MenuBack, MenuText);
  ui.con.PokeChar(kLeft, row, glyph::DoubleVertical);
  ui.con.PokeChar(kRight, row, glyph::DoubleVertical);
  // A text of 11 characters gets 14 blanks before it and 15 behind.
  std::string line(text.size() >= kInner ? 0 : (kInner - text.size()) / 2, ' ');
  line += text;
  // At least one blank is added even to a full line; the substr below cuts the result back to 40.
  do line += ' ';
  while (line.size() < kInner);
  // Set only after the frame cells are drawn, so the highlight covers the inner columns and not
  // the frame.
  if (selected) ui.Colors(MenuSelBack, MenuSelText);
  ui.con.WriteAt(kLeft + 1, row, line.substr(0, kInner));
}

void PaintRule(Ui& ui, int row, uint8_t left, uint8_t right) {
  ui.Colors(MenuBack, MenuText);
  ui.con.PokeChar(kLeft, row, left);
  for (int x = kLeft + 1; x < kRight; ++x) ui.con.PokeChar(x, row, glyph::DoubleHorizontal);
  ui.con.PokeChar(kRight, row, right);
}

void PaintShadow(Ui& ui, int top, int count) {
  KeepAttr keep(ui.con);
  ui.con.TextColor(0);
  int bottom = top + count + 4;  // the bottom frame row
  for (int x = 22; x <= 63; ++x) ui.con.PokeChar(x, bottom + 1, glyph::FullBlock);
  for (int row = top + 1; row <= bottom; ++row) {
    ui.con.PokeChar(62, row, glyph::FullBlock);
    ui.con.PokeChar(63, row, glyph::FullBlock);
  }
}

void DrawMenuScreen(Ui& ui, int top, std::string_view title, std::span<const std::string> items) {
  ui.con.TextMode();
  DrawTitleBar(ui);
  DrawLegend(ui, {{3, "<ESC>", 8, " - Возврат"},
                  {21, "<F1>", 25, " - Помощь"},
                  {37, "<F10>", 42, " - Выход"}});
  // Rows 2 to 24 only, so that clearing the desk spares the title bar and the legend drawn above.
  ui.con.SetWindow(1, 2, 80, 24);
  ui.Back(DeskBack);
  ui.con.ClrScr();
  ui.FullScreen();
  int count = static_cast<int>(items.size());
  PaintRule(ui, top, glyph::DoubleTopLeft, glyph::DoubleTopRight);
  PaintLine(ui, top + 1, title, false);
  PaintRule(ui, top + 2, glyph::DoubleTeeRight, glyph::DoubleTeeLeft);
  for (int i = 0; i < count; ++i) PaintLine(ui, top + 3 + i, items[i], false);
  // Fewer than ten items are followed by a blank line: three items take four lines and the lower
  // rule lands on top + 7.
  int lines = count < 10 ? count + 1 : count;
  if (count < 10) PaintLine(ui, top + 3 + count, "", false);
  PaintRule(ui, top + 3 + lines, glyph::DoubleBottomLeft, glyph::DoubleBottomRight);
  PaintShadow(ui, top, count);
}

}  // namespace

MenuResult RunMenu(Ui& ui, bool noEscape, int& choice, std::string_view title,
                   std::span<const std::string> items) {
  int count = static_cast<int>(items.size());
  // There must be at least one item: clamp needs 1 <= count, and the highlight reads items[choice
  // - 1].
  choice = std::clamp(choice, 1, count);
  // A longer list starts higher up: four items put the frame at row 7, ten at row 4.
  int top = 9 - count / 2;
  DrawMenuScreen(ui, top, title, items);
  // Works on the current value of `choice`, so a move must call it with false before changing the
  // choice and with true afterwards.
  auto highlight = [&](bool selected) {
    PaintLine(ui, top + 2 + choice, items[choice - 1], selected);
    ui.con.GotoXY(kLeft, top + 2 + choice);
  };
  highlight(true);
  for (;;) {
    if (ui.keys.QuitRequested()) return MenuResult::Quit;
    uint8_t code = ui.keys.ReadKey();
    if (code == 0) code = ui.keys.ReadKey();
    switch (code) {
      // The test looks at the code alone, so the letters whose codes are
      // those of the keys act as the keys: "P", "M", "H", "K", ";" and "D".
      case scan::Down:
      case '5':
      case scan::Right:
        highlight(false);
        // Wraps from the last item to the first: with five items, 5 % 5 + 1 is 1.
        choice = choice % count + 1;
        highlight(true);
        break;
      case '8':
      case scan::Up:
      case scan::Left:
        highlight(false);
        choice = choice == 1 ? count : choice - 1;
        highlight(true);
        break;
      case key::Esc:
        if (!noEscape) return MenuResult::Back;
        break;
      case key::Enter:
        return MenuResult::Chosen;
      case scan::F1:
        return MenuResult::Help;
      case scan::F10:
        return MenuResult::Quit;
      default:
        break;
    }
  }
}

}  // namespace screen
