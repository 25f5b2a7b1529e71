// SPDX-License-Identifier: MIT
#include "core/word.h"

#include <gtest/gtest.h>

#include "machine_rig.h"

namespace machine {
namespace {

// Checks how a 32-bit word, its signed value, its digits, its decoded fields and its texts on the
// screen convert into one another. CellOf() builds a defined cell from a word, and the tests pass
// such cells through the core and text functions, clearing the flag where an undefined cell is
// needed. The words are chosen at the edges: the ends of the signed range, the ends of the address
// range and digits above 15.
core::Cell CellOf(uint32_t word) {
  core::Cell cell;
  core::CellOfWord(word, cell);
  cell.defined = 1;
  return cell;
}

TEST(WordModel, ValueOfBoundaryWords) {
  struct Case {
    uint32_t word;
    int32_t value;
  };
  // Words are read as two's complement, so FFFFFFFB is -5 and 80000000 is the lowest value. Each
  // case is also converted back, which must give the same word and mark the cell as defined.
  for (Case c : {Case{0x00000000, 0}, Case{0x7FFFFFFF, 2147483647}, Case{0x80000000, INT32_MIN},
                 Case{0xFFFFFFFF, -1}, Case{0xFFFFFFFB, -5}, Case{0xFFFFFFF4, -12}}) {
    EXPECT_EQ(core::ValueOfCell(CellOf(c.word)), c.value) << std::hex << c.word;
    core::Cell back;
    core::CellOfValue(c.value, back);
    EXPECT_EQ(core::WordOfCell(back), c.word) << c.value;
    EXPECT_TRUE(back.IsDefined());
  }
}

TEST(WordModel, RoundTripOfManyValues) {
  // The counter has 64 bits because the last step goes past INT32_MAX, which would overflow a
  // 32-bit one. The step, 458759 or 70007 in hexadecimal, changes both halves of the word.
  for (int64_t v = INT32_MIN; v <= INT32_MAX; v += 65537 * 7) {
    core::Cell cell;
    core::CellOfValue(static_cast<int32_t>(v), cell);
    EXPECT_EQ(core::ValueOfCell(cell), v);
  }
}

TEST(WordModel, AddressBytesDesignateCells) {
  for (int b = 0; b <= 3; ++b) EXPECT_EQ(core::CellOfAddress(b), 1);
  for (int b = 0xFC; b <= 0xFF; ++b) EXPECT_EQ(core::CellOfAddress(b), 64);
  // 0D is 13, and 13 / 4 + 1 rounds down to cell 4.
  EXPECT_EQ(core::CellOfAddress(0x0D), 4);
}

TEST(WordModel, DecodeSplitsTheFourBytes) {
  core::MachineState m;
  // Decoding gives cell numbers from 1 and not the raw bytes: FD is 253 and gives 63 + 1 = 64, 0E
  // gives 3 + 1 = 4 and 13 gives 4 + 1 = 5.
  m.registers.work = CellOf(0x01FD0E13);
  core::Decode(m.registers);
  EXPECT_EQ(m.registers.kop, 1);
  EXPECT_EQ(m.registers.a1, 64);
  EXPECT_EQ(m.registers.a2, 4);
  EXPECT_EQ(m.registers.a3, 5);
}

TEST(WordModel, Texts) {
  // The text shows the address and not the cell number: cell 64 is at 63 * 4 = FC, cell 3 at 8.
  EXPECT_EQ(AddressText(64, 16), "    F C    ");
  EXPECT_EQ(AddressText(64, 2), " 1111 1100 ");
  EXPECT_EQ(AddressText(1, 16), "    0 0    ");
  EXPECT_EQ(AddressText(3, 2), " 0000 1000 ");
  // Number 0 designates no cell, but its text is the same as that of cell 1.
  EXPECT_EQ(AddressText(0, 16), "    0 0    ");
  core::Cell word = CellOf(0x00FC0010);
  EXPECT_EQ(core::RegisterText(word), "00 FC 00 10 ");
  EXPECT_EQ(CellText(word, 16), "    00       FC       00       10    ");
  EXPECT_EQ(CellText(word, 2), " 00000000 11111100 00000000 00010000 ");
  core::Cell undefined = CellOf(0x12345678);
  undefined.defined = 0;
  EXPECT_EQ(CellText(undefined, 16), "    ..       ..       ..       ..    ");
  EXPECT_EQ(CellText(undefined, 2), " ........ ........ ........ ........ ");
  EXPECT_EQ(CellText(word, 16).size(), 37u);
  EXPECT_EQ(core::RegisterText(undefined),
            "12 34 56 78 ");  // registers ignore the radix and the flag
}

// Digits that no editor gives (above 15) are taken modulo 16, and every
// address byte designates a cell of memory, its two low bits ignored.
TEST(WordModel, DigitsModuloSixteenAndEveryAddressByteACell) {
  core::Cell cell = CellOf(0);
  // Modulo 16 the first four digits become F, 0, 1 and F, which make the word F01F0000.
  core::SetDigits(cell, {0xFFFF, 16, 17, 255, 0, 0, 0, 0});
  EXPECT_EQ(core::WordOfCell(cell), 0xF01F0000u);
  EXPECT_EQ(core::DigitsOfCell(cell), (core::Digits{15, 0, 1, 15, 0, 0, 0, 0}));
  EXPECT_EQ(CellText(cell, 16), CellText(CellOf(0xF01F0000), 16));
  EXPECT_EQ(core::RegisterText(cell), core::RegisterText(CellOf(0xF01F0000)));
  struct Case {
    uint32_t word;
    int kop, a1, a2, a3;
  };
  for (Case c : {Case{0xF01F0000, 0xF0, 8, 1, 1}, Case{0x0100FCFF, 0x01, 1, 64, 64},
                 Case{0x77030407, 0x77, 1, 2, 2}, Case{0xFF3F4043, 0xFF, 16, 17, 17}}) {
    core::Registers r;
    r.work = CellOf(c.word);
    core::Decode(r);
    EXPECT_EQ((std::array{r.kop, r.a1, r.a2, r.a3}), (std::array{c.kop, c.a1, c.a2, c.a3}))
        << std::hex << c.word;
  }
}

TEST(WordModel, BinaryEntryGroupsFourBits) {
  std::array<uint8_t, 32> bits{};
  uint32_t word = 0x0001FC08;
  // The first bit is the highest, in the order in which they are typed, so bits 0 to 3 form the
  // first digit.
  for (int i = 0; i < 32; ++i) bits[i] = (word >> (31 - i)) & 1;
  std::array<uint16_t, 8> expected = {0, 0, 0, 1, 15, 12, 0, 8};
  EXPECT_EQ(core::DigitsOfBits(bits), expected);
}

}  // namespace
}  // namespace machine
