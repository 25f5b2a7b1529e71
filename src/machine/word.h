// The simulated machine's state: 64 words of eight hexadecimal digits and a
// defined flag, the registers, and the texts in which addresses, words and
// registers appear on the panel.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace machine {

inline constexpr int kCells = 64;
inline constexpr int kIndicatorCell = 64;  // address FC: the input and output device

// One machine word. Digits are 0..15, d1 (digits[0]) most significant.
struct Cell {
  std::array<uint16_t, 8> digits{};
  uint16_t defined = 0;  // 0 undefined, above 0 defined

  bool IsDefined() const { return defined > 0; }
};

using Memory = std::array<Cell, kCells>;  // cell n is memory[n - 1]

struct Registers {
  Cell work;    // every load, store and number conversion passes through it
  int kop = 0;  // operation code of the current instruction, 0..255
  int a1 = 1;   // cell numbers 1..64 designated by the address bytes
  int a2 = 1;
  int a3 = 1;
  int pc = 0;  // 0-based index of the current instruction's cell
  int w = 0;   // 1 when the last number written was greater than 0
};

// The machine as the program stores hold it.
struct MachineState {
  Memory memory{};
  Registers registers;
  int programLength = 0;  // cells from address 00 that hold the program
  int nextFreeCell = 0;   // first cell after the program and its data
  int displayRadix = 16;  // 16 or 2
};

inline constexpr char kHexDigits[] = "0123456789ABCDEF";

// The cell designated by an address byte: its two low bits are ignored.
constexpr int CellOfAddress(int byte) {
  return (byte & 0xFF) / 4 + 1;
}

// Byte address of cell n, (n - 1) * 4.
constexpr int AddressOfCell(int cell) {
  return (cell - 1) * 4;
}

void ClearCell(Cell& cell);
void ClearMemory(Memory& memory);

void Load(MachineState& m, int cell);   // cell -> work
void Store(MachineState& m, int cell);  // work -> cell
void Decode(Registers& r);              // work -> kop, a1, a2, a3

int32_t ValueOfCell(const Cell& cell);
void CellOfValue(int32_t value, Cell& cell);  // also makes the cell defined

// The 32-bit pattern of a cell's digits (digits taken modulo 16).
uint32_t WordOfCell(const Cell& cell);
void CellOfWord(uint32_t word, Cell& cell);

std::string AddressText(int cell, int radix);       // 11 characters
std::string CellText(const Cell& cell, int radix);  // 37 characters
std::string RegisterText(const Cell& cell);         // 12 characters

// The same texts in fixed buffers, for the panel's per-instruction redraw.
using AddressChars = std::array<char, 11>;
using CellChars = std::array<char, 37>;
using RegisterChars = std::array<char, 12>;
void FormatAddress(int cell, int radix, AddressChars& out);
void FormatCell(const Cell& cell, int radix, CellChars& out);
void FormatRegister(const Cell& cell, RegisterChars& out);
inline constexpr char kEmptyRegisterText[] = ".. .. .. .. ";
std::string EmptyCellText(int radix);  // the 35-character placeholder

// Digits of a word typed as 32 bits (first bit most significant).
std::array<uint16_t, 8> DigitsOfBits(const std::array<uint8_t, 32>& bits);

}  // namespace machine
