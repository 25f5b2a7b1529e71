// SPDX-License-Identifier: MIT
#include "screen/frames.h"

namespace screen {
namespace {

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
  constexpr uint8_t kBlock = 0xDB;
  HorizontalLine(con, box.x1 + 2, box.x1 + 1 + box.Width(), box.y2 + 1, kBlock);
  VerticalLine(con, box.x2 + 1, box.y1 + 1, box.y2 + 1, kBlock);
  VerticalLine(con, box.x2 + 2, box.y1 + 1, box.y2 + 1, kBlock);
  con.SetTextAttr(attr);
  con.SetWindow(box.x1, box.y1, box.x2, box.y2);
}

}  // namespace

void PlainFrame(platform::Console& con) {
  const platform::Window& w = con.CurrentWindow();
  int width = w.Width(), height = w.Height();
  con.PokeChar(1, 1, 0xDA);
  HorizontalLine(con, 2, width - 1, 1, 0xC4);
  con.PokeChar(width, 1, 0xBF);
  VerticalLine(con, 1, 2, height - 1, 0xB3);
  VerticalLine(con, width, 2, height - 1, 0xB3);
  con.PokeChar(1, height, 0xC0);
  HorizontalLine(con, 2, width - 1, height, 0xC4);
  con.PokeChar(width, height, 0xD9);
}

void DialogFrame(platform::Console& con) {
  platform::Window box = con.CurrentWindow();
  int width = box.Width(), height = box.Height();
  con.PokeChar(2, 1, 0xDA);
  HorizontalLine(con, 3, width - 2, 1, 0xC4);
  con.PokeChar(width - 1, 1, 0xB7);
  VerticalLine(con, 2, 2, height - 1, 0xB3);
  VerticalLine(con, width - 1, 2, height - 1, 0xBA);
  con.PokeChar(2, height, 0xD4);
  HorizontalLine(con, 3, width - 2, height, 0xCD);
  con.PokeChar(width - 1, height, 0xBC);
  Shadow(con, box);
}

}  // namespace screen
