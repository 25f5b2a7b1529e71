// SPDX-License-Identifier: MIT
// Turns what the terminal library reads into the classic keys: one code, or 0
// and a scan code. Every input item goes through one path in the order it was
// read — characters, function-key codes the library decoded, and the end of a
// burst (nothing more came at once) — so a key is never handed out before one
// typed earlier. Pure, so it is tested without a terminal.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "platform/device.h"

namespace platform {

// Function-key codes of the terminal library and the keys they stand for; the
// terminal backend fills it from its own constants and the terminal's
// description (Ctrl+Home, Ctrl+End under their various names).
using KeyTable = std::map<int, KeyEvent>;

// A character read (a Unicode code point) as a key: Enter as 13 whether it
// came as CR or LF, Backspace as 8 whether 8 or 127, control codes as
// themselves (but NUL, which would pose as an extended key), other characters as their code page
// byte. Characters outside the code page give nothing.
std::optional<KeyEvent> KeyOfCharacter(char32_t c);

// One thing the terminal library read.
struct InputItem {
  enum class Kind {
    Character,     // a Unicode code point
    FunctionCode,  // a key code the library decoded itself
    EndOfBurst,    // nothing further was waiting
  };
  Kind kind = Kind::Character;
  uint32_t value = 0;
};

// ESC starts a possible escape sequence. While one is open (`Pending`) the
// caller reads the next item without waiting and feeds EndOfBurst when none
// came: a lone ESC is then the Esc key. Sequences the library left undecoded
// (ESC [ ... final byte, ESC O x) become their key or, when unknown, nothing,
// so that an unknown key never types "[1;2P" into a text.
class KeyDecoder {
 public:
  explicit KeyDecoder(KeyTable table = {}) : table_(std::move(table)) {}

  void Feed(InputItem item);
  // The keys decoded so far, oldest first.
  std::optional<KeyEvent> Take();
  bool Pending() const { return state_ != State::Idle; }
  // Forgets an open sequence and every decoded key not yet taken.
  void Reset();

 private:
  enum class State { Idle, Escape, Csi, Ss3 };

  void FeedCharacter(char32_t c);
  void FeedFunctionCode(int code);
  void EndSequence();
  void FinishCsi(char32_t final);
  void Emit(std::optional<KeyEvent> key);

  KeyTable table_;
  State state_ = State::Idle;
  // Parameters of an open ESC [ sequence: the first two numbers.
  std::array<int, 2> params_{};
  int paramCount_ = 0;
  bool paramsUnusual_ = false;
  std::array<KeyEvent, 4> ready_{};
  int readyCount_ = 0;
};

}  // namespace platform
