// SPDX-License-Identifier: MIT
// The console draws into the text screen the way a classic text-mode runtime
// does: a current window with a relative cursor, clearing, writing with wrap
// and scroll, control codes 7, 8, 10 and 13, and a current text attribute.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/device.h"
#include "platform/text_screen.h"

namespace platform {

struct Window {
  int x1 = 1, y1 = 1, x2 = kScreenWidth, y2 = kScreenHeight;

  int Width() const { return x2 - x1 + 1; }
  int Height() const { return y2 - y1 + 1; }
};

class Console {
 public:
  explicit Console(Device& device);

  // Full screen window, light grey on black, screen cleared: the 80 x 25 colour text mode.
  void TextMode();

  // Screen columns x1..x2 and rows y1..y2 become the window; an invalid one is
  // ignored. The cursor goes to (1, 1).
  void SetWindow(int x1, int y1, int x2, int y2);
  const Window& CurrentWindow() const { return window_; }

  // Cursor positions are relative to the window; a position outside it is ignored.
  void GotoXY(int x, int y);
  int WhereX() const { return x_; }
  int WhereY() const { return y_; }

  void ClrScr();  // the window, in the current attribute; cursor to (1, 1)
  void ClrEol();  // from the cursor to the window's right edge

  void Write(std::string_view text);  // code page 866 bytes
  void WriteChar(uint8_t c);
  // Puts one character at a window position in the current attribute without
  // moving the cursor or scrolling (frame corners, shadows at the screen edge).
  void PokeChar(int x, int y, uint8_t c);
  void WriteAt(int x, int y, std::string_view text) {
    GotoXY(x, y);
    Write(text);
  }

  // A value above 15 makes the text blink and uses its low four bits.
  void TextColor(int color);
  void TextBackground(int color);  // low three bits
  uint8_t TextAttr() const { return attr_; }
  void SetTextAttr(uint8_t attr) { attr_ = attr; }

  ScreenCopy SaveScreen() const;
  void RestoreScreen(const ScreenCopy& copy);

  const TextScreen& Screen() const { return screen_; }

 private:
  void PutGlyph(uint8_t c);
  void LineFeed();
  void ScrollUp();
  void SyncCursor();

  Device& device_;
  TextScreen screen_;
  Window window_;
  int x_ = 1;
  int y_ = 1;
  uint8_t attr_ = 0x07;
};

}  // namespace platform
