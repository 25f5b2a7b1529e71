// SPDX-License-Identifier: MIT
// The simulated machine's state: 64 words, each 32 bits and a defined flag,
// the registers, and the texts in which addresses, words and registers appear
// on the panel (where a word shows as its eight hexadecimal digits).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace core {

inline constexpr int kCells = 64;
inline constexpr int kIndicatorCell = 64;  // address FC: the input and output device

// One machine word: its 32 bits, read as eight hexadecimal digits d1 … d8
// from the most significant end, and whether it holds a value. An undefined
// cell keeps its bits. Eight bytes, so that a load or a store is one move.
struct Cell {
  uint32_t word = 0;
  bool defined = false;

  bool IsDefined() const { return defined; }
};

// The digits of a word as they are typed, read from a file and shown, d1 first.
using Digits = std::array<uint16_t, 8>;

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

// The conversions below run several times per instruction and are inline.

// Digit k of the word, 0..15; k = 0 is d1.
inline int Digit(const Cell& cell, int k) {
  return static_cast<int>(cell.word >> (28 - 4 * k) & 0xF);
}

Digits DigitsOfCell(const Cell& cell);
// The digits into the word, each taken modulo 16; the flag is left as it is.
void SetDigits(Cell& cell, const Digits& digits);

inline void Load(MachineState& m, int cell) {  // cell -> work
  m.registers.work = m.memory[cell - 1];
}

inline uint32_t WordOfCell(const Cell& cell) {
  return cell.word;
}

// The bits only; the flag is left as it is.
inline void CellOfWord(uint32_t word, Cell& cell) {
  cell.word = word;
}

// kop, a1, a2, a3 from an instruction word.
inline void DecodeWord(uint32_t word, Registers& r) {
  r.kop = static_cast<int>(word >> 24);
  r.a1 = CellOfAddress(static_cast<int>(word >> 16 & 0xFF));
  r.a2 = CellOfAddress(static_cast<int>(word >> 8 & 0xFF));
  r.a3 = CellOfAddress(static_cast<int>(word & 0xFF));
}

inline void Decode(Registers& r) {  // work -> kop, a1, a2, a3
  DecodeWord(r.work.word, r);
}

// The two's-complement reading of the word: 80000000 is -2147483648.
inline int32_t ValueOfCell(const Cell& cell) {
  return static_cast<int32_t>(cell.word);
}

// Also makes the cell defined.
inline void CellOfValue(int32_t value, Cell& cell) {
  cell = Cell{static_cast<uint32_t>(value), true};
}

std::string RegisterText(const Cell& cell);  // 12 characters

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
Digits DigitsOfBits(const std::array<uint8_t, 32>& bits);

}  // namespace core
