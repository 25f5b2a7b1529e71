// SPDX-License-Identifier: MIT
// The translations as the page runs them: they run what the processor would,
// as far as the budget goes, and stop before what they leave to the core.
#include <gtest/gtest.h>

#include "countdown.h"
#include "machine/translated_code.h"
#include "reference_machine.h"

namespace machine {
namespace {

// The state after `steps` instructions of the reference from `memory`.
core::MachineState ReferenceAfter(const core::Memory& memory, uint64_t steps) {
  core::MachineState m;
  m.memory = memory;
  reference::ScriptedIo io;
  for (uint64_t k = 0; k < steps; ++k) reference::Execute(m, io);
  return m;
}

TEST(TranslatedRun, RunsALoopToTheEndOfItsBudget) {
  core::Memory memory = Countdown(1'000'000);
  const TranslatedRun run = RunTranslated(memory, 0, 0, 0, 63, 100'001);
  ASSERT_EQ(run.executed, 100'001u);
  const core::MachineState expected = ReferenceAfter(Countdown(1'000'000), 100'001);
  EXPECT_EQ(memory[10].word, expected.memory[10].word);
  EXPECT_EQ(run.exit.pc, expected.registers.pc);
  EXPECT_EQ(run.exit.w, expected.registers.w);
  EXPECT_EQ(run.exit.last, 0);
}

TEST(TranslatedRun, StopsBeforeTheServiceAndBeforeAFault) {
  core::Memory countdown = Countdown(5);
  const TranslatedRun printed = RunTranslated(countdown, 0, 0, 0, 63, 1000);
  EXPECT_EQ(printed.executed, 10u);  // five turns of two
  EXPECT_EQ(printed.exit.pc, 2);
  EXPECT_EQ(printed.exit.last, 1);
  EXPECT_EQ(countdown[10].word, 0u);

  core::Memory doubling = Countdown(1);
  doubling[0] = Instruction(kop::Add, 10, 10, 10);
  const TranslatedRun overflowed = RunTranslated(doubling, 0, 0, 0, 63, 1000);
  EXPECT_EQ(overflowed.executed, 60u);  // 2^31 does not fit: the 31st addition is the core's
  EXPECT_EQ(overflowed.exit.pc, 0);
  EXPECT_EQ(overflowed.exit.last, 1);
  EXPECT_EQ(doubling[10].word, 1u << 30);
}

// (Translations are kept for the words of the cells they run, so this one
// shares no cell with the programs above.)
TEST(TranslatedRun, NoneForAProgramThatRewritesItself) {
  core::Memory rewriting{};
  rewriting[0] = Instruction(kop::Transfer, 12, 0, 1);  // the jump after it, again
  rewriting[1] = Instruction(kop::Jump, 0, 0, 0);
  rewriting[12] = rewriting[1];
  EXPECT_EQ(RunTranslated(rewriting, 0, 0, 0, 63, 1000).executed, 0u);
}

}  // namespace
}  // namespace machine
