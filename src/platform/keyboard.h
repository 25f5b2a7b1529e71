// SPDX-License-Identifier: MIT
// The classic keyboard: one code per read; an extended key reads as 0 and then
// its scan code.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/device.h"

namespace platform {

class Keyboard {
 public:
  Keyboard(Device& device, const Console& console) : device_(device), console_(console) {}

  uint8_t ReadKey();   // blocks; shows the screen first
  bool KeyPressed();   // a key is waiting (never blocks)
  void DiscardKeys();  // drops every key already waiting

  // Ctrl+C at a press-Enter prompt: the program is to end. From then on every
  // read gives Esc at once, and a key is always waiting, so that each screen
  // leaves the way Esc leaves it; the shell then ends the program.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // For a program that only polls: how long it may go between two looks at
  // the keys, and whether the next look shows the screen.
  std::chrono::nanoseconds PollInterval() const { return device_.PollInterval(); }
  bool FrameDue() { return device_.FrameDue(); }
  std::chrono::steady_clock::time_point Now() { return device_.Now(); }

 private:
  Device& device_;
  const Console& console_;
  bool quitRequested_ = false;
  bool scanPending_ = false;
  uint8_t pendingScan_ = 0;
  std::optional<KeyEvent> polled_;
};

// Reads a line with echo at the console's cursor until Enter. Backspace takes
// back the last character; extended keys are ignored; Ctrl+C requests the end
// of the program and returns.
std::string ReadLine(Console& console, Keyboard& keyboard);

}  // namespace platform
