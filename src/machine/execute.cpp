#include "machine/execute.h"

namespace machine {
namespace {

// Inside the processor an outcome travels packed in one integer: a small
// struct returned from many paths is assembled on the stack, and reading it
// back stalls every instruction.
using Packed = uint32_t;

constexpr Packed Pack(OutcomeKind kind, Fault fault = Fault::None, int operandCell = 0) {
  return static_cast<Packed>(kind) | static_cast<Packed>(fault) << 8 |
         static_cast<Packed>(operandCell & 0xFF) << 16;
}

constexpr Packed kContinue = Pack(OutcomeKind::Continue);

Outcome Unpack(Packed p) {
  return Outcome{static_cast<OutcomeKind>(p & 0xFF), static_cast<Fault>(p >> 8 & 0xFF),
                 static_cast<uint8_t>(p >> 16 & 0xFF)};
}

Packed Failed(Fault fault, int operandCell = 0) {
  return Pack(OutcomeKind::Error, fault, operandCell);
}

bool InRange(int64_t r) {
  return r >= kLowestResult && r <= kHighestResult;
}

// The arithmetic of 01..05 on exact 64-bit operands. Every quotient fits
// except -2147483648 div -1: that quotient is 0 - x, refused as the machine
// refuses the subtraction 0 - 80000000. Its remainder, 0, is exact.
Fault Arithmetic(int code, int64_t x, int64_t y, int64_t& r) {
  switch (code) {
    case kop::Add:
      r = x + y;
      return InRange(r) ? Fault::None : Fault::AddOverflow;
    case kop::Subtract:
      r = x - y;
      return InRange(r) ? Fault::None : Fault::SubtractOverflow;
    case kop::Multiply:
      r = x * y;
      return InRange(r) ? Fault::None : Fault::MultiplyOverflow;
    case kop::Divide:
      if (y == 0) return Fault::DivisionByZero;
      r = x / y;
      return r <= INT32_MAX ? Fault::None : Fault::SubtractOverflow;
    default:  // kop::Remainder
      if (y == 0) return Fault::DivisionByZero;
      r = x - (x / y) * y;
      return Fault::None;
  }
}

// One instruction: the checks and displays in their order.
class Processor {
 public:
  Processor(MachineState& m, ExecutionIo& io) : m_(m), reg_(m.registers), io_(io) {}

  Packed Execute();
  void Flush();

 private:
  void Show(Register r);
  void Blank(Register r);
  void BlankOperandsAndResult();
  bool LoadOperand(int cell, Register r, int64_t& value);
  Packed StoreResult(int64_t r);
  Packed Transfer();
  Packed Calculate();
  Packed Control();

  MachineState& m_;
  Registers& reg_;
  ExecutionIo& io_;
  PanelChanges changes_;
  bool pending_ = false;  // changes not yet handed over
};

// Hands over the changes not yet shown.
void Processor::Flush() {
  if (!pending_) return;
  io_.ShowChanges(changes_, reg_.w);
  changes_.registers = {};
  changes_.wShown = changes_.indicatorShown = false;
  pending_ = false;
}

void Processor::Show(Register r) {
  changes_.registers[static_cast<int>(r)] = PanelChanges::Change::Shown;
  changes_.words[static_cast<int>(r)] = reg_.work;
  pending_ = true;
}

void Processor::Blank(Register r) {
  changes_.registers[static_cast<int>(r)] = PanelChanges::Change::Blank;
  pending_ = true;
}

void Processor::BlankOperandsAndResult() {
  Blank(Register::Operand1);
  Blank(Register::Operand2);
  Blank(Register::Result);
}

// Loads an operand into work and shows it; false when the cell is undefined.
// The value is read from the cell itself, which work has just copied.
bool Processor::LoadOperand(int cell, Register r, int64_t& value) {
  const Cell& source = m_.memory[cell - 1];
  Load(m_, cell);
  if (!source.IsDefined()) return false;
  value = ValueOfCell(source);
  Show(r);
  return true;
}

// The result r goes through work into cell a3; w follows its sign. The cell
// is written from r like work, not copied back out of it.
Packed Processor::StoreResult(int64_t r) {
  reg_.w = r > 0 ? 1 : 0;
  CellOfValue(static_cast<int32_t>(r), reg_.work);
  Show(Register::Result);
  changes_.wShown = true;
  CellOfValue(static_cast<int32_t>(r), m_.memory[reg_.a3 - 1]);
  if (reg_.a3 == kIndicatorCell) {
    changes_.indicatorShown = true;
    if (reg_.kop == kop::Transfer) {
      Flush();
      io_.PauseToReadIndicator();
    }
  }
  ++reg_.pc;
  return kContinue;
}

Packed Processor::Transfer() {
  if (reg_.a1 == kIndicatorCell) {
    BlankOperandsAndResult();
    Flush();
    if (!io_.ReadNumber(m_.memory[kIndicatorCell - 1])) return Pack(OutcomeKind::Abandoned);
  }
  int64_t value = 0;
  if (!LoadOperand(reg_.a1, Register::Operand1, value)) {
    return Failed(Fault::UndefinedOperand, reg_.a1);
  }
  Blank(Register::Operand2);
  return StoreResult(value);
}

Packed Processor::Calculate() {
  int64_t x = 0, y = 0, r = 0;
  if (!LoadOperand(reg_.a1, Register::Operand1, x)) {
    return Failed(Fault::UndefinedOperand, reg_.a1);
  }
  if (!LoadOperand(reg_.a2, Register::Operand2, y)) {
    return Failed(Fault::UndefinedOperand, reg_.a2);
  }
  Fault fault = Arithmetic(reg_.kop, x, y, r);
  if (fault != Fault::None) return Failed(fault);
  return StoreResult(r);
}

// 0A, 0B, 77 and FF use no operands.
Packed Processor::Control() {
  BlankOperandsAndResult();
  switch (reg_.kop) {
    case kop::Stop:
      return Pack(OutcomeKind::Stop);
    case kop::JumpIfPositive:
      reg_.pc = reg_.w == 1 ? reg_.a3 - 1 : reg_.pc + 1;
      break;
    case kop::Jump:
      reg_.pc = reg_.a3 - 1;
      break;
    default:  // kop::Nop
      ++reg_.pc;
  }
  return kContinue;
}

// The instruction is decoded from its cell, which work has just copied.
Packed Processor::Execute() {
  if (reg_.pc < 0 || reg_.pc >= kCells) return Failed(Fault::UndefinedCommand);
  const Cell& instruction = m_.memory[reg_.pc];
  Load(m_, reg_.pc + 1);
  if (!instruction.IsDefined()) return Failed(Fault::UndefinedCommand);
  DecodeWord(WordOfCell(instruction), reg_);
  Show(Register::Command);
  changes_.wShown = true;
  switch (reg_.kop) {
    case kop::Transfer:
      return Transfer();
    case kop::Add:
    case kop::Subtract:
    case kop::Multiply:
    case kop::Divide:
    case kop::Remainder:
      return Calculate();
    case kop::JumpIfPositive:
    case kop::Jump:
    case kop::Stop:
    case kop::Nop:
      return Control();
    default:
      return Failed(Fault::InvalidCode);
  }
}

}  // namespace

Outcome ExecuteInstruction(MachineState& m, ExecutionIo& io) {
  Processor processor(m, io);
  Packed outcome = processor.Execute();
  processor.Flush();
  return Unpack(outcome);
}

}  // namespace machine
