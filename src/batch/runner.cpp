// SPDX-License-Identifier: MIT
#include "batch/runner.h"

#include "batch/trace_line.h"

namespace batch {
namespace {

using machine::PanelChanges;

// The indicator's services without a screen, and what one instruction showed.
class BatchIo : public machine::ExecutionIo {
 public:
  BatchIo(RunInput& input, RunOutput& output) : input_(input), output_(output) {}

  void StartInstruction() { printed_ = false; }

  // The number comes back defined in any case; the run ends after the
  // instruction when the input had none.
  bool ReadNumber(core::Cell& indicator) override {
    output_.BeforeInput();
    int32_t value = 0;
    status_ = input_.Next(value);
    core::CellOfValue(status_ == InputStatus::Read ? value : 0, indicator);
    return true;
  }

  void PauseToReadIndicator() override { printed_ = true; }

  InputStatus Status() const { return status_; }

  // The number of an OUTPUT, after the trace line of its instruction; false
  // when the output takes no more.
  bool PrintOutput(const core::MachineState& m) {
    return !printed_ || output_.Number(core::ValueOfCell(m.memory[core::kIndicatorCell - 1]));
  }

 private:
  RunInput& input_;
  RunOutput& output_;
  InputStatus status_ = InputStatus::Read;
  bool printed_ = false;
};

// The registers one instruction showed, from the panel's record of it.
ShownRegisters ShownBy(const PanelChanges& changes) {
  ShownRegisters registers;
  for (size_t k = 0; k < changes.registers.size(); ++k) {
    registers.shown[k] = changes.registers[k] == PanelChanges::Change::Shown;
    registers.words[k] = changes.words[k];
  }
  return registers;
}

// One instruction with what it showed, for its trace line.
machine::Stretch TracedInstruction(core::MachineState& m, BatchIo& io, PanelChanges& changes) {
  changes.Clear();
  machine::Stretch stretch;
  stretch.lastCell = m.registers.pc + 1;
  stretch.outcome = machine::ExecuteInstruction(m, io, &changes);
  stretch.executed = 1;
  return stretch;
}

// Instructions left before the step limit.
uint64_t Room(RunLimits limits, const RunResult& result) {
  return limits.maxSteps == 0 ? UINT64_MAX : limits.maxSteps - result.steps;
}

RunEnd EndOfInput(InputStatus status) {
  return status == InputStatus::Ended ? RunEnd::InputEnded : RunEnd::NotANumber;
}

}  // namespace

RunResult RunMachine(core::MachineState& m, RunInput& input, RunOutput& output, RunLimits limits) {
  BatchIo io(input, output);
  PanelChanges changes;
  m.registers.pc = 0;
  m.registers.w = 0;
  RunResult result;
  while (limits.maxSteps == 0 || result.steps < limits.maxSteps) {
    io.StartInstruction();
    machine::Stretch stretch = limits.trace
                                   ? TracedInstruction(m, io, changes)
                                   : machine::ExecuteStretch(m, io, {Room(limits, result)});
    result.cell = stretch.lastCell;
    result.outcome = stretch.outcome;
    if (io.Status() != InputStatus::Read) {  // the last instruction found no number
      result.steps += stretch.executed - 1;
      result.end = EndOfInput(io.Status());
      result.word = input.Word();
      return result;
    }
    result.steps += stretch.executed;
    // Past the last cell nothing was fetched: no instruction to trace.
    bool traced = !limits.trace || result.cell > core::kCells ||
                  output.TraceLine(TraceLine(result.cell, ShownBy(changes), m.registers.w));
    if (!traced || !io.PrintOutput(m)) {
      result.end = RunEnd::OutputRefused;
      return result;
    }
    if (result.outcome.kind == machine::OutcomeKind::Stop) return result;
    if (result.outcome.kind == machine::OutcomeKind::Error) {
      result.end = RunEnd::Fault;
      return result;
    }
  }
  result.end = RunEnd::StepLimit;
  return result;
}

}  // namespace batch
