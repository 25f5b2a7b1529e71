// Turns what the terminal library reads (a character, or a function-key code)
// into the classic keys: one code, or 0 and a scan code. Pure, so it is tested
// without a terminal.
#pragma once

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
// themselves, other characters as their code page byte. Characters outside
// the code page give nothing.
std::optional<KeyEvent> KeyOfCharacter(char32_t c);

// A function-key code as a key, if the table knows it.
std::optional<KeyEvent> KeyOfFunctionCode(int code, const KeyTable& table);

// Swallows escape sequences the terminal library did not recognise (ESC [ ...
// final byte, ESC O x), so that an unknown key never types "[1;2P" into a
// text. Feed it every character; it says whether the character is a key.
class EscapeFilter {
 public:
  enum class Verdict {
    Key,            // the character is a key
    Swallowed,      // part of an escape sequence
    PendingEscape,  // an ESC: ask for the next character at once
    EscapeThenKey,  // the pending ESC was the Esc key, and this character is a key too
  };

  // ESC starts a possible sequence: the caller asks for the next character at
  // once (without waiting) and calls Feed with it, or EndOfBurst when none came.
  Verdict Feed(char32_t c);
  // No further character followed at once: a pending ESC was the Esc key.
  bool EndOfBurst();
  // Within a possible sequence: the next character belongs to the same burst.
  bool Busy() const { return state_ != State::Idle; }

 private:
  enum class State { Idle, Escape, Csi, Ss3 } state_ = State::Idle;
};

}  // namespace platform
