// SPDX-License-Identifier: MIT
#include "platform/console.h"

namespace platform {

// Keeps a text screen as a grid of characters and colour attributes, and writes into it through a
// window that wraps and scrolls on its own. The write position counts from 1 inside the window and
// is converted to screen coordinates when a cell is touched. Public moves end in SyncCursor so the
// screen's cursor follows, while LineFeed leaves that to its callers.
Console::Console(Device& device) : device_(device) {
  TextMode();
}

void Console::TextMode() {
  // Window and attribute come first because ClrScr clears that window with that attribute.
  window_ = Window{};
  attr_ = 0x07;
  ClrScr();
}

void Console::SetWindow(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kScreenWidth || y2 > kScreenHeight || x1 > x2 || y1 > y2) return;
  window_ = Window{x1, y1, x2, y2};
  // The old position could lie outside the new window.
  GotoXY(1, 1);
}

void Console::GotoXY(int x, int y) {
  if (x < 1 || y < 1 || x > window_.Width() || y > window_.Height()) return;
  x_ = x;
  y_ = y;
  SyncCursor();
}

void Console::SyncCursor() {
  screen_.cursorX = window_.x1 + x_ - 1;
  screen_.cursorY = window_.y1 + y_ - 1;
}

void Console::ClrScr() {
  for (int y = window_.y1; y <= window_.y2; ++y) {
    for (int x = window_.x1; x <= window_.x2; ++x) {
      screen_.chars[TextScreen::Index(x, y)] = ' ';
      screen_.attrs[TextScreen::Index(x, y)] = attr_;
    }
  }
  GotoXY(1, 1);
}

void Console::ClrEol() {
  int y = window_.y1 + y_ - 1;
  for (int x = window_.x1 + x_ - 1; x <= window_.x2; ++x) {
    screen_.chars[TextScreen::Index(x, y)] = ' ';
    screen_.attrs[TextScreen::Index(x, y)] = attr_;
  }
}

void Console::Write(std::string_view text) {
  for (char c : text) WriteChar(static_cast<uint8_t>(c));
}

void Console::WriteChar(uint8_t c) {
  switch (c) {
    case 7:
      device_.Bell();
      return;
    case 8:
      // Moves back without erasing, and stops at column 1.
      if (x_ > 1) --x_;
      break;
    case 10:
      LineFeed();
      break;
    case 13:
      x_ = 1;
      break;
    default:
      PutGlyph(c);
      return;
  }
  SyncCursor();
}

// Leaves the write position alone, so the bottom right cell can be filled without the scroll that
// PutGlyph would cause there.
void Console::PokeChar(int x, int y, uint8_t c) {
  if (x < 1 || y < 1 || x > window_.Width() || y > window_.Height()) return;
  int index = TextScreen::Index(window_.x1 + x - 1, window_.y1 + y - 1);
  screen_.chars[index] = c;
  screen_.attrs[index] = attr_;
}

void Console::PutGlyph(uint8_t c) {
  int index = TextScreen::Index(window_.x1 + x_ - 1, window_.y1 + y_ - 1);
  screen_.chars[index] = c;
  screen_.attrs[index] = attr_;
  // Wraps at once, not at the next glyph: in a window 10 wide, a glyph in column 10 moves on to
  // column 1 of the next row, scrolling if it was the last.
  if (++x_ > window_.Width()) {
    x_ = 1;
    LineFeed();
  }
  SyncCursor();
}

// The column is kept; returning to column 1 takes a separate code 13.
void Console::LineFeed() {
  if (y_ < window_.Height()) {
    ++y_;
  } else {
    ScrollUp();
  }
}

void Console::ScrollUp() {
  // Going from the top down, each row is copied up before it is overwritten itself.
  for (int y = window_.y1; y < window_.y2; ++y) {
    for (int x = window_.x1; x <= window_.x2; ++x) {
      screen_.chars[TextScreen::Index(x, y)] = screen_.chars[TextScreen::Index(x, y + 1)];
      screen_.attrs[TextScreen::Index(x, y)] = screen_.attrs[TextScreen::Index(x, y + 1)];
    }
  }
  for (int x = window_.x1; x <= window_.x2; ++x) {
    screen_.chars[TextScreen::Index(x, window_.y2)] = ' ';
    screen_.attrs[TextScreen::Index(x, window_.y2)] = attr_;
  }
}

void Console::TextColor(int color) {
  // Colours above 15 set the top bit and lower ones clear it; the background stays. From 0x17,
  // colour 20 gives 0x10 | 0x04 | 0x80 = 0x94.
  attr_ = static_cast<uint8_t>((attr_ & 0x70) | (color & 0x0F) | (color > 15 ? 0x80 : 0));
}

void Console::TextBackground(int color) {
  // Only three bits of the colour count: from 0x07, colour 9 becomes 1 and gives 0x17.
  attr_ = static_cast<uint8_t>((attr_ & 0x8F) | ((color & 0x07) << 4));
}

ScreenCopy Console::SaveScreen() const {
  return ScreenCopy{screen_.chars, screen_.attrs};
}

void Console::RestoreScreen(const ScreenCopy& copy) {
  // Cells only: the cursor, window and current attribute stay as they are.
  screen_.chars = copy.chars;
  screen_.attrs = copy.attrs;
}

}  // namespace platform
