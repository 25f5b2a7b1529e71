// SPDX-License-Identifier: MIT
#include "machine/word_entry.h"

namespace machine {
namespace {

// The value of a digit key in the radix, or -1.
int DigitValue(uint8_t code, int radix) {
  int value = -1;
  if (code >= '0' && code <= '9') value = code - '0';
  if (radix == 16 && code >= 'A' && code <= 'F') value = code - 'A' + 10;
  if (radix == 16 && code >= 'a' && code <= 'f') value = code - 'a' + 10;
  return value < radix ? value : -1;
}

}  // namespace

void WordEntry::Start() {
  panel_.ClearIndicator();
  Restart();
}

void WordEntry::Restart() {
  radix_ = panel_.m.displayRadix;
  count_ = 0;
  panel_.ui.con.WriteAt(17, kIndicatorLine, core::EmptyCellText(radix_));
  PlaceCursor();
}

// Radix 16: two digits a byte, bytes 9 columns apart from column 20.
// Radix 2: eight bits a byte, bytes 9 columns apart from column 17.
int WordEntry::ColumnOf(int digit) const {
  int perByte = radix_ == 2 ? 8 : 2;
  int first = radix_ == 2 ? 17 : 20;
  return first + 9 * ((digit - 1) / perByte) + (digit - 1) % perByte;
}

// On the next digit's place, or one column right of the last digit when full.
void WordEntry::PlaceCursor() {
  int x = count_ < Capacity() ? ColumnOf(count_ + 1) : ColumnOf(Capacity()) + 1;
  panel_.ui.con.GotoXY(x, kIndicatorLine);
}

bool WordEntry::Key(uint8_t code) {
  if (code == platform::key::Enter) return count_ == Capacity();
  if (code == platform::key::Backspace) {
    Erase();
  } else if (int value = DigitValue(code, radix_); value >= 0 && count_ < Capacity()) {
    TypeDigit(value);
  }
  return false;
}

void WordEntry::TypeDigit(int value) {
  values_[count_++] = static_cast<uint8_t>(value);
  char shown = core::kHexDigits[value];
  screen::KeepAttr keep(panel_.ui.con);
  panel_.ui.Colors(screen::PanelBack, screen::PanelText);
  panel_.ui.con.WriteAt(ColumnOf(count_), kIndicatorLine, std::string_view(&shown, 1));
  PlaceCursor();
}

// The last digit becomes '.' again and the cursor stands on it.
void WordEntry::Erase() {
  if (count_ == 0) return;
  screen::KeepAttr keep(panel_.ui.con);
  panel_.ui.Colors(screen::PanelBack, screen::PanelText);
  panel_.ui.con.WriteAt(ColumnOf(count_), kIndicatorLine, ".");
  --count_;
  PlaceCursor();
}

std::array<uint16_t, 8> WordEntry::Digits() const {
  if (radix_ == 2) return core::DigitsOfBits(values_);
  std::array<uint16_t, 8> digits{};
  for (int k = 0; k < 8; ++k) digits[k] = values_[k];
  return digits;
}

}  // namespace machine
