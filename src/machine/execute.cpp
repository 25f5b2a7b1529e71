#include "machine/execute.h"

#include <bit>

namespace machine {
namespace {

// Inside the processor an outcome travels packed in one integer, laid out as
// Outcome is: a small struct returned from many paths is assembled byte by
// byte on the stack, and reading it back stalls every instruction.
using Packed = uint32_t;
static_assert(sizeof(Outcome) == sizeof(Packed));
static_assert(std::endian::native == std::endian::little, "the kind is the low byte");

constexpr Packed Pack(OutcomeKind kind, Fault fault = Fault::None, int operandCell = 0) {
  return static_cast<Packed>(kind) | static_cast<Packed>(fault) << 8 |
         static_cast<Packed>(operandCell & 0xFF) << 16;
}

constexpr Packed kContinue = Pack(OutcomeKind::Continue);

Outcome Unpack(Packed p) {
  return std::bit_cast<Outcome>(p);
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
[[gnu::always_inline]] inline Fault Arithmetic(int code, int64_t x, int64_t y, int64_t& r) {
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

// One instruction: the checks and displays in their order. The displays are
// recorded only when the panel is observed. The whole instruction is one
// function: the steps are inlined into Execute.
template <bool kObserved>
class Processor {
 public:
  Processor(MachineState& m, ExecutionIo& io, PanelChanges* changes)
      : m_(m), reg_(m.registers), io_(io), changes_(changes) {}

  Packed Execute();

 private:
  void Show(Register r);
  void Blank(Register r);
  void ShowW();
  void BlankOperandsAndResult();
  [[gnu::always_inline]] inline bool LoadOperand(int cell, Register r, int64_t& value);
  [[gnu::always_inline]] inline Packed StoreResult(int64_t r);
  void StoreIntoIndicator();
  [[gnu::always_inline]] inline Packed Transfer();
  [[gnu::always_inline]] inline Packed Calculate();
  [[gnu::always_inline]] inline Packed Control();

  MachineState& m_;
  Registers& reg_;
  ExecutionIo& io_;
  PanelChanges* changes_;
};

template <bool kObserved>
void Processor<kObserved>::Show(Register r) {
  if constexpr (kObserved) {
    changes_->registers[static_cast<int>(r)] = PanelChanges::Change::Shown;
    changes_->words[static_cast<int>(r)] = reg_.work;
  }
}

template <bool kObserved>
void Processor<kObserved>::Blank(Register r) {
  if constexpr (kObserved) changes_->registers[static_cast<int>(r)] = PanelChanges::Change::Blank;
}

template <bool kObserved>
void Processor<kObserved>::ShowW() {
  if constexpr (kObserved) changes_->wShown = true;
}

template <bool kObserved>
void Processor<kObserved>::BlankOperandsAndResult() {
  Blank(Register::Operand1);
  Blank(Register::Operand2);
  Blank(Register::Result);
}

// Loads an operand into work and shows it; false when the cell is undefined.
template <bool kObserved>
bool Processor<kObserved>::LoadOperand(int cell, Register r, int64_t& value) {
  Load(m_, cell);
  if (!reg_.work.IsDefined()) return false;
  value = ValueOfCell(reg_.work);
  Show(r);
  return true;
}

// The result r goes through work into cell a3; w follows its sign.
template <bool kObserved>
Packed Processor<kObserved>::StoreResult(int64_t r) {
  reg_.w = r > 0 ? 1 : 0;
  CellOfValue(static_cast<int32_t>(r), reg_.work);
  Show(Register::Result);
  ShowW();
  if (reg_.a3 == kIndicatorCell) {
    StoreIntoIndicator();
  } else {
    Store(m_, reg_.a3);
  }
  ++reg_.pc;
  return kContinue;
}

// The indicator shows what is stored into it; after a transfer the user reads it.
template <bool kObserved>
void Processor<kObserved>::StoreIntoIndicator() {
  if constexpr (kObserved) {
    changes_->indicatorCellBefore = m_.memory[kIndicatorCell - 1];
    changes_->indicatorShown = true;
    changes_->indicator = reg_.work;
  }
  Store(m_, kIndicatorCell);
  if (reg_.kop == kop::Transfer) io_.PauseToReadIndicator();
}

template <bool kObserved>
Packed Processor<kObserved>::Transfer() {
  if (reg_.a1 == kIndicatorCell) {
    BlankOperandsAndResult();
    io_.ReadNumber(m_.memory[kIndicatorCell - 1]);
  }
  int64_t value = 0;
  if (!LoadOperand(reg_.a1, Register::Operand1, value)) {
    return Failed(Fault::UndefinedOperand, reg_.a1);
  }
  Blank(Register::Operand2);
  return StoreResult(value);
}

template <bool kObserved>
Packed Processor<kObserved>::Calculate() {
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
template <bool kObserved>
Packed Processor<kObserved>::Control() {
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

template <bool kObserved>
Packed Processor<kObserved>::Execute() {
  if (reg_.pc < 0 || reg_.pc >= kCells) return Failed(Fault::UndefinedCommand);
  Load(m_, reg_.pc + 1);
  if (!reg_.work.IsDefined()) return Failed(Fault::UndefinedCommand);
  Decode(reg_);
  Show(Register::Command);
  ShowW();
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

Outcome ExecuteInstruction(MachineState& m, ExecutionIo& io, PanelChanges* changes) {
  if (changes != nullptr) return Unpack(Processor<true>(m, io, changes).Execute());
  return Unpack(Processor<false>(m, io, nullptr).Execute());
}

}  // namespace machine
