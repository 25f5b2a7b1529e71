// SPDX-License-Identifier: MIT
#include "grade/case_run.h"

namespace grade {
namespace {

// The indicator's services for a case: numbers from the case's input, the
// printed numbers into the run's list.
class CaseIo : public machine::ExecutionIo {
 public:
  CaseIo(const core::MachineState& m, const std::vector<int32_t>& input, CaseRun& run)
      : m_(m), input_(input), run_(run) {}

  // The number comes back defined in any case; the run ends after the
  // instruction when the input had none.
  bool ReadNumber(core::Cell& indicator) override {
    inputEnded_ = next_ == input_.size();
    core::CellOfValue(inputEnded_ ? 0 : input_[next_++], indicator);
    return true;
  }

  void PauseToReadIndicator() override {
    run_.outputs.push_back(core::ValueOfCell(m_.memory[core::kIndicatorCell - 1]));
  }

  bool InputEnded() const { return inputEnded_; }

 private:
  const core::MachineState& m_;
  const std::vector<int32_t>& input_;
  CaseRun& run_;
  size_t next_ = 0;
  bool inputEnded_ = false;
};

}  // namespace

CaseRun RunCase(core::MachineState machine, const std::vector<int32_t>& input, CaseLimits limits) {
  CaseRun run;
  CaseIo io(machine, input, run);
  machine.registers.pc = 0;
  machine.registers.w = 0;
  // A stretch ends at every number read or printed, so each is looked at.
  for (uint64_t steps = 0; steps < limits.maxSteps;) {
    machine::StretchLimits stretchLimits;
    stretchLimits.count = limits.maxSteps - steps;
    machine::Stretch stretch = machine::ExecuteStretch(machine, io, stretchLimits);
    steps += stretch.executed;
    run.outcome = stretch.outcome;
    run.cell = stretch.lastCell;
    if (io.InputEnded()) {
      run.end = CaseEnd::InputRanOut;
      return run;
    }
    if (run.outputs.size() > limits.maxOutputs) {
      run.outputs.resize(limits.maxOutputs);
      run.end = CaseEnd::TooManyOutputs;
      return run;
    }
    if (run.outcome.kind == machine::OutcomeKind::Stop) return run;
    if (run.outcome.kind == machine::OutcomeKind::Error) {
      run.end = CaseEnd::Fault;
      return run;
    }
  }
  run.end = CaseEnd::StepsRanOut;
  return run;
}

}  // namespace grade
