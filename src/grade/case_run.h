// SPDX-License-Identifier: MIT
// One case of a task run on its own copy of a loaded program: the numbers of
// the case are its input, the numbers the program prints are kept, and the
// run ends at STOP, at a fault, at the step limit, when the input runs out or
// when the program prints more numbers than the task allows.
#pragma once

#include <cstdint>
#include <vector>

#include "machine/execute.h"

namespace grade {

enum class CaseEnd { Stopped, Fault, StepsRanOut, InputRanOut, TooManyOutputs };

struct CaseRun {
  CaseEnd end = CaseEnd::Stopped;
  machine::Outcome outcome;      // the fault
  int cell = 1;                  // the cell of the last instruction executed
  std::vector<int32_t> outputs;  // at most the task's limit
};

struct CaseLimits {
  uint64_t maxSteps = 0;  // at least 1
  uint64_t maxOutputs = 0;
};

// Starts with pc 0 and w 0 on `machine`, a copy of the loaded program.
CaseRun RunCase(core::MachineState machine, const std::vector<int32_t>& input, CaseLimits limits);

}  // namespace grade
