// SPDX-License-Identifier: MIT
// The page backend: the text screen handed to the page, which draws it on a
// canvas; keys from the page's queue; an automatic run that gives the browser
// a turn every few milliseconds, so the page keeps drawing and Esc gets in.
// A pasted text comes one key at a time, as the program reads them: never
// queued ahead where discarding the waiting keys would drop it.
#pragma once

#include <chrono>
#include <deque>
#include <optional>

#include "platform/device.h"

namespace web {

class WebDevice : public platform::Device {
 public:
  WebDevice();  // hands the page the font and the code page

  // Shows the screen; suspends until the page has a key.
  platform::KeyEvent WaitKey(const platform::TextScreen& screen) override;
  // Shows the screen and gives the browser its turn when one is due (every
  // few milliseconds), then the next key if one came.
  std::optional<platform::KeyEvent> PollKey(const platform::TextScreen& screen) override;
  std::chrono::nanoseconds PollInterval() const override;
  // A frame is due when the browser's turn is.
  bool FrameDue() override;
  void DiscardWaiting() override;
  void Bell() override;  // a short tone from the page
  // Shows the end line on a cleared screen; the page offers to start afresh.
  [[noreturn]] void Exit(int code) override;

 private:
  void Show(const platform::TextScreen& screen);
  bool TurnDue() const;
  void TakeKeys();
  void TakePasted(const platform::TextScreen& screen);
  std::optional<platform::KeyEvent> NextKey();

  std::deque<platform::KeyEvent> keys_;
  double lastTurn_ = 0;          // ms, when the browser last had a turn
  std::optional<bool> turnDue_;  // as FrameDue announced it for the next poll
};

// The screen the page shows once the program has ended.
platform::TextScreen EndedScreen();

}  // namespace web
