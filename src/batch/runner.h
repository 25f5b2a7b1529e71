// SPDX-License-Identifier: MIT
// The one run loop of rudoro-batch, for `run` and for each case of `grade`:
// the program in memory runs from cell 1 without a screen, INPUT takes the
// next number of an input source, OUTPUT hands the number to an output, and
// the run ends at STOP, at a fault, at the step limit, when the input fails
// or when the output takes no more numbers.
#pragma once

#include <cstdint>
#include <string>

#include "batch/number_input.h"
#include "machine/execute.h"

namespace batch {

// Where the numbers of OUTPUT and the trace lines of a run go. False from
// either ends the run: a failed write, or more numbers than are allowed.
class RunOutput {
 public:
  virtual ~RunOutput() = default;
  virtual bool Number(int32_t value) = 0;
  virtual bool TraceLine(const std::string& cp866) = 0;
  // Before the run waits for a number: what was printed is shown first.
  virtual void BeforeInput() {}
};

struct RunLimits {
  uint64_t maxSteps = 0;  // instructions executed at the most; 0: no limit
  bool trace = false;     // a line per instruction before the numbers it printed
};

enum class RunEnd { Stopped, Fault, StepLimit, InputEnded, NotANumber, OutputRefused };

struct RunResult {
  RunEnd end = RunEnd::Stopped;
  machine::Outcome outcome;  // the fault
  int cell = 1;              // the cell of the last instruction executed
  uint64_t steps = 0;        // instructions completed
  std::string word;          // the input word that was no number
};

// Starts with pc 0 and w 0; memory as it is.
RunResult RunMachine(core::MachineState& m, RunInput& input, RunOutput& output, RunLimits limits);

}  // namespace batch
