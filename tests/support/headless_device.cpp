// SPDX-License-Identifier: MIT
#include "headless_device.h"

#include <cstdlib>

#include "platform/cp866.h"
#include "platform/key_names.h"

namespace testing_rig {

using platform::KeyEvent;
using platform::TextScreen;

// Plays a queue of scripted keys to the program in place of a keyboard. Press, Type, Key and
// ThenWait append to script_, and WaitKey and PollKey take from its front. An exhausted script
// ends the run by throwing ScriptEnded, and lastShown_ keeps the screen passed to the latest wait.
HeadlessDevice& HeadlessDevice::Press(std::string_view name, int times) {
  auto key = platform::KeyOfName(name);
  if (!key) std::abort();  // a misspelt key name in a test
  for (int i = 0; i < times; ++i) script_.push_back({*key, typingAhead_});
  return *this;
}

HeadlessDevice& HeadlessDevice::Type(std::string_view text) {
  for (char c : platform::Cp866(text))
    script_.push_back({KeyEvent{static_cast<uint8_t>(c), 0}, typingAhead_});
  return *this;
}

HeadlessDevice& HeadlessDevice::Key(KeyEvent key) {
  script_.push_back({key, typingAhead_});
  return *this;
}

HeadlessDevice& HeadlessDevice::ThenWait() {
  // The mark is not typed ahead, so DiscardWaiting stops at it; polls see no key until WaitKey
  // removes it.
  script_.push_back({KeyEvent{}, false, true});
  return *this;
}

KeyEvent HeadlessDevice::WaitKey(const TextScreen& screen) {
  // Saved before the throw, so the final screen survives the end of the script.
  lastShown_ = screen;
  emptyPolls_ = 0;
  while (!script_.empty() && script_.front().waitMark) script_.pop_front();
  if (script_.empty()) throw ScriptEnded{};
  KeyEvent key = script_.front().key;
  script_.pop_front();
  return key;
}

std::chrono::steady_clock::time_point HeadlessDevice::Now() {
  if (!scriptedClock_) return Device::Now();
  // Each reading advances the scripted clock by one step, so timing depends on the number of calls
  // alone.
  clock_ += clockStep_;
  return clock_;
}

std::optional<KeyEvent> HeadlessDevice::PollKey(const TextScreen& screen) {
  ++polls_;
  if (script_.empty() || script_.front().waitMark) {
    // Only empty polls in a row count, as WaitKey resets the counter; a limit of 0 never ends the
    // run.
    if (pollLimit_ > 0 && ++emptyPolls_ >= pollLimit_) throw ScriptEnded{};
    return std::nullopt;
  }
  return WaitKey(screen);
}

void HeadlessDevice::DiscardWaiting() {
  while (!script_.empty() && script_.front().typedAhead) script_.pop_front();
}

void HeadlessDevice::Exit(int code) {
  throw ProgramEnded{code};
}

std::string TextAt(const TextScreen& screen, int x, int y, int length) {
  std::string text;
  for (int i = 0; i < length && x + i <= platform::kScreenWidth; ++i) {
    platform::AppendUtf8(text, platform::GlyphOf(screen.CharAt(x + i, y)));
  }
  return text;
}

std::string RowText(const TextScreen& screen, int row) {
  return TextAt(screen, 1, row, platform::kScreenWidth);
}

}  // namespace testing_rig
