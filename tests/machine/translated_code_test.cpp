// SPDX-License-Identifier: MIT
// Which cells the page translates from where, and what it leaves to the
// pre-decoded core. (Running the translations is tested under node, in the
// page's build of the core: tests/machine_page.)
#include "machine/translated_code.h"

#include <gtest/gtest.h>

#include "countdown.h"

namespace machine {
namespace {

std::array<bool, core::kCells> CellsOf(std::initializer_list<int> indices) {
  std::array<bool, core::kCells> cells{};
  for (int index : indices) cells[index] = true;
  return cells;
}

TEST(Translation, TakesTheCellsReachedUpToWhatItLeavesToTheCore) {
  const core::Memory countdown = Countdown();
  core::Memory jumps = countdown;
  jumps[2] = Instruction(kop::Jump, 0, 0, 20);  // out of the window below, then
  jumps[20] = Instruction(kop::Nop, 0, 0, 0);   // on to an undefined cell
  struct Case {
    const char* what;
    const core::Memory& memory;
    int entry, first, last;
    std::array<bool, core::kCells> cells;
  };
  const Case cases[] = {
      {"the loop, not the print at FC", countdown, 0, 0, 63, CellsOf({0, 1})},
      {"from the jump", countdown, 1, 0, 63, CellsOf({0, 1})},
      {"a jump and what follows its target", jumps, 0, 0, 63, CellsOf({0, 1, 2, 20})},
      {"not past the window", jumps, 0, 0, 10, CellsOf({0, 1, 2})},
  };
  for (const Case& c : cases) {
    const Translation translation = TranslateCells(c.memory, c.entry, c.first, c.last);
    EXPECT_FALSE(translation.module.empty()) << c.what;
    EXPECT_EQ(translation.cells, c.cells) << c.what;
  }
}

TEST(Translation, NoneWhereTheCoreRunsTheStretch) {
  core::Memory rewriting = Countdown();
  rewriting[2] = Instruction(kop::Add, 10, 11, 1);  // into the loop's jump
  core::Memory undefined = Countdown();
  undefined[0].defined = false;
  struct Case {
    const char* what;
    const core::Memory& memory;
    int entry, first, last;
  };
  const core::Memory countdown = Countdown();
  const Case cases[] = {
      {"a program storing into a cell it runs", rewriting, 0, 0, 63},
      {"a service first", countdown, 2, 0, 63},
      {"a stop first", countdown, 3, 0, 63},
      {"an undefined command first", undefined, 0, 0, 63},
      {"outside the window", countdown, 0, 1, 63},
      {"past the cells", countdown, 64, 0, 63},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(TranslateCells(c.memory, c.entry, c.first, c.last).module.empty()) << c.what;
  }
}

}  // namespace
}  // namespace machine
