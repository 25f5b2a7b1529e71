// SPDX-License-Identifier: MIT
// The bounds of a stretch of instructions: how many run, where it stops and
// what the last one was, with a panel observed and without one.
#include <gtest/gtest.h>

#include <cstdint>

#include "machine/execute.h"

namespace machine {
namespace {

// Cells 1..4 NOP, cell 5 jumps to cell 1; `stopCell` (if any) holds STOP.
core::MachineState Loop(int stopCell) {
  core::MachineState m;
  for (int cell = 1; cell <= 5; ++cell) {
    const uint32_t word = cell == 5 ? 0x0B000000u : cell == stopCell ? 0x77000000u : 0xFF000000u;
    core::CellOfWord(word, m.memory[cell - 1]);
    m.memory[cell - 1].defined = 1;
  }
  return m;
}

struct NoService : ExecutionIo {
  bool ReadNumber(core::Cell&) override { return false; }
  void PauseToReadIndicator() override {}
};

// The cell limits come with a count, so that a stretch that misses them ends
// (and fails) instead of running for ever.
struct StretchCase {
  const char* name;
  int startCell;
  StretchLimits limits;
  int stopCell;  // 0: none
  uint64_t executed;
  int lastCell;
  OutcomeKind kind;
};

class Stretches : public testing::TestWithParam<StretchCase> {};

TEST_P(Stretches, EndAtTheirLimits) {
  const StretchCase& c = GetParam();
  for (bool observed : {false, true}) {
    SCOPED_TRACE(observed ? "observed" : "not observed");
    core::MachineState m = Loop(c.stopCell);
    m.registers.pc = c.startCell - 1;
    NoService io;
    PanelChanges changes;
    const Stretch stretch = ExecuteStretch(m, io, c.limits, observed ? &changes : nullptr);
    EXPECT_EQ(stretch.executed, c.executed);
    EXPECT_EQ(stretch.lastCell, c.lastCell);
    EXPECT_EQ(stretch.outcome.kind, c.kind);
    const int next = c.kind == OutcomeKind::Continue ? c.lastCell % 5 : c.lastCell - 1;
    EXPECT_EQ(m.registers.pc, next) << "the counter after the last instruction";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Execute, Stretches,
    testing::Values(
        StretchCase{"CountAcrossAJump", 1, {.count = 7}, 0, 7, 2, OutcomeKind::Continue},
        StretchCase{"CountOfOne", 3, {.count = 1}, 0, 1, 3, OutcomeKind::Continue},
        StretchCase{"EndsBeforeACellPastTheLast",
                    1,
                    {.count = 100, .lastCell = 3},
                    0,
                    3,
                    3,
                    OutcomeKind::Continue},
        StretchCase{"EndsBeforeACellBeforeTheFirst",
                    2,
                    {.count = 100, .firstCell = 2},
                    0,
                    4,
                    5,
                    OutcomeKind::Continue},
        StretchCase{"TheFirstRunsOutsideTheCells",
                    4,
                    {.count = 100, .firstCell = 1, .lastCell = 3},
                    0,
                    1,
                    4,
                    OutcomeKind::Continue},
        StretchCase{"WithinTheCellsUntilTheCount",
                    1,
                    {.count = 12, .firstCell = 1, .lastCell = 5},
                    0,
                    12,
                    2,
                    OutcomeKind::Continue},
        StretchCase{"StopEndsItBeforeTheLimits", 1, {.count = 100}, 3, 3, 3, OutcomeKind::Stop}),
    [](const testing::TestParamInfo<StretchCase>& info) { return info.param.name; });

}  // namespace
}  // namespace machine
