// SPDX-License-Identifier: MIT
// The word entry field on the indicator line: a word typed digit by digit in
// the display radix, lined up with the cells of the memory view. The caller
// reads the keys, handles its own function keys and hands the plain ones here.
#pragma once

#include <array>
#include <cstdint>

#include "machine/panel.h"

namespace machine {

class WordEntry {
 public:
  explicit WordEntry(Panel& panel) : panel_(panel) {}

  // The indicator cleared (label and placeholder), no digits, the cursor on
  // the first digit position. The radix in force is the field's radix.
  void Start();
  // The same with the label left as it is.
  void Restart();
  // One plain key: a digit of the radix, Backspace or Enter; every other code
  // is ignored. True when Enter completes a full word.
  bool Key(uint8_t code);
  // The eight hexadecimal digits of the completed word.
  std::array<uint16_t, 8> Digits() const;

 private:
  int Capacity() const { return radix_ == 2 ? 32 : 8; }
  int ColumnOf(int digit) const;  // screen column of digit 1..capacity
  void PlaceCursor();
  void TypeDigit(int value);  // letters shown in upper case
  void Erase();

  Panel& panel_;
  int radix_ = 16;
  int count_ = 0;
  std::array<uint8_t, 32> values_{};
};

}  // namespace machine
