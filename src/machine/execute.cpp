#include "machine/execute.h"

namespace machine {
namespace {

Outcome Failed(Fault fault, int operandCell = 0) {
  return Outcome{OutcomeKind::Error, fault, operandCell};
}

void BlankOperandsAndResult(ExecutionIo& io) {
  io.BlankRegister(Register::Operand1);
  io.BlankRegister(Register::Operand2);
  io.BlankRegister(Register::Result);
}

bool InRange(int64_t r) {
  return r >= kLowestResult && r <= kHighestResult;
}

// Loads an operand into work and shows it; false when the cell is undefined.
bool LoadOperand(MachineState& m, ExecutionIo& io, int cell, Register reg, int64_t& value) {
  Load(m, cell);
  if (!m.registers.work.IsDefined()) return false;
  io.ShowRegister(reg, m.registers.work);
  value = ValueOfCell(m.registers.work);
  return true;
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

// The result r goes through work into cell a3; w follows its sign.
Outcome StoreResult(MachineState& m, ExecutionIo& io, int64_t r) {
  Registers& reg = m.registers;
  reg.w = r > 0 ? 1 : 0;
  CellOfValue(static_cast<int32_t>(r), reg.work);
  io.ShowRegister(Register::Result, reg.work);
  io.ShowW(reg.w);
  Store(m, reg.a3);
  if (reg.a3 == kIndicatorCell) {
    io.ShowIndicator(reg.work);
    if (reg.kop == kop::Transfer) io.PauseToReadIndicator();
  }
  ++reg.pc;
  return Outcome{};
}

Outcome Transfer(MachineState& m, ExecutionIo& io) {
  Registers& reg = m.registers;
  if (reg.a1 == kIndicatorCell) {
    BlankOperandsAndResult(io);
    io.ReadNumber(m.memory[kIndicatorCell - 1]);
  }
  int64_t value = 0;
  if (!LoadOperand(m, io, reg.a1, Register::Operand1, value)) {
    return Failed(Fault::UndefinedOperand, reg.a1);
  }
  io.BlankRegister(Register::Operand2);
  return StoreResult(m, io, value);
}

Outcome Calculate(MachineState& m, ExecutionIo& io) {
  Registers& reg = m.registers;
  int64_t x = 0, y = 0, r = 0;
  if (!LoadOperand(m, io, reg.a1, Register::Operand1, x)) {
    return Failed(Fault::UndefinedOperand, reg.a1);
  }
  if (!LoadOperand(m, io, reg.a2, Register::Operand2, y)) {
    return Failed(Fault::UndefinedOperand, reg.a2);
  }
  Fault fault = Arithmetic(reg.kop, x, y, r);
  if (fault != Fault::None) return Failed(fault);
  return StoreResult(m, io, r);
}

// 0A, 0B, 77 and FF use no operands.
Outcome Control(Registers& reg, ExecutionIo& io) {
  BlankOperandsAndResult(io);
  switch (reg.kop) {
    case kop::Stop:
      return Outcome{OutcomeKind::Stop};
    case kop::JumpIfPositive:
      reg.pc = reg.w == 1 ? reg.a3 - 1 : reg.pc + 1;
      break;
    case kop::Jump:
      reg.pc = reg.a3 - 1;
      break;
    default:  // kop::Nop
      ++reg.pc;
  }
  return Outcome{};
}

}  // namespace

Outcome ExecuteInstruction(MachineState& m, ExecutionIo& io) {
  Registers& reg = m.registers;
  if (reg.pc < 0 || reg.pc >= kCells) return Failed(Fault::UndefinedCommand);
  Load(m, reg.pc + 1);
  if (!reg.work.IsDefined()) return Failed(Fault::UndefinedCommand);
  Decode(reg);
  io.ShowRegister(Register::Command, reg.work);
  io.ShowW(reg.w);
  switch (reg.kop) {
    case kop::Transfer:
      return Transfer(m, io);
    case kop::Add:
    case kop::Subtract:
    case kop::Multiply:
    case kop::Divide:
    case kop::Remainder:
      return Calculate(m, io);
    case kop::JumpIfPositive:
    case kop::Jump:
    case kop::Stop:
    case kop::Nop:
      return Control(reg, io);
    default:
      return Failed(Fault::InvalidCode);
  }
}

}  // namespace machine
