// SPDX-License-Identifier: MIT
// The panel's moving parts: the memory view, the registers, w, the counter
// and the indicator. FollowCell runs once per instruction of an automatic
// run, so rows are formatted into fixed buffers.
#include "machine/panel.h"

#include <string_view>

namespace machine {
namespace {

template <size_t N>
std::string_view View(const std::array<char, N>& text) {
  return std::string_view(text.data(), N);
}

int LineOf(Register reg) {
  return 8 + 2 * static_cast<int>(reg);
}

// Whether the screen already shows the text at the window position in the
// current attribute.
bool Shown(const platform::Console& con, int x, int y, std::string_view text) {
  const platform::Window& w = con.CurrentWindow();
  int sx = w.x1 + x - 1, sy = w.y1 + y - 1;
  if (sx + static_cast<int>(text.size()) - 1 > w.x2 || sy > w.y2) return false;
  const platform::TextScreen& screen = con.Screen();
  int index = platform::TextScreen::Index(sx, sy);
  uint8_t attr = con.TextAttr();
  for (size_t i = 0; i < text.size(); ++i) {
    if (screen.chars[index + i] != static_cast<uint8_t>(text[i]) ||
        screen.attrs[index + i] != attr) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Most of the view is unchanged from one instruction to the next; text the
// screen already shows is not written again.
void Panel::Put(int x, int y, std::string_view text) {
  if (!Shown(ui.con, x, y, text)) ui.con.WriteAt(x, y, text);
}

void Panel::DrawRow(int cell, int line, RowPair pair) {
  if (cell < 1 || cell > core::kCells) return;
  DrawRow(cell, m.memory[cell - 1], line, pair);
}

void Panel::DrawRow(int cell, const core::Cell& word, int line, RowPair pair) {
  screen::KeepAttr keep(ui.con);
  if (pair == RowPair::Highlighted) {
    ui.Colors(screen::PanelSelBack, screen::PanelText);
  } else {
    ui.Colors(screen::PanelBack, screen::PanelFrameText);
  }
  core::AddressChars address;
  core::FormatAddress(cell, m.displayRadix, address);
  Put(4, line, View(address));
  core::CellChars text;
  core::FormatCell(word, m.displayRadix, text);
  Put(16, line, View(text));
}

void Panel::DrawView() {
  for (int k = 0; k < kViewRows; ++k) DrawRow(viewTop + k, kFirstViewLine + k, RowPair::Normal);
}

void Panel::FollowCell(int cell) {
  Scroll(cell);
  DrawView();
  DrawRow(cell, currentLine, RowPair::Highlighted);
}

void Panel::ShowCounter(int cell) {
  core::AddressChars address;
  core::FormatAddress(cell, m.displayRadix, address);
  Put(63, kIndicatorLine, View(address));
}

void Panel::MarkCurrent(int cell) {
  DrawRow(cell, currentLine, RowPair::Highlighted);
  ui.Colors(screen::PanelBack, screen::PanelText);
  ShowCounter(cell);
}

void Panel::ShowRegister(Register reg, const core::Cell& word) {
  core::RegisterChars text;
  core::FormatRegister(word, text);
  Put(66, LineOf(reg), View(text));
}

void Panel::BlankRegister(Register reg) {
  Put(66, LineOf(reg), core::kEmptyRegisterText);
}

void Panel::ShowW(int w) {
  Put(76, 16, w == 1 ? "1" : "0");
}

void Panel::ShowIndicator(const core::Cell& word) {
  core::CellChars text;
  core::FormatCell(word, m.displayRadix, text);
  Put(16, kIndicatorLine, View(text));
}

void Panel::Show(const PanelChanges& changes, int w) {
  for (int k = 0; k < 4; ++k) {
    auto reg = static_cast<Register>(k);
    if (changes.registers[k] == PanelChanges::Change::Shown) ShowRegister(reg, changes.words[k]);
    if (changes.registers[k] == PanelChanges::Change::Blank) BlankRegister(reg);
  }
  if (changes.wShown) ShowW(w);
  if (changes.indicatorShown) ShowIndicator(changes.indicator);
}

void Panel::ClearIndicator() {
  core::AddressChars label;
  core::FormatAddress(core::kIndicatorCell, m.displayRadix, label);
  Put(4, kIndicatorLine, View(label));
  Put(17, kIndicatorLine, core::EmptyCellText(m.displayRadix));
}

}  // namespace machine
