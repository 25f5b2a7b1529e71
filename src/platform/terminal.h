// SPDX-License-Identifier: MIT
// The terminal backend on ncursesw: raw keys decoded into the classic codes,
// the text screen shown cell by cell (only what changed), colours mapped from
// the PC order, the terminal restored on every way out.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/device.h"
#include "platform/frame_limit.h"
#include "platform/key_decoder.h"

struct _win_st;  // curses' WINDOW, seen only by terminal.cpp

namespace platform {

class TerminalDevice : public Device {
 public:
  // Chooses a UTF-8 locale and takes over the terminal. Returns null with a
  // message when no UTF-8 locale can be had or the terminal cannot be used.
  static std::unique_ptr<TerminalDevice> Open(std::string& error);
  ~TerminalDevice() override;

  KeyEvent WaitKey(const TextScreen& screen) override;
  std::optional<KeyEvent> PollKey(const TextScreen& screen) override;
  std::chrono::nanoseconds PollInterval() const override;
  bool FrameDue() override;
  void DiscardWaiting() override;
  void Bell() override;
  bool ShowsColors() const override;
  [[noreturn]] void Exit(int code) override;

 private:
  TerminalDevice();
  void Present(const TextScreen& screen);
  void PresentIfDue(const TextScreen& screen);
  bool FitsScreen() const;
  void ShowSizeNotice();
  void Repaint();
  std::optional<KeyEvent> ReadKey(bool wait);
  InputItem ReadItem(bool wait);

  TextScreen shown_;
  bool shownValid_ = false;
  bool sixteenColors_ = false;  // colour pairs for 16 foregrounds, else bold for the bright ones
  _win_st* input_ = nullptr;    // a 1 x 1 pad: reading keys from it never refreshes the screen
  KeyDecoder keys_;
  const TextScreen* latest_ = nullptr;
  FrameLimit frames_{std::chrono::microseconds(16667)};  // at most 60 a second
};

}  // namespace platform
