// SPDX-License-Identifier: MIT
// Pseudo-random texts, from raw bytes to jumbles of Автокод pieces, never
// crash the translator or break what it promises about the text, the memory
// and the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "translation.h"

namespace autocode_test {
namespace {

constexpr std::array<const char*, 32> kPieces = {
    "ADD ", "SUB", "MOV ", "MUL",  "DIV", "MOD ", "GO ", "IFGO ",      "INPUT ", "OUTPUT", "STOP",
    "NOP",  "L1:", "l2",   "$L3:", "$wr", "<",    ">",   "-",          "+",      ",",      ";",
    "%",    " ",   "\t",   "\b",   "A",   "b7",   "12",  "2147483648", "?",      "\x80"};

std::string RandomLine(std::mt19937& random) {
  std::string line;
  size_t length = random() % 8 == 0 ? random() % 300 : random() % 24;
  bool rawBytes = random() % 4 == 0;
  while (line.size() < length) {
    if (rawBytes) {
      line += static_cast<char>(random() % 256);
    } else {
      line += kPieces[random() % kPieces.size()];
    }
  }
  return line;
}

void ExpectPromisesKept(const Translation& t, const std::string& before) {
  EXPECT_LE(t.machine.programLength, core::kCells);
  // only a 64th command, never a variable or constant, takes the indicator cell
  if (t.machine.programLength < core::kCells) {
    EXPECT_FALSE(t.machine.memory[core::kIndicatorCell - 1].IsDefined());
  }
  EXPECT_LE(t.tables.variableCount, autocode::kTableSize);
  EXPECT_LE(t.tables.constantCount, autocode::kTableSize);
  EXPECT_LE(t.tables.labelCount, autocode::kTableSize);
  for (const std::string& listing : t.tables.listing) EXPECT_LE(listing.size(), 60u);
  if (t.message.empty()) {
    EXPECT_LE(t.machine.nextFreeCell, std::max(t.machine.programLength + 1, core::kIndicatorCell));
    for (int cell = 1; cell <= t.machine.programLength; ++cell) {
      EXPECT_TRUE(t.machine.memory[cell - 1].IsDefined()) << "cell " << cell;
    }
    return;
  }
  ASSERT_GE(t.line, 1) << before;
  ASSERT_LE(t.line, 64) << before;
  const std::string& marked = t.text.Line(t.line);
  EXPECT_LE(marked.size(), 255u);
  ASSERT_GE(t.column, 1);
  ASSERT_LE(t.column, static_cast<int>(marked.size()));
  EXPECT_EQ(marked[t.column - 1], '?') << before;
}

TEST(RandomLines, NeverBreakTheTranslator) {
  std::mt19937 random(20240601);
  for (int round = 0; round < 3000; ++round) {
    Translation t;
    t.pascalMode = random() % 2 == 0;
    t.text.count = static_cast<int>(random() % 70) - 3;  // also out of range
    for (std::string& line : t.text.lines) line = RandomLine(random);
    std::string before = ProgramText(t);
    t.Run();
    ExpectPromisesKept(t, before);
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace autocode_test
