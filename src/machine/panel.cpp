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

}  // namespace

void Panel::DrawRow(int cell, int line, RowPair pair) {
  if (cell < 1 || cell > kCells) return;
  screen::KeepAttr keep(ui.con);
  if (pair == RowPair::Highlighted) {
    ui.Colors(screen::PanelSelBack, screen::PanelText);
  } else {
    ui.Colors(screen::PanelBack, screen::PanelFrameText);
  }
  AddressChars address;
  FormatAddress(cell, m.displayRadix, address);
  ui.con.WriteAt(4, line, View(address));
  CellChars text;
  FormatCell(m.memory[cell - 1], m.displayRadix, text);
  ui.con.WriteAt(16, line, View(text));
}

void Panel::DrawView() {
  for (int k = 0; k < kViewRows; ++k) DrawRow(viewTop + k, kFirstViewLine + k, RowPair::Normal);
}

void Panel::FollowCell(int cell) {
  if (cell < viewTop) {
    viewTop = cell;
  } else if (cell > viewTop + kViewRows - 1) {
    viewTop = cell - kViewRows + 1;
  }
  currentLine = kFirstViewLine + cell - viewTop;
  DrawView();
  DrawRow(cell, currentLine, RowPair::Highlighted);
}

void Panel::ShowCounter(int cell) {
  AddressChars address;
  FormatAddress(cell, m.displayRadix, address);
  ui.con.WriteAt(63, kIndicatorLine, View(address));
}

void Panel::ShowRegister(Register reg, const Cell& word) {
  RegisterChars text;
  FormatRegister(word, text);
  ui.con.WriteAt(66, LineOf(reg), View(text));
}

void Panel::BlankRegister(Register reg) {
  ui.con.WriteAt(66, LineOf(reg), kEmptyRegisterText);
}

void Panel::ShowW(int w) {
  ui.con.GotoXY(76, 16);
  ui.con.WriteChar(w == 1 ? '1' : '0');
}

void Panel::ShowIndicator(const Cell& word) {
  CellChars text;
  FormatCell(word, m.displayRadix, text);
  ui.con.WriteAt(16, kIndicatorLine, View(text));
}

void Panel::ClearIndicator() {
  AddressChars label;
  FormatAddress(kIndicatorCell, m.displayRadix, label);
  ui.con.WriteAt(4, kIndicatorLine, View(label));
  ui.con.WriteAt(17, kIndicatorLine, EmptyCellText(m.displayRadix));
}

}  // namespace machine
