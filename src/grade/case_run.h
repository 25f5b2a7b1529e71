// SPDX-License-Identifier: MIT
// One case of a task run on its own copy of a loaded program, through the
// run loop of rudoro-batch: the numbers of the case are its input, and the
// numbers the program prints are compared with the expected ones as they
// come. A case keeps only what its verdict and its report need: how many
// numbers came, whether they were the expected ones, and the few around the
// first difference, so its memory grows neither with max_outputs nor with
// what the program prints.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "batch/runner.h"
#include "machine/execute.h"

namespace grade {

// How many printed numbers a report shows: from the start, or from two
// before the first number that differs when that lies further on.
inline constexpr size_t kShownNumbers = 10;

struct ShownNumbers {
  uint64_t count = 0;  // the numbers printed (at most the task's max_outputs)
  uint64_t from = 0;   // the index of the first one shown
  size_t shown = 0;    // how many of them follow in `numbers`
  std::array<int32_t, kShownNumbers> numbers{};
};

struct CaseRun {
  batch::RunEnd end = batch::RunEnd::Stopped;  // OutputRefused: more numbers than max_outputs
  machine::Outcome outcome;                    // the fault
  int cell = 1;                                // the cell of the last instruction executed
  bool outputMatches = false;                  // exactly the expected numbers (when there are)
  ShownNumbers outputs;
};

struct CaseLimits {
  uint64_t maxSteps = 0;  // at least 1
  uint64_t maxOutputs = 0;
};

// The numbers of a case as a run's input.
class CaseInput : public batch::RunInput {
 public:
  explicit CaseInput(const std::vector<int32_t>& numbers) : numbers_(numbers) {}
  batch::InputStatus Next(int32_t& value) override;

 private:
  const std::vector<int32_t>& numbers_;
  size_t next_ = 0;
};

// The printed numbers of a case compared as they come with `expected` (null:
// nothing to compare); more than `maxOutputs` are refused.
class CaseOutput : public batch::RunOutput {
 public:
  CaseOutput(const std::vector<int32_t>* expected, uint64_t maxOutputs)
      : expected_(expected), maxOutputs_(maxOutputs) {}

  bool Number(int32_t value) override;
  bool TraceLine(const std::string&) override { return true; }

  bool Matches() const;
  ShownNumbers Shown() const;

 private:
  void Keep(int32_t value);

  const std::vector<int32_t>* expected_;
  uint64_t maxOutputs_;
  uint64_t count_ = 0;
  bool differs_ = false;
  uint64_t difference_ = 0;                         // the index of the first number that differs
  std::array<int32_t, kShownNumbers> head_{};       // the first numbers
  std::array<int32_t, 2> before_{};                 // the last two before a difference
  std::array<int32_t, kShownNumbers - 2> after_{};  // the difference and those after it
};

// Starts with pc 0 and w 0 on `machine`, a copy of the loaded program.
// `expected` as for CaseOutput.
CaseRun RunCase(core::MachineState machine, const std::vector<int32_t>& input,
                const std::vector<int32_t>* expected, CaseLimits limits);

}  // namespace grade
