// SPDX-License-Identifier: MIT
#include "help/viewer.h"

#include <algorithm>

#include "platform/cp866.h"
#include "platform/glyphs.h"

namespace help {
namespace {
namespace glyph = platform::glyph;

using platform::Cp866;
using platform::literals::operator""_cp;

// The frame on columns 2..79 of the whole screen; columns 1 and 80 stay empty.
constexpr int kFrameLeft = 2;
constexpr int kFrameRight = 79;
constexpr int kTitleColumn = 36;

void DrawFrame(platform::Console& con) {
  const int bottom = platform::kScreenHeight;
  // The loops leave out the corners, which get their own glyphs below.
  for (int x = kFrameLeft + 1; x < kFrameRight; ++x) {
    con.PokeChar(x, 1, glyph::DoubleHorizontal);
    con.PokeChar(x, bottom, glyph::DoubleHorizontal);
  }
  for (int y = 2; y < bottom; ++y) {
    con.PokeChar(kFrameLeft, y, glyph::DoubleVertical);
    con.PokeChar(kFrameRight, y, glyph::DoubleVertical);
  }
  con.PokeChar(kFrameLeft, 1, glyph::DoubleTopLeft);
  con.PokeChar(kFrameRight, 1, glyph::DoubleTopRight);
  con.PokeChar(kFrameLeft, bottom, glyph::DoubleBottomLeft);
  con.PokeChar(kFrameRight, bottom, glyph::DoubleBottomRight);
}

bool TurnsBack(PageLegend kind) {
  return kind == PageLegend::Middle || kind == PageLegend::Last;
}

bool TurnsOn(PageLegend kind) {
  return kind == PageLegend::Middle || kind == PageLegend::First;
}

}  // namespace

// The single-page test comes first: page 1 of 1 would otherwise count as First and offer a
// PageDown that leads nowhere.
PageLegend LegendOfPage(int page, int pages) {
  if (pages <= 1) return PageLegend::Only;
  if (page <= 1) return PageLegend::First;
  if (page >= pages) return PageLegend::Last;
  return PageLegend::Middle;
}

std::string_view LegendText(PageLegend kind) {
  switch (kind) {
    case PageLegend::Middle:
      return " Нажмите  <PageUp>, <PageDown> или <ESC> ";
    case PageLegend::First:
      return " Нажмите  <PageDown> или <ESC> ";
    case PageLegend::Last:
      return " Нажмите  <PageUp> или <ESC> ";
    case PageLegend::Only:
      break;
  }
  return " Нажмите  <ESC> ";
}

void HelpFrame(screen::Ui& ui, PageLegend kind) {
  ui.FullScreen();
  ui.con.ClrScr();
  DrawFrame(ui.con);
  ui.con.WriteAt(kTitleColumn, 1, " Помощь "_cp);
  // Code page 866 has one byte per character, so size() is the width in columns; the UTF-8 length
  // would push the legend left.
  std::string legend = Cp866(LegendText(kind));
  // Centres the legend: the 16 characters of the ESC-only text start at (80 + 1 - 16) / 2 = 32 and
  // end at column 47.
  ui.con.WriteAt((platform::kScreenWidth + 1 - static_cast<int>(legend.size())) / 2,
                 platform::kScreenHeight, legend);
  // Set last, because the title and legend use whole-screen coordinates. The window takes in the
  // right frame column, so the 75-column cut in WritePage is what keeps text off it.
  ui.con.SetWindow(kFrameLeft + 1, 2, kFrameRight, 1 + kPageRows);
}

HelpMove HelpKeys(screen::Ui& ui, PageLegend kind) {
  ui.keys.DiscardKeys();
  for (;;) {
    uint8_t code = ui.keys.ReadKey();
    if (code == platform::key::Esc) return HelpMove::Leave;
    if (code != 0) continue;
    // A zero byte announces an extended key, whose scan code follows. It is read even when the
    // page refuses the key, or the next pass would take it for a typed character.
    uint8_t scan = ui.keys.ReadKey();
    if (scan == platform::scan::PgUp && TurnsBack(kind)) return HelpMove::Previous;
    if (scan == platform::scan::PgDn && TurnsOn(kind)) return HelpMove::Next;
  }
}

void WritePage(platform::Console& con, Page page) {
  const int rows = std::min(static_cast<int>(page.size()), kPageRows);
  for (int row = 1; row <= rows; ++row) {
    // Converting before cutting makes the limit count columns and never split a UTF-8 letter.
    con.WriteAt(1, row, Cp866(page[row - 1]).substr(0, kLineColumns));
  }
}

void ShowTopic(screen::Ui& ui, Topic topic) {
  const int pages = static_cast<int>(topic.size());
  int page = 1;
  // An empty topic ends here with nothing drawn. Otherwise page stays in range, because HelpKeys
  // returns only moves the kind allows: in three pages, Next leads 1 to 2 to 3 and is then
  // ignored.
  while (page >= 1 && page <= pages) {
    PageLegend kind = LegendOfPage(page, pages);
    HelpFrame(ui, kind);
    WritePage(ui.con, topic[page - 1]);
    switch (HelpKeys(ui, kind)) {
      case HelpMove::Leave:
        return;
      case HelpMove::Next:
        ++page;
        break;
      case HelpMove::Previous:
        --page;
        break;
    }
  }
}

}  // namespace help
