// SPDX-License-Identifier: MIT
#include "screen/frames.h"

#include "platform/glyphs.h"

namespace screen {
namespace {
namespace glyph = platform::glyph;

// Draws box frames and their shadow cell by cell, in coordinates of the current window. The two
// line helpers include both end cells and draw nothing when the end lies before the start.
// PlainFrame uses the window's border cells; DialogFrame stays a column inside at the left and
// right, then calls Shadow, which widens the window to the whole screen for a while because the
// shadow lies outside the box.
void HorizontalLine(platform::Console& con, int x1, int x2, int y, uint8_t c) {
  for (int x = x1; x <= x2; ++x) con.PokeChar(x, y, c);
}

void VerticalLine(platform::Console& con, int x, int y1, int y2, uint8_t c) {
  for (int y = y1; y <= y2; ++y) con.PokeChar(x, y, c);
}

void Shadow(platform::Console& con, const platform::Window& box) {
  uint8_t attr = con.TextAttr();
  con.SetWindow(1, 1, platform::kScreenWidth, platform::kScreenHeight);
  con.TextColor(0);
  // For the box (8, 12)-(72, 20) this fills columns 10 to 74 of row 21; the two vertical lines
  // fill columns 73 and 74 from row 13 to row 21.
  HorizontalLine(con, box.x1 + 2, box.x1 + 1 + box.Width(), box.y2 + 1, glyph::FullBlock);
  VerticalLine(con, box.x2 + 1, box.y1 + 1, box.y2 + 1, glyph::FullBlock);
  VerticalLine(con, box.x2 + 2, box.y1 + 1, box.y2 + 1, glyph::FullBlock);
  con.SetTextAttr(attr);
  con.SetWindow(box.x1, box.y1, box.x2, box.y2);
}

}  // namespace

void PlainFrame(platform::Console& con) {
  const platform::Window& w = con.CurrentWindow();
  int width = w.Width(), height = w.Height();
  con.PokeChar(1, 1, glyph::TopLeft);
  HorizontalLine(con, 2, width - 1, 1, glyph::Horizontal);
  con.PokeChar(width, 1, glyph::TopRight);
  VerticalLine(con, 1, 2, height - 1, glyph::Vertical);
  VerticalLine(con, width, 2, height - 1, glyph::Vertical);
  con.PokeChar(1, height, glyph::BottomLeft);
  HorizontalLine(con, 2, width - 1, height, glyph::Horizontal);
  con.PokeChar(width, height, glyph::BottomRight);
}

void DialogFrame(platform::Console& con) {
  // A copy, since Shadow changes the window and still needs the old rectangle to put it back.
  platform::Window box = con.CurrentWindow();
  int width = box.Width(), height = box.Height();
  con.PokeChar(2, 1, glyph::TopLeft);
  HorizontalLine(con, 3, width - 2, 1, glyph::Horizontal);
  con.PokeChar(width - 1, 1, glyph::DownDoubleLeftSingle);
  VerticalLine(con, 2, 2, height - 1, glyph::Vertical);
  VerticalLine(con, width - 1, 2, height - 1, glyph::DoubleVertical);
  con.PokeChar(2, height, glyph::UpSingleRightDouble);
  HorizontalLine(con, 3, width - 2, height, glyph::DoubleHorizontal);
  con.PokeChar(width - 1, height, glyph::DoubleBottomRight);
  Shadow(con, box);
}

}  // namespace screen
