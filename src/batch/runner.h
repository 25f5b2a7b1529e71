// SPDX-License-Identifier: MIT
// Runs the program in memory from cell 1 without a screen: INPUT takes the
// next number of the input, OUTPUT prints the number on its own line, and
// the run ends at STOP, at a fault, at the step limit or when the input
// fails.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "batch/number_input.h"
#include "machine/execute.h"

namespace batch {

struct RunLimits {
  uint64_t maxSteps = 0;  // instructions executed at the most; 0: no limit
  bool trace = false;     // a line per instruction before the numbers it printed
};

enum class RunEnd { Stopped, Fault, StepLimit, InputEnded, NotANumber };

struct RunResult {
  RunEnd end = RunEnd::Stopped;
  machine::Outcome outcome;  // the fault
  int cell = 1;              // the cell of the last instruction executed
  uint64_t steps = 0;        // instructions completed
  std::string word;          // the input word that was no number
};

// Starts with pc 0 and w 0; memory as it is. Numbers and trace lines go to
// `out` (UTF-8).
RunResult RunMachine(core::MachineState& m, NumberInput& input, std::ostream& out,
                     RunLimits limits);

}  // namespace batch
