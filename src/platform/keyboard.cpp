// SPDX-License-Identifier: MIT
#include "platform/keyboard.h"

namespace platform {

// Hands out device keys one byte at a time and builds line input on that. KeyPressed may take a
// key from the device early; it waits in polled_ until ReadKey uses it, so polling loses nothing.
// An extended key takes two reads, 0 and then the scan code.
uint8_t Keyboard::ReadKey() {
  if (quitRequested_) return key::Esc;
  if (scanPending_) {
    scanPending_ = false;
    return pendingScan_;
  }
  KeyEvent key = polled_ ? *polled_ : device_.WaitKey(console_.Screen());
  polled_.reset();
  if (key.code == 0) {
    scanPending_ = true;
    pendingScan_ = key.scan;
  }
  return key.code;
}

bool Keyboard::KeyPressed() {
  if (quitRequested_ || scanPending_ || polled_) return true;
  polled_ = device_.PollKey(console_.Screen());
  return polled_.has_value();
}

void Keyboard::DiscardKeys() {
  scanPending_ = false;
  polled_.reset();
  device_.DiscardWaiting();
}

std::string ReadLine(Console& console, Keyboard& keyboard) {
  std::string line;
  for (;;) {
    uint8_t code = keyboard.ReadKey();
    if (code == 0) {
      // Drops the scan code, which the next pass would otherwise take for a typed character.
      keyboard.ReadKey();
    } else if (code == key::Enter) {
      return line;
    } else if (code == key::CtrlC || keyboard.QuitRequested()) {
      keyboard.RequestQuit();
      return line;
    } else if (code == key::Backspace) {
      // In column 1 nothing is removed, so the text and its echo stay in step.
      if (!line.empty() && console.WhereX() > 1) {
        line.pop_back();
        console.Write("\b \b");
      }
    } else if (code >= 32 && console.WhereX() < console.CurrentWindow().Width()) {
      // The echo stops short of the window's last column, so it never scrolls the screen.
      line += static_cast<char>(code);
      console.WriteChar(code);
    }
  }
}

}  // namespace platform
