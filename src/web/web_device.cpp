// SPDX-License-Identifier: MIT
#include "web/web_device.h"

#include <emscripten.h>

#include <array>
#include <string_view>
#include <utility>

#include "platform/cp866.h"
#include "web/bridge.h"
#include "web/dom_keys.h"
#include "web/font.h"

namespace web {

using platform::literals::operator""_cp;

namespace {

// An automatic run holds the browser at most this long (ms) between two turns,
// about one displayed frame, and looks at the keys about once a millisecond.
// Each turn costs the run a millisecond or more of the browser's own work:
// at 8 ms the panel was painted twice a displayed frame, and the run took a
// tenth longer.
constexpr double kSliceMs = 16;
constexpr auto kPollInterval = std::chrono::milliseconds(1);

// One press through one of the page's take functions, as its key (a press the
// program does not take gives none); false when the page has no press left.
bool TakePress(int (*take)(char*, int), std::deque<platform::KeyEvent>& keys) {
  std::array<char, 64> press{};
  int length = take(press.data(), static_cast<int>(press.size()));
  if (length <= 0) return false;
  if (auto key = KeyOfDomKey(std::string_view(press.data(), static_cast<size_t>(length)))) {
    keys.push_back(*key);
  }
  return true;
}

}  // namespace

WebDevice::WebDevice(std::function<bool()> unsavedWork) : unsavedWork_(std::move(unsavedWork)) {
  int missing = 0;
  const Cp866Font font = BuildCp866Font(missing);
  std::array<uint32_t, 256> glyphs{};
  for (int b = 0; b < 256; ++b) glyphs[b] = platform::GlyphOf(static_cast<uint8_t>(b));
  rudoro_web_setup(font[0].data(), glyphs.data(), missing);
  lastTurn_ = emscripten_get_now();
}

void WebDevice::Show(const platform::TextScreen& screen) {
  rudoro_web_show(screen.chars.data(), screen.attrs.data(), screen.cursorX, screen.cursorY);
}

void WebDevice::TellUnsavedWork() {
  bool unsaved = unsavedWork_();
  if (toldUnsaved_ == unsaved) return;
  rudoro_web_unsaved_work(unsaved ? 1 : 0);
  toldUnsaved_ = unsaved;
}

void WebDevice::TakeKeys() {
  while (TakePress(rudoro_web_take_key, keys_)) {
  }
}

// The next key of a pasted text, when no key is waiting. While a long text
// goes in, the browser still has its turn every slice, so the page is drawn
// and typed keys (Esc) get in; they are taken after the pasted key.
void WebDevice::TakePasted(const platform::TextScreen& screen) {
  bool took = false;
  while (keys_.empty() && TakePress(rudoro_web_take_pasted, keys_)) took = true;
  if (!took || keys_.empty() || !TurnDue()) return;
  Show(screen);
  rudoro_web_yield();
  lastTurn_ = emscripten_get_now();
}

std::optional<platform::KeyEvent> WebDevice::NextKey() {
  if (keys_.empty()) return std::nullopt;
  platform::KeyEvent key = keys_.front();
  keys_.pop_front();
  return key;
}

platform::KeyEvent WebDevice::WaitKey(const platform::TextScreen& screen) {
  Show(screen);
  TellUnsavedWork();
  turnDue_.reset();
  TakeKeys();
  TakePasted(screen);
  if (keys_.empty()) {
    do {
      rudoro_web_wait_key();
      TakeKeys();
      TakePasted(screen);
    } while (keys_.empty());
    lastTurn_ = emscripten_get_now();
  }
  return *NextKey();
}

bool WebDevice::TurnDue() const {
  return emscripten_get_now() - lastTurn_ >= kSliceMs;
}

bool WebDevice::FrameDue() {
  turnDue_ = TurnDue();
  return *turnDue_;
}

std::chrono::nanoseconds WebDevice::PollInterval() const {
  return kPollInterval;
}

// A turn that FrameDue announced is taken, and only that one: the program
// painted for it.
std::optional<platform::KeyEvent> WebDevice::PollKey(const platform::TextScreen& screen) {
  bool due = turnDue_ ? *turnDue_ : TurnDue();
  turnDue_.reset();
  if (due) {
    // Keys arrive only while the browser has its turn.
    Show(screen);
    rudoro_web_yield();
    TakeKeys();
    lastTurn_ = emscripten_get_now();
  }
  TakePasted(screen);
  return NextKey();
}

void WebDevice::DiscardWaiting() {
  TakeKeys();
  keys_.clear();
}

void WebDevice::Bell() {
  rudoro_web_bell();
}

void WebDevice::Exit(int code) {
  Show(EndedScreen());
  rudoro_web_ended(code);
  emscripten_force_exit(code);
  __builtin_unreachable();
}

platform::TextScreen EndedScreen() {
  platform::TextScreen screen;
  screen.chars.fill(' ');
  screen.attrs.fill(0x07);
  std::string line = "Программа завершена. Нажмите Enter, чтобы начать снова."_cp;
  for (size_t i = 0; i < line.size(); ++i) screen.chars[i] = static_cast<uint8_t>(line[i]);
  screen.cursorX = 1;
  screen.cursorY = 2;
  return screen;
}

}  // namespace web
