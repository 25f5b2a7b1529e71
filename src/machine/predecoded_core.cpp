// SPDX-License-Identifier: MIT
#include "machine/predecoded_core.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#if defined(__EMSCRIPTEN__)
#include "machine/translated_code.h"
#endif

// Direct threading by the address of each form's code where the compiler has
// it; the page build dispatches through a switch on the same forms, as does
// a build of the tests with RUDORO_SWITCH_DISPATCH.
#if defined(__GNUC__) && !defined(__EMSCRIPTEN__) && !defined(RUDORO_SWITCH_DISPATCH)
#define RUDORO_THREADED 1
#else
#define RUDORO_THREADED 0
#endif

namespace machine {
namespace {

// The executable forms. An arithmetic or a transfer followed by a jump (0A,
// 0B) in the next cell may run fused with it, as one form; fused with a 0A
// back to itself, it loops in place. Two transfers in a row run as one form
// too. Where the forms are dispatched by a switch, which costs more than a
// threaded jump, one followed by a 0A and a 0B (the test of a loop or a
// branch) runs fused with both; threaded, these forms only made the code
// around them slower.
enum Form : uint8_t {
  kDecode,  // not decoded yet, or written since
  kTransfer,
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kRemainder,
  kJumpIfPositive,
  kJump,
  kStop,
  kNop,
  kUndefined,
  kInvalid,
  kSingle,  // by the plain processor: services and results into FC
  kTransferThenIf,
  kAddThenIf,
  kSubtractThenIf,
  kMultiplyThenIf,
  kDivideThenIf,
  kRemainderThenIf,
  kTransferThenGo,
  kAddThenGo,
  kSubtractThenGo,
  kMultiplyThenGo,
  kDivideThenGo,
  kRemainderThenGo,
  kTransferLoop,
  kAddLoop,
  kSubtractLoop,
  kMultiplyLoop,
  kDivideLoop,
  kRemainderLoop,
  kTransferThenTransfer,
  kTransferThenIfElse,  // the switch's forms only from here
  kAddThenIfElse,
  kSubtractThenIfElse,
  kMultiplyThenIfElse,
  kDivideThenIfElse,
  kRemainderThenIfElse,
  kForms
};

constexpr int kFusedIf = kTransferThenIf - kTransfer;
constexpr int kFusedGo = kTransferThenGo - kTransfer;
constexpr int kFusedLoop = kTransferLoop - kTransfer;
constexpr int kFusedIfElse = kTransferThenIfElse - kTransfer;

constexpr int kIndicator = core::kIndicatorCell - 1;  // FC as an index

#if RUDORO_THREADED
using Handler = const void*;
#else
using Handler = uint8_t;
#endif

// One cell's form, beside the code that runs it: indices 0..63 of the
// operands and the result, and for fused jumps where they go. Eight bytes,
// so that the counter indexes the forms and the cells at one scale.
struct alignas(8) Slot {
  uint8_t a3, a2, a1;  // in the order of the word's fields from the lowest
  uint8_t target;      // a fused jump's cell index
  uint8_t plain;       // the form without a fused jump
  uint8_t otherwise;   // a fused 0B after the 0A: its cell index
};

// Forms before cell 1: a store into any cell can undo the fusing of the
// cells before it (two, where a test and branch fuses three cells).
constexpr int kSlotsBefore = RUDORO_THREADED ? 1 : 2;
constexpr int kSlotCount = kSlotsBefore + core::kCells + 1;

// The forms of the cells, from kSlotsBefore before cell 1 to one past cell
// 64: what runs when the counter reaches each, its fields, and the
// instruction words they were decoded from.
struct Forms {
  std::array<Handler, kSlotCount> handlers;
  std::array<Slot, kSlotCount> table;
  std::array<uint32_t, core::kCells + 1> words;

  Slot& operator[](std::ptrdiff_t index) { return table[index + kSlotsBefore]; }
  Handler& Code(std::ptrdiff_t index) { return handlers[index + kSlotsBefore]; }
  void Clear(Handler decode) {
    handlers.fill(decode);
    for (Slot& slot : table) slot.plain = kDecode;
  }
};

// A cell in one move: its word in the low half, the flag in the byte above.
uint64_t Bits(const core::Cell& cell) {
  uint64_t bits;
  std::memcpy(&bits, &cell, sizeof bits);
  return bits;
}
constexpr uint64_t kDefinedBits = 0xFFull << 32;
void SetBits(core::Cell& cell, uint32_t word) {
  const uint64_t bits = word | uint64_t{1} << 32;
  std::memcpy(static_cast<void*>(&cell), &bits, sizeof bits);
}
static_assert(sizeof(core::Cell) == 8 && offsetof(core::Cell, defined) == 4);
static_assert(offsetof(Slot, a2) == offsetof(Slot, a3) + 1 &&
              offsetof(Slot, a1) == offsetof(Slot, a3) + 2 &&
              offsetof(Slot, target) == offsetof(Slot, a3) + 3);

int IndexOf(uint32_t word, int shift) {
  return static_cast<int>(word >> shift & 0xFF) >> 2;
}

// The form of each operation code, before the cells it names are looked at.
constexpr std::array<uint8_t, 256> kFormOfCode = [] {
  std::array<uint8_t, 256> forms{};
  forms.fill(kInvalid);
  forms[kop::Transfer] = kTransfer;
  forms[kop::Add] = kAdd;
  forms[kop::Subtract] = kSubtract;
  forms[kop::Multiply] = kMultiply;
  forms[kop::Divide] = kDivide;
  forms[kop::Remainder] = kRemainder;
  forms[kop::JumpIfPositive] = kJumpIfPositive;
  forms[kop::Jump] = kJump;
  forms[kop::Stop] = kStop;
  forms[kop::Nop] = kNop;
  return forms;
}();

bool Stores(Form form) {
  return form >= kTransfer && form <= kRemainder;
}

// The form of a defined or undefined cell, without fusing: an instruction
// that reaches FC runs by the plain processor.
[[gnu::always_inline]] inline Form PlainForm(uint64_t bits) {
  if (!(bits & kDefinedBits)) return kUndefined;
  const uint32_t word = static_cast<uint32_t>(bits);
  const Form form = static_cast<Form>(kFormOfCode[word >> 24]);
  if (!Stores(form)) return form;
  const bool intoIndicator = IndexOf(word, 0) == kIndicator;
  const bool fromIndicator = form == kTransfer && IndexOf(word, 16) == kIndicator;
  return intoIndicator || fromIndicator ? kSingle : form;
}

// The cells a stretch may run in, as indices.
struct Window {
  std::ptrdiff_t first, last;
  bool Holds(std::ptrdiff_t index) const { return index >= first && index <= last; }
};

// A cell's form with the word it was decoded from; `target` is a fused
// jump's, or else the cell of the result again.
[[gnu::always_inline]] inline void SetSlot(Forms& slots, std::ptrdiff_t index, uint32_t word,
                                           Form form, Handler handler, int target) {
  Slot& slot = slots[index];
  slots.words[index] = word;
  // The three addresses' indices and the target in one move.
  const uint32_t fields = (word >> 2 & 0x3F3F3F) | static_cast<uint32_t>(target) << 24;
  std::memcpy(&slot.a3, &fields, sizeof fields);
  slots.Code(index) = handler;
  slot.plain = form;
}
[[gnu::always_inline]] inline void SetPlain(Forms& slots, std::ptrdiff_t index, uint32_t word,
                                            Form form, const Handler* handlers) {
  SetSlot(slots, index, word, form, handlers[form], IndexOf(word, 0));
}

// The form of the cell at `index` (which lies in the window), fused with a
// jump in the next cell when that cell lies in the window too and this
// instruction does not write it; the jump's own form is set as well.
[[gnu::always_inline]] inline void DecodeCell(const core::Memory& memory, std::ptrdiff_t index,
                                              Window window, const Handler* handlers,
                                              Forms& slots) {
  const uint64_t bits = Bits(memory[index]);
  const uint32_t word = static_cast<uint32_t>(bits);
  const Form form = PlainForm(bits);
  const std::ptrdiff_t next = index + 1;
  const int result = IndexOf(word, 0);
  if (!Stores(form) || next > window.last || result == next) {
    SetPlain(slots, index, word, form, handlers);
    return;
  }
  const uint64_t nextBits = Bits(memory[next]);
  const uint32_t nextWord = static_cast<uint32_t>(nextBits);
  const Form after = PlainForm(nextBits);
  if (form == kTransfer && after == kTransfer) {
    SetPlain(slots, next, nextWord, after, handlers);
    SetSlot(slots, index, word, form, handlers[kTransferThenTransfer], result);
    return;
  }
  if (after != kJumpIfPositive && after != kJump) {
    SetPlain(slots, index, word, form, handlers);
    return;
  }
  SetPlain(slots, next, nextWord, after, handlers);
  const int target = IndexOf(nextWord, 0);
  int fused = after == kJump ? kFusedGo : target == index ? kFusedLoop : kFusedIf;
  const std::ptrdiff_t third = next + 1;
  if (!RUDORO_THREADED && fused == kFusedIf && third <= window.last && result != third) {
    const uint64_t thirdBits = Bits(memory[third]);
    if (PlainForm(thirdBits) == kJump) {
      SetPlain(slots, third, static_cast<uint32_t>(thirdBits), kJump, handlers);
      slots[index].otherwise = static_cast<uint8_t>(IndexOf(static_cast<uint32_t>(thirdBits), 0));
      fused = kFusedIfElse;
    }
  }
  SetSlot(slots, index, word, form, handlers[form + fused], target);
}

// A store into a decoded cell: it is decoded again before it next runs,
// and the cells before it are no longer fused with it. A cell never decoded
// needs nothing: a cell before it is fused with it only while it is decoded.
[[gnu::always_inline]] inline void Undecode(Forms& slots, std::ptrdiff_t index,
                                            const Handler* handlers) {
  slots.Code(index) = handlers[kDecode];
  slots[index].plain = kDecode;
  slots.Code(index - 1) = handlers[slots[index - 1].plain];
#if !RUDORO_THREADED
  Slot& twoBefore = slots[index - 2];
  if (Stores(static_cast<Form>(twoBefore.plain)) &&
      slots.Code(index - 2) == handlers[twoBefore.plain + kFusedIfElse]) {
    slots.Code(index - 2) = handlers[twoBefore.plain];
  }
#endif
}

// The registers as the plain processor leaves them after the instruction
// `word`, which ended with `outcome` (an undefined command aside): the
// decoded fields, and in `work` the last word it took.
void FinishRegisters(core::MachineState& m, uint32_t word, Outcome outcome) {
  core::Registers& r = m.registers;
  core::DecodeWord(word, r);
  const core::Cell instruction{word, true};
  const int code = r.kop;
  switch (outcome.fault) {
    case Fault::None:
      r.work = outcome.kind == OutcomeKind::Continue && code <= kop::Remainder ? m.memory[r.a3 - 1]
                                                                               : instruction;
      return;
    case Fault::UndefinedOperand:
      r.work = m.memory[outcome.operandCell - 1];
      return;
    case Fault::InvalidCode:
      r.work = instruction;
      return;
    default:  // an overflow or a zero divisor: the second operand was the last taken
      r.work = m.memory[r.a2 - 1];
  }
}

Outcome Faulty(Fault fault, int operandCell) {
  return Outcome{OutcomeKind::Error, fault, static_cast<uint16_t>(operandCell)};
}

bool InRange(int64_t r) {
  return static_cast<uint64_t>(r - kLowestResult) <=
         static_cast<uint64_t>(kHighestResult - kLowestResult);
}

// Division of two words by the processor's 32-bit divide, which is faster
// than the 64-bit one; only -2147483648 div -1 does not fit it.
int64_t Quotient(int64_t x, int64_t y) {
  if (y == -1) return -x;
  return static_cast<int32_t>(x) / static_cast<int32_t>(y);
}
int64_t Remainder(int64_t x, int64_t y) {
  if (y == -1) return 0;
  return static_cast<int32_t>(x) % static_cast<int32_t>(y);
}

}  // namespace

bool CallsService(const core::Cell& cell) {
  return cell.IsDefined() && cell.word >> 24 == kop::Transfer &&
         (IndexOf(cell.word, 16) == kIndicator || IndexOf(cell.word, 0) == kIndicator);
}

// The forms' code. Each form ends by counting its instruction and going to
// the form of the next; a fault, a stop, the count, the window and a service
// leave the loop for the code after it, which writes pc, w and the registers
// back. The counter and w live in locals meanwhile.
Stretch ExecutePredecoded(core::MachineState& m, ExecutionIo& io, const StretchLimits& limits) {
  Stretch result;
  std::ptrdiff_t pc = m.registers.pc;
  if (pc < 0 || pc > core::kCells) {
    result.outcome = Outcome{OutcomeKind::Error, Fault::UndefinedCommand};
    result.executed = 1;
    result.lastCell = pc + 1;
    return result;
  }
#if RUDORO_THREADED
#define FORM(name) &&form_##name
  static const Handler handlers[kForms] = {FORM(kDecode),
                                           FORM(kTransfer),
                                           FORM(kAdd),
                                           FORM(kSubtract),
                                           FORM(kMultiply),
                                           FORM(kDivide),
                                           FORM(kRemainder),
                                           FORM(kJumpIfPositive),
                                           FORM(kJump),
                                           FORM(kStop),
                                           FORM(kNop),
                                           FORM(kUndefined),
                                           FORM(kInvalid),
                                           FORM(kSingle),
                                           FORM(kTransferThenIf),
                                           FORM(kAddThenIf),
                                           FORM(kSubtractThenIf),
                                           FORM(kMultiplyThenIf),
                                           FORM(kDivideThenIf),
                                           FORM(kRemainderThenIf),
                                           FORM(kTransferThenGo),
                                           FORM(kAddThenGo),
                                           FORM(kSubtractThenGo),
                                           FORM(kMultiplyThenGo),
                                           FORM(kDivideThenGo),
                                           FORM(kRemainderThenGo),
                                           FORM(kTransferLoop),
                                           FORM(kAddLoop),
                                           FORM(kSubtractLoop),
                                           FORM(kMultiplyLoop),
                                           FORM(kDivideLoop),
                                           FORM(kRemainderLoop),
                                           FORM(kTransferThenTransfer)};
#undef FORM
#define CASE(name) form_##name:
#define DISPATCH() goto* slots.Code(pc)
#else
  static constexpr std::array<Handler, kForms> kSwitchForms = [] {
    std::array<Handler, kForms> forms{};
    for (int k = 0; k < kForms; ++k) forms[k] = static_cast<Handler>(k);
    return forms;
  }();
  const Handler* const handlers = kSwitchForms.data();
#define CASE(name) case name:
#define DISPATCH() goto dispatch
#endif
  Forms slots;
  slots.Clear(handlers[kDecode]);
  core::Cell* const memory = m.memory.data();
  const Window window{limits.firstCell - 1, limits.lastCell - 1};
  const uint64_t count = std::max<uint64_t>(limits.count, 1);
  uint64_t remaining = count;
  int w = m.registers.w;
  // The index of the last instruction run here; -1: the registers are up to date.
  std::ptrdiff_t last = -1;
  Outcome outcome;
#if defined(__EMSCRIPTEN__)
  // The page runs what it can translated, and the rest here, from where that
  // stopped, as if it had run here.
  if (remaining > 1 && window.Holds(pc) && pc < core::kCells) {
    const TranslatedRun run =
        RunTranslated(m.memory, static_cast<int>(pc), w, static_cast<int>(window.first),
                      static_cast<int>(window.last), remaining - 1);
    if (run.executed > 0) {
      remaining -= run.executed;
      pc = run.exit.pc;
      w = run.exit.w;
      last = run.exit.last;
      slots.words[last] = memory[last].word;  // translated cells are never written
    }
  }
#endif

// The instruction at pc is done; pc and w hold what follows it.
#define COUNTED()                       \
  if (--remaining == 0) goto countDone; \
  DISPATCH()
#define FAIL(why, cell)          \
  do {                           \
    outcome = Faulty(why, cell); \
    goto faulted;                \
  } while (0)
// The result into cell a3, which is decoded again before it runs.
#define STORE(slot, value)                                                            \
  do {                                                                                \
    w = (value) > 0 ? 1 : 0;                                                          \
    SetBits(memory[slot.a3], static_cast<uint32_t>(value));                           \
    if (slots.Code(slot.a3) != handlers[kDecode]) Undecode(slots, slot.a3, handlers); \
  } while (0)
#define OPERAND(name, index)                                                    \
  const uint64_t name##Bits = Bits(memory[index]);                              \
  if (!(name##Bits & kDefinedBits)) FAIL(Fault::UndefinedOperand, (index) + 1); \
  const int64_t name = static_cast<int32_t>(static_cast<uint32_t>(name##Bits))
#define OPERANDS(slot) \
  OPERAND(x, slot.a1); \
  OPERAND(y, slot.a2)
// What follows an instruction: the next cell, or a jump fused with it
// (which counts as an instruction of its own).
#define THEN_NEXT() \
  last = pc++;      \
  COUNTED()
#define THEN_JUMP(to)     \
  if (--remaining == 0) { \
    last = pc++;          \
    goto countDone;       \
  }                       \
  last = pc + 1;          \
  pc = (to);              \
  COUNTED()
// Each form that stores: alone, then fused with 0A, then with 0B, then with
// a 0A back to it, repeated here while it jumps back, the count lasts and a
// store leaves it as it is.
#define SINGLE_STORING(name, ...)                                \
  CASE(k##name) {                                                \
    const Slot& s = slots[pc];                                   \
    __VA_ARGS__;                                                 \
    THEN_NEXT();                                                 \
  }                                                              \
  CASE(k##name##ThenIf) {                                        \
    const Slot& s = slots[pc];                                   \
    __VA_ARGS__;                                                 \
    THEN_JUMP(w == 1 ? s.target : pc + 2);                       \
  }                                                              \
  CASE(k##name##ThenGo) {                                        \
    const Slot& s = slots[pc];                                   \
    __VA_ARGS__;                                                 \
    THEN_JUMP(s.target);                                         \
  }                                                              \
  CASE(k##name##Loop) {                                          \
    const Slot& s = slots[pc];                                   \
    for (;;) {                                                   \
      __VA_ARGS__;                                               \
      if (--remaining == 0) {                                    \
        last = pc++;                                             \
        goto countDone;                                          \
      }                                                          \
      last = pc + 1;                                             \
      if (w != 1) {                                              \
        pc += 2;                                                 \
        COUNTED();                                               \
      }                                                          \
      if (--remaining == 0) goto countDone;                      \
      if (slots.Code(pc) != handlers[k##name##Loop]) DISPATCH(); \
    }                                                            \
  }
// Then fused with a 0A and a 0B, where a switch dispatches.
#if RUDORO_THREADED
#define TEST_AND_BRANCH(name, ...)
#else
#define TEST_AND_BRANCH(name, ...) \
  CASE(k##name##ThenIfElse) {      \
    const Slot& s = slots[pc];     \
    __VA_ARGS__;                   \
    if (w == 1) {                  \
      THEN_JUMP(s.target);         \
    }                              \
    if (--remaining == 0) {        \
      last = pc++;                 \
      goto countDone;              \
    }                              \
    if (--remaining == 0) {        \
      last = pc + 1;               \
      pc += 2;                     \
      goto countDone;              \
    }                              \
    last = pc + 2;                 \
    pc = s.otherwise;              \
    COUNTED();                     \
  }
#endif
#define STORING(name, ...)          \
  SINGLE_STORING(name, __VA_ARGS__) \
  TEST_AND_BRANCH(name, __VA_ARGS__)
#define ARITHMETIC(name, ...) STORING(name, OPERANDS(s); int64_t r; __VA_ARGS__; STORE(s, r))

#if RUDORO_THREADED
  DISPATCH();
#else
dispatch:
  switch (slots.Code(pc))
#endif
  {
    CASE(kDecode) {
      const bool started = remaining != count;
      if (pc >= core::kCells) {
        if (started) goto endedBefore;
        result.outcome = Outcome{OutcomeKind::Error, Fault::UndefinedCommand};
        result.executed = 1;
        result.lastCell = pc + 1;
        return result;
      }
      if (!window.Holds(pc)) {
        if (started || (limits.endBeforeService && CallsService(memory[pc]))) goto endedBefore;
        goto single;  // the first instruction always runs, but is not kept decoded
      }
      DecodeCell(m.memory, pc, window, handlers, slots);
      DISPATCH();
    }
    STORING(Transfer, OPERAND(r, s.a1); STORE(s, r))
    // The count may end between the two; the first never writes the second.
    // `last` is set after the first as after any instruction: the second sets
    // it again, but GCC lays this form out far better with it.
    CASE(kTransferThenTransfer) {
      const Slot& s = slots[pc];
      OPERAND(r, s.a1);
      STORE(s, r);
      if (--remaining == 0) {
        last = pc++;
        goto countDone;
      }
      last = pc++;
      const Slot& t = slots[pc];
      OPERAND(q, t.a1);
      STORE(t, q);
      THEN_NEXT();
    }
    ARITHMETIC(Add, r = x + y; if (!InRange(r)) FAIL(Fault::AddOverflow, 0))
    ARITHMETIC(Subtract, r = x - y; if (!InRange(r)) FAIL(Fault::SubtractOverflow, 0))
    ARITHMETIC(Multiply, r = x * y; if (!InRange(r)) FAIL(Fault::MultiplyOverflow, 0))
    // -2147483648 div -1 is 0 - x, refused as the subtraction 0 - 80000000 is.
    ARITHMETIC(Divide, if (y == 0) FAIL(Fault::DivisionByZero, 0); r = Quotient(x, y);
               if (r > INT32_MAX) FAIL(Fault::SubtractOverflow, 0))
    ARITHMETIC(Remainder, if (y == 0) FAIL(Fault::DivisionByZero, 0); r = Remainder(x, y))
    CASE(kJumpIfPositive) {
      last = pc;
      pc = w == 1 ? slots[pc].a3 : pc + 1;
      COUNTED();
    }
    CASE(kJump) {
      last = pc;
      pc = slots[pc].a3;
      COUNTED();
    }
    CASE(kNop) {
      last = pc++;
      COUNTED();
    }
    CASE(kStop) {
      outcome = Outcome{OutcomeKind::Stop};
      goto faulted;
    }
    CASE(kInvalid) {
      FAIL(Fault::InvalidCode, 0);
    }
    CASE(kUndefined) {
      // Nothing is decoded: the fields stay those of the instruction before.
      if (last >= 0) FinishRegisters(m, slots.words[last], Outcome{});
      m.registers.work = memory[pc];
      outcome = Outcome{OutcomeKind::Error, Fault::UndefinedCommand};
      last = -1;
      goto undefinedDone;
    }
    CASE(kSingle) {
      if (limits.endBeforeService && CallsService(memory[pc])) goto endedBefore;
      goto single;
    }
  }

single : {
  if (last >= 0) FinishRegisters(m, slots.words[last], Outcome{});
  last = -1;
  m.registers.pc = pc;
  m.registers.w = w;
  const int cell = pc + 1;
  const SingleStep step = ExecuteSingle(m, io);
  --remaining;
  pc = m.registers.pc;
  w = m.registers.w;
  result.lastCell = cell;
  const core::Registers& r = m.registers;
  if (step.outcome.kind == OutcomeKind::Continue && r.kop <= kop::Remainder &&
      r.a3 == core::kIndicatorCell) {
    result.indicatorWritten = true;
  }
  if (step.outcome.kind != OutcomeKind::Continue || step.served || remaining == 0) {
    result.outcome = step.outcome;
    result.executed = count - remaining;
    return result;
  }
  // It may have written any cell: every cell is decoded again.
  slots.Clear(handlers[kDecode]);
  if (!window.Holds(pc)) goto endedBefore;
  DISPATCH();
}

faulted:  // the instruction at pc did not continue: pc and w stay
  FinishRegisters(m, slots.words[pc], outcome);
  result.lastCell = pc + 1;
  --remaining;
  goto done;
undefinedDone:
  result.lastCell = pc + 1;
  --remaining;
  goto done;
countDone:
endedBefore:
  if (last >= 0) {
    FinishRegisters(m, slots.words[last], Outcome{});
    result.lastCell = last + 1;
  } else if (remaining == count) {
    result.lastCell = pc + 1;
  }
done:
  result.outcome = outcome;
  result.executed = count - remaining;
  m.registers.pc = pc;
  m.registers.w = w;
  return result;
#undef CASE
#undef DISPATCH
#undef COUNTED
#undef FAIL
#undef STORE
#undef OPERANDS
#undef OPERAND
#undef THEN_NEXT
#undef THEN_JUMP
#undef SINGLE_STORING
#undef TEST_AND_BRANCH
#undef STORING
#undef ARITHMETIC
}

}  // namespace machine
