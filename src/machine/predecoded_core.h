// SPDX-License-Identifier: MIT
// The fast way through an unobserved stretch. Each cell is decoded once into
// an executable form (the operation, its operand cells, what it still has to
// check) and the forms are dispatched directly one after another; a store
// into a cell decodes it again before it next runs. The rare instructions
// (the services at FC, a result stored into FC, the first instruction outside
// the cells of the limits) go through the plain processor, one at a time.
#pragma once

#include "machine/execute.h"

namespace machine {

// One instruction by the plain processor, unobserved: pc, w and the
// registers are written through.
struct SingleStep {
  Outcome outcome;
  bool served = false;  // a number was read or the indicator read
};
SingleStep ExecuteSingle(core::MachineState& m, ExecutionIo& io);

// A stretch as ExecuteStretch runs it without an observer: the same outcome,
// count, memory, pc, w and registers as the plain processor one instruction
// after another.
Stretch ExecutePredecoded(core::MachineState& m, ExecutionIo& io, const StretchLimits& limits);

// A transfer from or into FC: it reads a number or pauses at the indicator.
bool CallsService(const core::Cell& cell);

}  // namespace machine
