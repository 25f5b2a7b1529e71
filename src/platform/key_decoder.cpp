#include "platform/key_decoder.h"

#include "platform/cp866.h"

namespace platform {

std::optional<KeyEvent> KeyOfCharacter(char32_t c) {
  if (c == '\r' || c == '\n') return KeyEvent{key::Enter, 0};
  if (c == 127) return KeyEvent{key::Backspace, 0};
  if (c < 32) return KeyEvent{static_cast<uint8_t>(c), 0};
  if (c < 127) return KeyEvent{static_cast<uint8_t>(c), 0};
  auto byte = ByteOf(c);
  if (!byte || *byte < 128) return std::nullopt;  // glyphs of control codes are not typed keys
  return KeyEvent{*byte, 0};
}

std::optional<KeyEvent> KeyOfFunctionCode(int code, const KeyTable& table) {
  auto it = table.find(code);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

EscapeFilter::Verdict EscapeFilter::Feed(char32_t c) {
  switch (state_) {
    case State::Idle:
      if (c != 27) return Verdict::Key;
      state_ = State::Escape;
      return Verdict::PendingEscape;
    case State::Escape:
      if (c == '[') {
        state_ = State::Csi;
        return Verdict::Swallowed;
      }
      if (c == 'O') {
        state_ = State::Ss3;
        return Verdict::Swallowed;
      }
      // Alt with a key, or Esc pressed twice: the escape was the Esc key, and
      // this character is a key of its own.
      state_ = State::Idle;
      return Verdict::EscapeThenKey;
    case State::Csi:
      if (c >= 0x40 && c <= 0x7E) state_ = State::Idle;
      return Verdict::Swallowed;
    case State::Ss3:
      state_ = State::Idle;
      return Verdict::Swallowed;
  }
  return Verdict::Key;
}

bool EscapeFilter::EndOfBurst() {
  bool wasEscape = state_ == State::Escape;
  state_ = State::Idle;
  return wasEscape;
}

}  // namespace platform
