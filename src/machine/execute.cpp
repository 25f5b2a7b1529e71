// SPDX-License-Identifier: MIT
#include "machine/execute.h"

#include <bit>

#include "machine/predecoded_core.h"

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

// The compilers' own bit cast: the page build's library (emscripten 3.1.6)
// has no std::bit_cast yet.
Outcome Unpack(Packed p) {
  return __builtin_bit_cast(Outcome, p);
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
// function (its steps are inlined), and it works on its own copies of the
// working register, the decoded fields, the counter and w: reading them back
// from the registers after a store to memory would wait for the store. The
// counter and w are written through (the services see them); the rest
// reaches the registers at the end.
template <bool kObserved>
class Processor {
 public:
  // pc and w as the registers hold them; a stretch keeps them in locals.
  // Changes are recorded in `changes`, a copy that a stretch keeps of the
  // observer's record (it can stay in registers), and handed to `observer`
  // around the services.
  Processor(core::MachineState& m, ExecutionIo& io, PanelChanges* changes, PanelChanges* observer,
            int pc, int w)
      : m_(m),
        io_(io),
        changes_(changes),
        observer_(observer),
        pc_(pc),
        w_(w),
        work_(m.registers.work) {}

  [[gnu::always_inline]] inline Packed Execute();
  bool Served() const { return served_; }  // a number was read or the indicator read
  void StoreRegisters();
  int Pc() const { return pc_; }
  int W() const { return w_; }

 private:
  [[gnu::always_inline]] inline void Take(const core::Cell& cell);
  [[gnu::always_inline]] inline void Decode();
  [[gnu::always_inline]] inline void Show(Register r);
  [[gnu::always_inline]] inline void Blank(Register r);
  [[gnu::always_inline]] inline void ShowW();
  [[gnu::always_inline]] inline void BlankOperandsAndResult();
  [[gnu::always_inline]] inline bool LoadOperand(int cell, Register r, int64_t& value);
  [[gnu::always_inline]] inline Packed StoreResult(int64_t r);
  void StoreIntoIndicator();  // rare: a call of its own
  [[gnu::always_inline]] inline Packed Transfer();
  [[gnu::always_inline]] inline Packed Calculate();
  [[gnu::always_inline]] inline Packed Control();
  [[gnu::always_inline]] inline void Next(int pc);
  template <class Service>
  void Serve(Service service);

  core::MachineState& m_;
  ExecutionIo& io_;
  PanelChanges* changes_;
  PanelChanges* observer_;
  int pc_;
  int w_;
  core::Cell work_;
  int kop_ = 0, a1_ = 1, a2_ = 1, a3_ = 1;
  bool served_ = false;
  bool decoded_ = false;
};

template <bool kObserved>
void Processor<kObserved>::Take(const core::Cell& cell) {
  work_ = cell;
}

template <bool kObserved>
void Processor<kObserved>::Decode() {
  uint32_t word = work_.word;
  kop_ = static_cast<int>(word >> 24);
  a1_ = core::CellOfAddress(static_cast<int>(word >> 16 & 0xFF));
  a2_ = core::CellOfAddress(static_cast<int>(word >> 8 & 0xFF));
  a3_ = core::CellOfAddress(static_cast<int>(word & 0xFF));
  decoded_ = true;
}

// The working register and the decoded fields reach the registers once,
// after the instruction or the stretch: nothing looks at them in between,
// and writing them every time costs more than the decoding.
template <bool kObserved>
void Processor<kObserved>::StoreRegisters() {
  core::Registers& r = m_.registers;
  r.work = work_;
  if (!decoded_) return;  // an undefined command leaves the fields as they were
  r.kop = kop_;
  r.a1 = a1_;
  r.a2 = a2_;
  r.a3 = a3_;
}

template <bool kObserved>
void Processor<kObserved>::Next(int pc) {
  pc_ = pc;
  m_.registers.pc = pc;
}

// The observer sees the changes so far during a service, and may paint and
// clear them.
template <bool kObserved>
template <class Service>
void Processor<kObserved>::Serve(Service service) {
  served_ = true;
  if constexpr (kObserved) *observer_ = *changes_;
  service();
  if constexpr (kObserved) *changes_ = *observer_;
}

template <bool kObserved>
void Processor<kObserved>::Show(Register r) {
  if constexpr (kObserved) {
    changes_->registers[static_cast<int>(r)] = PanelChanges::Change::Shown;
    changes_->words[static_cast<int>(r)] = work_;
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
  Take(m_.memory[cell - 1]);
  if (!work_.IsDefined()) return false;
  value = core::ValueOfCell(work_);
  Show(r);
  return true;
}

// The result r goes through work into cell a3; w follows its sign.
template <bool kObserved>
Packed Processor<kObserved>::StoreResult(int64_t r) {
  w_ = r > 0 ? 1 : 0;
  m_.registers.w = w_;
  core::Cell result;
  core::CellOfValue(static_cast<int32_t>(r), result);
  Take(result);
  Show(Register::Result);
  ShowW();
  if (a3_ == core::kIndicatorCell) {
    StoreIntoIndicator();
  } else {
    m_.memory[a3_ - 1] = work_;
  }
  Next(pc_ + 1);
  return kContinue;
}

// The indicator shows what is stored into it; after a transfer the user reads it.
template <bool kObserved>
void Processor<kObserved>::StoreIntoIndicator() {
  if constexpr (kObserved) {
    changes_->indicatorCellBefore = m_.memory[core::kIndicatorCell - 1];
    changes_->indicatorShown = true;
    changes_->indicator = work_;
  }
  m_.memory[core::kIndicatorCell - 1] = work_;
  if (kop_ == kop::Transfer) Serve([&] { io_.PauseToReadIndicator(); });
}

template <bool kObserved>
Packed Processor<kObserved>::Transfer() {
  if (a1_ == core::kIndicatorCell) {
    BlankOperandsAndResult();
    bool read = false;
    Serve([&] { read = io_.ReadNumber(m_.memory[core::kIndicatorCell - 1]); });
    if (!read) return Pack(OutcomeKind::Abandoned);
  }
  int64_t value = 0;
  if (!LoadOperand(a1_, Register::Operand1, value)) return Failed(Fault::UndefinedOperand, a1_);
  Blank(Register::Operand2);
  return StoreResult(value);
}

template <bool kObserved>
Packed Processor<kObserved>::Calculate() {
  int64_t x = 0, y = 0, r = 0;
  if (!LoadOperand(a1_, Register::Operand1, x)) return Failed(Fault::UndefinedOperand, a1_);
  if (!LoadOperand(a2_, Register::Operand2, y)) return Failed(Fault::UndefinedOperand, a2_);
  Fault fault = Arithmetic(kop_, x, y, r);
  if (fault != Fault::None) return Failed(fault);
  return StoreResult(r);
}

// 0A, 0B, 77 and FF use no operands.
template <bool kObserved>
Packed Processor<kObserved>::Control() {
  BlankOperandsAndResult();
  switch (kop_) {
    case kop::Stop:
      return Pack(OutcomeKind::Stop);
    case kop::JumpIfPositive:
      Next(w_ == 1 ? a3_ - 1 : pc_ + 1);
      break;
    case kop::Jump:
      Next(a3_ - 1);
      break;
    default:  // kop::Nop
      Next(pc_ + 1);
  }
  return kContinue;
}

template <bool kObserved>
Packed Processor<kObserved>::Execute() {
  if (pc_ < 0 || pc_ >= core::kCells) return Failed(Fault::UndefinedCommand);
  Take(m_.memory[pc_]);
  if (!work_.IsDefined()) return Failed(Fault::UndefinedCommand);
  Decode();
  Show(Register::Command);
  ShowW();
  switch (kop_) {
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

// The counters live in locals: the services may be called, so fields of the
// result would be written back to memory after every instruction.
Stretch RunObserved(core::MachineState& m, ExecutionIo& io, const StretchLimits& limits,
                    PanelChanges* changes) {
  Packed outcome = kContinue;
  uint64_t executed = 0;
  int lastCell = m.registers.pc + 1;
  int pc = m.registers.pc, w = m.registers.w;
  PanelChanges record = *changes;
  for (;;) {
    if (limits.endBeforeService && pc >= 0 && pc < core::kCells && CallsService(m.memory[pc])) {
      break;
    }
    lastCell = pc + 1;
    Processor<true> processor(m, io, &record, changes, pc, w);
    outcome = processor.Execute();
    pc = processor.Pc();
    w = processor.W();
    ++executed;
    processor.StoreRegisters();
    bool last = outcome != kContinue || processor.Served() || executed >= limits.count ||
                pc + 1 < limits.firstCell || pc + 1 > limits.lastCell;
    if (last) break;
  }
  *changes = record;
  return Stretch{Unpack(outcome), executed, lastCell};
}

}  // namespace

SingleStep ExecuteSingle(core::MachineState& m, ExecutionIo& io) {
  Processor<false> processor(m, io, nullptr, nullptr, m.registers.pc, m.registers.w);
  Packed outcome = processor.Execute();
  processor.StoreRegisters();
  return SingleStep{Unpack(outcome), processor.Served()};
}

// The pre-decoded core is called from two places and stays a function of
// its own in the page build, where it is left out of the code that can
// suspend (src/web/CMakeLists.txt).
Outcome ExecuteInstruction(core::MachineState& m, ExecutionIo& io, PanelChanges* changes) {
  StretchLimits one{1};
  if (changes != nullptr) return RunObserved(m, io, one, changes).outcome;
  return ExecutePredecoded(m, io, one).outcome;
}

Stretch ExecuteStretch(core::MachineState& m, ExecutionIo& io, const StretchLimits& limits,
                       PanelChanges* changes) {
  if (changes != nullptr) return RunObserved(m, io, limits, changes);
  return ExecutePredecoded(m, io, limits);
}

}  // namespace machine
