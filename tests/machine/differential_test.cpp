// SPDX-License-Identifier: MIT
// The execution core against the straightforward reading of the machine in
// reference_machine.h, on random memories: programs that compute, jump,
// read and print at FC, and store into their own code.
#include <gtest/gtest.h>

#include <random>

#include "reference_machine.h"

namespace machine {
namespace {

// A memory of mostly instructions whose addresses fall into a few cells at
// the start (so that they loop and store into each other), some numbers and
// undefined cells, and now and then any word at all.
core::MachineState RandomMemory(std::mt19937_64& random, int span) {
  static constexpr uint32_t kCodes[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x0A,
                                        0x0B, 0x0A, 0x0B, 0x77, 0xFF, 0x06, 0x80};
  core::MachineState m;
  auto address = [&] {
    const uint32_t cell = random() % 8 == 0 ? random() % 64 : random() % span;
    return cell * 4 + static_cast<uint32_t>(random() % 4);
  };
  for (core::Cell& cell : m.memory) {
    const uint64_t kind = random() % 16;
    cell.defined = kind != 0;
    if (kind < 11) {
      const uint32_t code = kCodes[random() % std::size(kCodes)];
      cell.word = code << 24 | address() << 16 | address() << 8 | address();
    } else if (kind < 15) {
      cell.word = static_cast<uint32_t>(static_cast<int32_t>(random() % 21) - 10);
    } else {
      cell.word = static_cast<uint32_t>(random());
    }
  }
  m.registers.w = static_cast<int>(random() % 2);
  return m;
}

std::vector<uint64_t> RandomNumbers(std::mt19937_64& random) {
  std::vector<uint64_t> numbers(random() % 12);
  for (uint64_t& number : numbers) {
    number = random() % 10 == 0 ? UINT64_MAX : static_cast<uint32_t>(random() % 7) - 3u;
  }
  return numbers;
}

TEST(Differential, RandomMemoriesRunAsTheReferenceRunsThem) {
  std::mt19937_64 random(26);
  int rewritten = 0;
  for (int round = 0; round < 6000; ++round) {
    const int span = 2 + static_cast<int>(random() % 20);
    const core::MachineState start = RandomMemory(random, span);
    const std::vector<uint64_t> numbers = RandomNumbers(random);
    const uint64_t seed = random();
    for (bool observed : {false, true}) {
      const std::string difference = reference::CompareRuns(start, numbers, 3000, seed, observed);
      ASSERT_EQ(difference, "") << "round " << round << (observed ? ", observed" : "");
    }
    // How many of them wrote into a cell they then ran.
    core::MachineState m = start;
    reference::ScriptedIo io;
    io.numbers = numbers;
    std::array<bool, core::kCells> ran{};
    for (int k = 0; k < 3000; ++k) {
      const int pc = m.registers.pc;
      if (pc >= 0 && pc < core::kCells) ran[pc] = true;
      const core::Memory before = m.memory;
      if (reference::Execute(m, io).outcome.kind != OutcomeKind::Continue) break;
      bool wroteCode = false;
      for (int c = 0; c < core::kCells; ++c) {
        wroteCode |= ran[c] && before[c].word != m.memory[c].word;
      }
      if (wroteCode) {
        ++rewritten;
        break;
      }
    }
  }
  EXPECT_GT(rewritten, 1000);  // the generator keeps producing self-modifying code
}

// Every operation on every pair of the words at the edges of the range, alone
// and fused with the jump after it.
TEST(Differential, ArithmeticAtTheEdgesOfTheRange) {
  const uint32_t edges[] = {0x80000000, 0x80000001, 0xFFFFFFFE, 0xFFFFFFFF, 0,      1,
                            2,          46340,      46341,      0xFFFF4B4B, 0x8000, 0x10000,
                            0x7FFFFFFE, 0x7FFFFFFF, 7,          0xFFFFFFF9};
  for (uint32_t code = kop::Transfer; code <= kop::Remainder; ++code) {
    for (uint32_t x : edges) {
      for (uint32_t y : edges) {
        for (uint32_t next : {0x77000000u, 0x0A00000Cu, 0x0B00000Cu}) {
          core::MachineState start;
          start.memory[0] = core::Cell{code << 24 | 0x201C24, true};  // cells 9, 8 into 10
          start.memory[1] = core::Cell{next, true};
          start.memory[2] = core::Cell{0x77000000, true};
          start.memory[3] = core::Cell{0x77000000, true};
          start.memory[7] = core::Cell{y, true};
          start.memory[8] = core::Cell{x, true};
          for (bool observed : {false, true}) {
            EXPECT_EQ(reference::CompareRuns(start, {}, 10, reference::kNoLimits, observed), "")
                << code << " " << x << " " << y << " " << next;
          }
        }
      }
    }
  }
}

// Long loops that rewrite the instruction before their jump, so that a fused
// pair is taken apart while it runs, against every count limit up to 40.
TEST(Differential, ALoopRewritingTheCellBeforeItsJump) {
  core::MachineState start;
  auto set = [&](int cell, uint32_t word) { start.memory[cell - 1] = core::Cell{word, true}; };
  set(1, 0x02202420);  // cell 9 -= cell 10
  set(2, 0x00282C04);  // cell 2's neighbour: cell 12 into cell 2 (rewrites the ADD below)
  set(3, 0x0A000000);  // back to cell 1 while positive
  set(4, 0x77000000);
  set(9, 50);
  set(10, 1);
  set(11, 0x0A000000);
  set(12, 0x0B000000);
  for (uint64_t seed = 0; seed < 40; ++seed) {
    for (bool observed : {false, true}) {
      EXPECT_EQ(reference::CompareRuns(start, {}, 500, seed, observed), "") << seed;
    }
  }
}

// A test and branch (an operation, a 0A and a 0B), which runs as one form:
// alone, rewritten in each of its three cells by another instruction or by
// itself, against every count limit up to 40. The loop in cells 5 to 9.
TEST(Differential, ATestAndBranch) {
  struct Case {
    uint32_t instruction, rewriter, replacement;
  };
  const Case cases[] = {
      {0x022C302C, 0xFF000000, 0},           // cell 12 -= cell 13, nothing rewritten
      {0x022C302C, 0x00340018, 0x0B000020},  // cell 14 into the 0B: now to cell 9
      {0x022C302C, 0x00340014, 0x0A00001C},  // into the 0A, the same word again
      {0x022C302C, 0x00340010, 0x012C302C},  // into the operation: now an addition
      {0x022C3018, 0xFF000000, 0},           // the difference into its own 0B
      {0x022C3010, 0xFF000000, 0},           // the difference into itself
      {0x052C3034, 0x00340018, 0x77000000},  // a remainder; the 0B becomes a stop
  };
  for (const Case& c : cases) {
    core::MachineState start;
    auto set = [&](int cell, uint32_t word) { start.memory[cell - 1] = core::Cell{word, true}; };
    set(1, 0x0B000010);  // to cell 5
    set(4, 0x77000000);
    set(5, c.instruction);
    set(6, 0x0A00001C);  // to cell 8 while positive
    set(7, 0x0B00000C);  // else to the stop in cell 4
    set(8, c.rewriter);
    set(9, 0x0B000010);  // back to cell 5
    set(12, 5);
    set(13, 1);
    set(14, c.replacement);
    for (uint64_t seed = 0; seed < 40; ++seed) {
      for (bool observed : {false, true}) {
        EXPECT_EQ(reference::CompareRuns(start, {}, 300, seed, observed), "")
            << std::hex << c.instruction << " " << c.rewriter << " seed " << seed;
      }
    }
  }
}

// An instruction with a jump back to itself after it, which loops in place:
// every operation ending the loop by its sign, by a fault or by the count,
// into its operand, into a cell the loop does not run, into the jump, into
// the cell before it and into itself; the loop in cells 5 and 6.
TEST(Differential, OneInstructionLoops) {
  struct Case {
    uint32_t instruction, x, y;
  };
  const Case cases[] = {
      {0x02202420, 40, 1},          // cell 9 -= cell 10: down to 0
      {0x01202420, 1, 1 << 27},     // cell 9 += cell 10: into an overflow
      {0x03202420, 3, 3},           // cell 9 *= cell 10: into an overflow
      {0x04202420, 1000, 2},        // cell 9 /= cell 10: down to 0
      {0x04202420, 1000, 0},        // a zero divisor
      {0x05202420, 7, 5},           // cell 9 mod cell 10: 2 for ever
      {0x00200020, 3, 0},           // cell 9 into itself for ever
      {0x02202430, 40, 1},          // cell 13 = cell 9 - cell 10 for ever
      {0x022C2420, 40, 1},          // the undefined cell 12 as an operand
      {0x00200010, 0x77000000, 0},  // cell 9 into cell 5 itself: a stop next
      {0x02202410, 0x0A000010, 1},  // a difference into itself: a jump to cell 4 next
      {0x00200014, 0x0A000010, 0},  // cell 9 into the jump (which then loops apart)
      {0x0020000C, 0x0B000014, 0},  // cell 9 into cell 4, the cell before
  };
  for (const Case& c : cases) {
    core::MachineState start;
    auto set = [&](int cell, uint32_t word) { start.memory[cell - 1] = core::Cell{word, true}; };
    set(1, 0x0B000010);  // to cell 5
    set(4, 0xFF000000);
    set(5, c.instruction);
    set(6, 0x0A000010);  // back to cell 5 while positive
    set(7, 0x77000000);
    set(9, c.x);
    set(10, c.y);
    for (uint64_t seed :
         {reference::kNoLimits, uint64_t{0}, uint64_t{1}, uint64_t{2}, uint64_t{3}}) {
      for (bool observed : {false, true}) {
        EXPECT_EQ(reference::CompareRuns(start, {}, 300, seed, observed), "")
            << std::hex << c.instruction << " " << c.x << " seed " << seed;
      }
    }
  }
}

// Two transfers in a row, which run as one form: into each other's
// operands, into the second, into the first, from an undefined cell, from
// and into FC, in a loop of their own, against every count limit up to 40.
TEST(Differential, TwoTransfersInARow) {
  const uint32_t seconds[] = {
      0x00240028,  // cell 10 into cell 11
      0x00200024,  // cell 9 (the first's result) into cell 10
      0x00240010,  // cell 10 into cell 5, the first of the two
      0x002C0028,  // the undefined cell 12 into cell 11
      0x00FC0028,  // FC into cell 11: a number read
      0x002400FC,  // cell 10 into FC: the indicator
      0x00240018,  // cell 10 into cell 7, the jump after them
  };
  for (uint32_t second : seconds) {
    for (uint32_t first : {0x00240020u, 0x00280014u, 0x00240010u}) {  // into 9, the second, itself
      core::MachineState start;
      auto set = [&](int cell, uint32_t word) { start.memory[cell - 1] = core::Cell{word, true}; };
      set(1, 0x0B000010);  // to cell 5
      set(5, first);
      set(6, second);
      set(7, 0x0B000010);  // back to cell 5
      set(10, 0x0B000000);
      set(11, 0x77000000);
      for (uint64_t seed = 0; seed < 40; ++seed) {
        for (bool observed : {false, true}) {
          EXPECT_EQ(reference::CompareRuns(start, {5, 0, 7}, 200, seed, observed), "")
              << std::hex << first << " " << second << " seed " << seed;
        }
      }
    }
  }
}

}  // namespace
}  // namespace machine
