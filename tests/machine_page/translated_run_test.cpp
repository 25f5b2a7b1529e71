// SPDX-License-Identifier: MIT
// The translations as the page runs them: they run what the processor would,
// as far as the budget goes, and stop before what they leave to the core.
#include <gtest/gtest.h>

#include <random>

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

// Random programs that the page translates: code in the first cells, which
// jumps among them and stores only into the data cells after them (or FC),
// and data of every kind there, run in random stretches beside the reference.
core::MachineState TranslatableMemory(std::mt19937_64& random) {
  static constexpr int kCodes[] = {
      kop::Transfer,       kop::Add,  kop::Subtract, kop::Multiply, kop::Divide, kop::Remainder,
      kop::JumpIfPositive, kop::Jump, kop::Stop,     kop::Nop};
  static constexpr uint32_t kData[] = {0, 1, 2, 3, 0xFFFFFFFF, 0x7FFFFFFE, 0x80000001, 46341};
  const int span = 2 + static_cast<int>(random() % 14);
  auto pick = [&](int from, int count) { return from + static_cast<int>(random() % count); };
  core::MachineState m;
  for (int cell = 0; cell < span; ++cell) {
    const int code = kCodes[random() % std::size(kCodes)];
    const bool jumps = code == kop::JumpIfPositive || code == kop::Jump;
    const int result = random() % 16 == 0 ? kFc : pick(span, 8);
    m.memory[cell] =
        Instruction(code, pick(0, span + 8), pick(0, span + 8), jumps ? pick(0, span + 1) : result);
  }
  for (int cell = span; cell < span + 8; ++cell) {
    m.memory[cell] = core::Cell{kData[random() % std::size(kData)], random() % 8 != 0};
  }
  m.registers.w = static_cast<int>(random() % 2);
  return m;
}

TEST(TranslatedRun, RandomTranslatableProgramsRunAsTheReferenceRunsThem) {
  std::mt19937_64 random(64);
  for (int round = 0; round < 4000; ++round) {
    const core::MachineState start = TranslatableMemory(random);
    const std::vector<uint64_t> numbers = {3, 0, UINT64_MAX, 7};
    ASSERT_EQ(reference::CompareRuns(start, numbers, 5000, random(), false), "")
        << "round " << round;
  }
}

}  // namespace
}  // namespace machine
