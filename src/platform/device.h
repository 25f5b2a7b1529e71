// SPDX-License-Identifier: MIT
// What the console and keyboard need from a backend: show the screen, deliver
// keys, ring the bell, end the program. The terminal and page backends
// implement it, and the tests' headless backend (tests/support).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/text_screen.h"

namespace platform {

// One key as the classic keyboard delivers it: an ordinary key is its code;
// an extended key is code 0 with its scan code.
struct KeyEvent {
  uint8_t code = 0;
  uint8_t scan = 0;

  bool operator==(const KeyEvent&) const = default;
};

// Scan codes of the extended keys.
namespace scan {
inline constexpr uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66,
                         F9 = 67, F10 = 68;
inline constexpr uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
                         PgDn = 81, Ins = 82, Del = 83, CtrlEnd = 117, CtrlHome = 119;
}  // namespace scan

// Codes of the ordinary keys the screens name.
namespace key {
inline constexpr uint8_t CtrlC = 3, Bell = 7, Backspace = 8, Tab = 9, Enter = 13, CtrlY = 25,
                         Esc = 27;
}  // namespace key

class Device {
 public:
  virtual ~Device() = default;

  // Shows the screen and waits for the next key.
  virtual KeyEvent WaitKey(const TextScreen& screen) = 0;

  // The next key if one is waiting, without blocking. The screen may be shown
  // (a terminal limits how often).
  virtual std::optional<KeyEvent> PollKey(const TextScreen& screen) = 0;

  // A program that only polls (an automatic run) looks at the keyboard about
  // this often; zero: at every chance.
  virtual std::chrono::nanoseconds PollInterval() const { return {}; }

  // The clock a polling program measures that interval by.
  virtual std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }

  // Whether the next PollKey shows the screen, asked just before it: a
  // program that paints only what is seen paints first when it is due.
  virtual bool FrameDue() { return true; }

  // Drops every key already typed and not yet read.
  virtual void DiscardWaiting() = 0;

  virtual void Bell() = 0;

  // False for a terminal that shows no colours, only reverse video and bold
  // (see platform/monochrome.h).
  virtual bool ShowsColors() const { return true; }

  // Ends the program with the exit code, the terminal restored.
  [[noreturn]] virtual void Exit(int code) = 0;
};

}  // namespace platform
