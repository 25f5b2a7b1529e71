/*
 * Converts a cell between its eight four-bit digits, a 32-bit word, a signed number and display
 * text, and moves cells between memory and the work register. Digits are stored most significant
 * first, and every reading of them passes through one masking helper, so that table lookups stay
 * in range. Decoding works on the work register alone, so an instruction in memory has to be
 * loaded there first.
 */
#include "machine/word.h"

namespace machine {
namespace {

constexpr const char* kNibbleGroups[16] = {"0000", "0001", "0010", "0011", "0100", "0101",
                                           "0110", "0111", "1000", "1001", "1010", "1011",
                                           "1100", "1101", "1110", "1111"};

// Digits are meant to be 0..15; a damaged file could hold more, and a table
// must never be indexed with it.
int Digit(const Cell& cell, int k) {
  return cell.digits[k] & 0xF;
}

}  // namespace

void ClearCell(Cell& cell) {
  cell = Cell{};
}

void ClearMemory(Memory& memory) {
  for (Cell& cell : memory) ClearCell(cell);
}

// Cells are numbered from 1 here, memory from 0. Nothing checks the number, so the caller must
// keep it within memory.
void Load(MachineState& m, int cell) {
  m.registers.work = m.memory[cell - 1];
}

void Store(MachineState& m, int cell) {
  m.memory[cell - 1] = m.registers.work;
}

// Two digits make a byte, so 1 and A give 1 * 16 + 10 = 26. The three address bytes are kept as
// cell numbers, not as raw addresses.
void Decode(Registers& r) {
  auto byte = [&](int k) { return Digit(r.work, 2 * k) * 16 + Digit(r.work, 2 * k + 1); };
  r.kop = byte(0);
  r.a1 = CellOfAddress(byte(1));
  r.a2 = CellOfAddress(byte(2));
  r.a3 = CellOfAddress(byte(3));
}

uint32_t WordOfCell(const Cell& cell) {
  uint32_t word = 0;
  for (int k = 0; k < 8; ++k) word = word * 16 + static_cast<uint32_t>(Digit(cell, k));
  return word;
}

// Replaces the digits only; whether the cell counts as defined is left as it was.
void CellOfWord(uint32_t word, Cell& cell) {
  for (int k = 7; k >= 0; --k) {
    cell.digits[k] = static_cast<uint16_t>(word & 0xF);
    word >>= 4;
  }
}

int32_t ValueOfCell(const Cell& cell) {
  int64_t value = WordOfCell(cell);
  // Two's complement: FFFFFFFF is 4294967295, less 2^32 gives -1. The 64-bit type holds both steps
  // without overflow.
  if (value >= 0x80000000LL) value -= 0x100000000LL;
  return static_cast<int32_t>(value);
}

void CellOfValue(int32_t value, Cell& cell) {
  CellOfWord(static_cast<uint32_t>(value), cell);
  cell.defined = 1;
}

std::string AddressText(int cell, int radix) {
  // A number below 1 has no address and shows as 0. The mask keeps both halves within 0..15 for
  // the tables.
  int address = cell < 1 ? 0 : AddressOfCell(cell) & 0xFF;
  int hi = address / 16, lo = address % 16;
  if (radix == 2) return std::string(" ") + kNibbleGroups[hi] + " " + kNibbleGroups[lo] + " ";
  return std::string("    ") + kHexDigits[hi] + " " + kHexDigits[lo] + "    ";
}

// Both forms are 35 characters wide; with the spaces CellText adds, they match the 37 of a defined
// cell, so columns stay aligned.
std::string EmptyCellText(int radix) {
  if (radix == 2) return "........ ........ ........ ........";
  return "   ..       ..       ..       ..   ";
}

std::string CellText(const Cell& cell, int radix) {
  if (!cell.IsDefined()) return " " + EmptyCellText(radix) + " ";
  std::string text = " ";
  for (int k = 0; k < 4; ++k) {
    int hi = Digit(cell, 2 * k), lo = Digit(cell, 2 * k + 1);
    if (radix == 2) {
      text += std::string(kNibbleGroups[hi]) + kNibbleGroups[lo] + " ";
    } else {
      text += std::string("   ") + kHexDigits[hi] + kHexDigits[lo] + "    ";
    }
  }
  return text;
}

// Shows the digits even of an undefined cell, and ends in a space.
std::string RegisterText(const Cell& cell) {
  std::string text;
  for (int k = 0; k < 4; ++k) {
    text += kHexDigits[Digit(cell, 2 * k)];
    text += kHexDigits[Digit(cell, 2 * k + 1)];
    text += ' ';
  }
  return text;
}

std::array<uint16_t, 8> DigitsOfBits(const std::array<uint8_t, 32>& bits) {
  std::array<uint16_t, 8> digits{};
  for (int k = 0; k < 8; ++k) {
    int value = 0;
    // The first bit of each four weighs most, and any nonzero entry counts as 1: 1, 0, 1, 1 gives
    // 11.
    for (int b = 0; b < 4; ++b) value = value * 2 + (bits[4 * k + b] ? 1 : 0);
    digits[k] = static_cast<uint16_t>(value);
  }
  return digits;
}

}  // namespace machine
