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

void BlankOperandsAndResult(ExecutionIo& io) {
  io.BlankRegister(Register::Operand1);
  io.BlankRegister(Register::Operand2);
  io.BlankRegister(Register::Result);
}

bool InRange(int64_t r) {
  return r >= kLowestResult && r <= kHighestResult;
}

// Loads an operand into work and shows it; false when the cell is undefined.
// The value is read from the cell itself, which work has just copied.
bool LoadOperand(MachineState& m, ExecutionIo& io, int cell, Register reg, int64_t& value) {
  const Cell& source = m.memory[cell - 1];
  Load(m, cell);
  if (!source.IsDefined()) return false;
  value = ValueOfCell(source);
  io.ShowRegister(reg, m.registers.work);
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

// The result r goes through work into cell a3; w follows its sign. The cell
// is written from r like work, not copied back out of it.
Packed StoreResult(MachineState& m, ExecutionIo& io, int64_t r) {
  Registers& reg = m.registers;
  reg.w = r > 0 ? 1 : 0;
  CellOfValue(static_cast<int32_t>(r), reg.work);
  io.ShowRegister(Register::Result, reg.work);
  io.ShowW(reg.w);
  CellOfValue(static_cast<int32_t>(r), m.memory[reg.a3 - 1]);
  if (reg.a3 == kIndicatorCell) {
    io.ShowIndicator(reg.work);
    if (reg.kop == kop::Transfer) io.PauseToReadIndicator();
  }
  ++reg.pc;
  return kContinue;
}

Packed Transfer(MachineState& m, ExecutionIo& io) {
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

Packed Calculate(MachineState& m, ExecutionIo& io) {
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
Packed Control(Registers& reg, ExecutionIo& io) {
  BlankOperandsAndResult(io);
  switch (reg.kop) {
    case kop::Stop:
      return Pack(OutcomeKind::Stop);
    case kop::JumpIfPositive:
      reg.pc = reg.w == 1 ? reg.a3 - 1 : reg.pc + 1;
      break;
    case kop::Jump:
      reg.pc = reg.a3 - 1;
      break;
    default:  // kop::Nop
      ++reg.pc;
  }
  return kContinue;
}

// The instruction is decoded from its cell, which work has just copied.
Packed Execute(MachineState& m, ExecutionIo& io) {
  Registers& reg = m.registers;
  if (reg.pc < 0 || reg.pc >= kCells) return Failed(Fault::UndefinedCommand);
  const Cell& instruction = m.memory[reg.pc];
  Load(m, reg.pc + 1);
  if (!instruction.IsDefined()) return Failed(Fault::UndefinedCommand);
  DecodeWord(WordOfCell(instruction), reg);
  const int code = reg.kop;  // kept in a register across the calls below
  io.ShowRegister(Register::Command, reg.work);
  io.ShowW(reg.w);
  switch (code) {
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

}  // namespace

Outcome ExecuteInstruction(MachineState& m, ExecutionIo& io) {
  return Unpack(Execute(m, io));
}

}  // namespace machine
