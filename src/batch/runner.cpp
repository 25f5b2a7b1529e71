#include "batch/runner.h"

#include "batch/trace_line.h"
#include "platform/cp866.h"

namespace batch {
namespace {

using machine::PanelChanges;

// The indicator's services without a screen, and what one instruction showed.
class BatchIo : public machine::ExecutionIo {
 public:
  BatchIo(machine::MachineState& m, NumberInput& input, std::ostream& out, bool trace)
      : m_(m), input_(input), out_(out), trace_(trace) {}

  void StartInstruction() {
    if (trace_) registers_ = {};
    printed_ = false;
  }

  void ShowChanges(const PanelChanges& changes, int) override {
    if (!trace_) return;
    for (size_t k = 0; k < changes.registers.size(); ++k) {
      if (changes.registers[k] == PanelChanges::Change::Kept) continue;
      registers_.shown[k] = changes.registers[k] == PanelChanges::Change::Shown;
      registers_.words[k] = changes.words[k];
    }
  }

  // The number comes back defined in any case; the run ends after the
  // instruction when the input had none.
  bool ReadNumber(machine::Cell& indicator) override {
    out_.flush();  // what was printed comes before the wait for a typed number
    int32_t value = 0;
    status_ = input_.Next(value);
    machine::CellOfValue(status_ == InputStatus::Read ? value : 0, indicator);
    return true;
  }

  void PauseToReadIndicator() override {
    printed_ = true;
    shownValue_ = machine::ValueOfCell(m_.memory[machine::kIndicatorCell - 1]);
  }

  InputStatus Status() const { return status_; }
  const ShownRegisters& Registers() const { return registers_; }

  // The number of an OUTPUT, after the trace line of its instruction.
  void PrintOutput() {
    if (printed_) out_ << shownValue_ << '\n';
  }

 private:
  machine::MachineState& m_;
  NumberInput& input_;
  std::ostream& out_;
  bool trace_;
  ShownRegisters registers_;
  InputStatus status_ = InputStatus::Read;
  bool printed_ = false;
  int32_t shownValue_ = 0;
};

RunEnd EndOfInput(InputStatus status) {
  return status == InputStatus::Ended ? RunEnd::InputEnded : RunEnd::NotANumber;
}

}  // namespace

RunResult RunMachine(machine::MachineState& m, NumberInput& input, std::ostream& out,
                     RunLimits limits) {
  BatchIo io(m, input, out, limits.trace);
  m.registers.pc = 0;
  m.registers.w = 0;
  RunResult result;
  while (limits.maxSteps == 0 || result.steps < limits.maxSteps) {
    result.cell = m.registers.pc + 1;
    io.StartInstruction();
    result.outcome = machine::ExecuteInstruction(m, io);
    if (io.Status() != InputStatus::Read) {
      result.end = EndOfInput(io.Status());
      result.word = input.Word();
      return result;
    }
    ++result.steps;
    if (limits.trace) {
      out << platform::Utf8(TraceLine(result.cell, io.Registers(), m.registers.w)) << '\n';
    }
    io.PrintOutput();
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
