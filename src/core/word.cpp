// SPDX-License-Identifier: MIT
#include "core/word.h"

#include <algorithm>

namespace core {
namespace {

// Converts machine words to and from digit arrays, and renders addresses, cells and registers as
// panel text. The formatters fill buffers supplied by the caller; where a radix is taken, 2 means
// binary and any other value hexadecimal.
constexpr const char* kNibbleGroups[16] = {"0000", "0001", "0010", "0011", "0100", "0101",
                                           "0110", "0111", "1000", "1001", "1010", "1011",
                                           "1100", "1101", "1110", "1111"};

}  // namespace

Digits DigitsOfCell(const Cell& cell) {
  Digits digits;
  for (int k = 0; k < 8; ++k) digits[k] = static_cast<uint16_t>(Digit(cell, k));
  return digits;
}

void SetDigits(Cell& cell, const Digits& digits) {
  uint32_t word = 0;
  // The mask keeps an oversized digit from spilling into its neighbours; after eight shifts d1
  // sits in the top four bits.
  for (uint16_t digit : digits) word = word << 4 | (digit & 0xFu);
  cell.word = word;
}

void ClearCell(Cell& cell) {
  cell = Cell{};
}

void ClearMemory(Memory& memory) {
  for (Cell& cell : memory) ClearCell(cell);
}

void FormatAddress(int cell, int radix, AddressChars& out) {
  // Cell numbers below 1 show as address 0. Cell 64 gives 63 * 4 = 252, so hi is 15 and lo is 12:
  // FC, or 1111 1100 in binary.
  int address = cell < 1 ? 0 : AddressOfCell(cell) & 0xFF;
  int hi = address / 16, lo = address % 16;
  out.fill(' ');
  if (radix == 2) {
    std::copy_n(kNibbleGroups[hi], 4, &out[1]);
    std::copy_n(kNibbleGroups[lo], 4, &out[6]);
  } else {
    out[4] = kHexDigits[hi];
    out[6] = kHexDigits[lo];
  }
}

std::string EmptyCellText(int radix) {
  if (radix == 2) return "........ ........ ........ ........";
  return "   ..       ..       ..       ..   ";
}

// Byte k (0..3) of a cell occupies characters 1 + 9k .. 9 + 9k of its text.
void FormatCell(const Cell& cell, int radix, CellChars& out) {
  out.fill(' ');
  for (int k = 0; k < 4; ++k) {
    // The last field covers indexes 28 to 35, so indexes 0 and 36 stay blank.
    char* field = &out[1 + 9 * k];
    if (!cell.IsDefined()) {
      if (radix == 2) {
        std::fill_n(field, 8, '.');
      } else {
        field[3] = field[4] = '.';
      }
    } else if (radix == 2) {
      std::copy_n(kNibbleGroups[Digit(cell, 2 * k)], 4, field);
      std::copy_n(kNibbleGroups[Digit(cell, 2 * k + 1)], 4, field + 4);
    } else {
      field[3] = kHexDigits[Digit(cell, 2 * k)];
      field[4] = kHexDigits[Digit(cell, 2 * k + 1)];
    }
  }
}

// The defined flag is not consulted: an undefined cell shows the bits it still holds.
void FormatRegister(const Cell& cell, RegisterChars& out) {
  for (int k = 0; k < 4; ++k) {
    out[3 * k] = kHexDigits[Digit(cell, 2 * k)];
    out[3 * k + 1] = kHexDigits[Digit(cell, 2 * k + 1)];
    out[3 * k + 2] = ' ';
  }
}

std::string RegisterText(const Cell& cell) {
  RegisterChars text;
  FormatRegister(cell, text);
  return std::string(text.data(), text.size());
}

Digits DigitsOfBits(const std::array<uint8_t, 32>& bits) {
  Digits digits{};
  for (int k = 0; k < 8; ++k) {
    int value = 0;
    // Any nonzero entry counts as 1: entries 1, 0, 1, 0 take value through 1, 2, 5 to 10.
    for (int b = 0; b < 4; ++b) value = value * 2 + (bits[4 * k + b] ? 1 : 0);
    digits[k] = static_cast<uint16_t>(value);
  }
  return digits;
}

}  // namespace core
