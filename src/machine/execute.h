// SPDX-License-Identifier: MIT
// The processor: executes the one instruction at the program counter. It
// knows no screen; the panel updates and the two interactive services of the
// indicator reach run control (or a test, or a batch runner) through
// ExecutionIo.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/word.h"

namespace machine {

// The four moments of an instruction at which the panel shows `work`.
enum class Register : uint8_t { Command, Operand1, Operand2, Result };  // РК, РОН1, РОН2, РР

// What the instructions changed on the panel since the observer last painted
// it (and cleared the record). Each register keeps its latest change: as it
// was, blanked, or shown with the word work held at its moment. A panel that
// paints only now and then shows from it exactly what painting after every
// instruction would have shown.
struct PanelChanges {
  enum class Change : uint8_t { Kept, Blank, Shown };
  std::array<Change, 4> registers{};  // indexed by Register
  std::array<core::Cell, 4> words{};  // the word of each shown register
  bool wShown = false;                // show w (its value is in the registers)
  bool indicatorShown = false;        // show `indicator` on the indicator line
  core::Cell indicator;               // the word last written into FC
  // A transfer into FC that pauses has already stored its word; the memory
  // view still shows the cell as it was until the next instruction.
  core::Cell indicatorCellBefore;

  void Clear() {
    registers = {};
    wShown = indicatorShown = false;
  }
};

// The two interactive services of the indicator. When the panel is observed,
// its record is up to date whenever one of them is called.
class ExecutionIo {
 public:
  virtual ~ExecutionIo() = default;
  // Before a transfer from FC: a number is typed into the indicator cell,
  // which must come back defined. False: the user abandoned the run instead;
  // the cell is left as it was and the transfer is not made.
  virtual bool ReadNumber(core::Cell& indicator) = 0;
  // After a transfer into FC: the user reads the indicator.
  virtual void PauseToReadIndicator() = 0;
};

// Operation codes.
namespace kop {
inline constexpr int Transfer = 0x00, Add = 0x01, Subtract = 0x02, Multiply = 0x03, Divide = 0x04,
                     Remainder = 0x05, JumpIfPositive = 0x0A, Jump = 0x0B, Stop = 0x77, Nop = 0xFF;
}

enum class Fault : uint8_t {
  None,
  UndefinedCommand,
  UndefinedOperand,
  InvalidCode,
  AddOverflow,
  SubtractOverflow,
  MultiplyOverflow,
  DivisionByZero,
};

enum class OutcomeKind : uint8_t { Continue, Stop, Error, Abandoned };

// Four bytes without padding, so that it comes back in one register: it is
// returned once per instruction.
struct Outcome {
  OutcomeKind kind = OutcomeKind::Continue;
  Fault fault = Fault::None;
  uint16_t operandCell = 0;  // the undefined operand's cell, 1..64
};

// The range of every sum, difference and product.
inline constexpr int64_t kLowestResult = -2147483647;
inline constexpr int64_t kHighestResult = 2147483646;

// Executes the instruction in cell pc + 1. A fault leaves memory, pc and w as
// they were. A pc outside memory (after the instruction in cell 64 without a
// jump) is an undefined command: nothing is fetched from outside memory.
// What the panel shows of it is added to `changes` when one is given (a live
// panel, a trace); without one nothing is recorded.
Outcome ExecuteInstruction(core::MachineState& m, ExecutionIo& io, PanelChanges* changes = nullptr);

// What a stretch of instructions came to.
struct Stretch {
  Outcome outcome;        // of the last instruction
  uint64_t executed = 0;  // instructions executed, the last one included
  int lastCell = 1;       // the cell of the last instruction
  // An unobserved stretch stored a result into FC: the indicator is to show
  // the word FC holds now.
  bool indicatorWritten = false;
};

struct StretchLimits {
  uint64_t count = UINT64_MAX;  // instructions at the most
  int firstCell = 1;            // the stretch ends before an instruction
  int lastCell = core::kCells;  // outside these cells (the first one always runs)
  // The stretch ends before a transfer from or into FC, even the first one
  // (then none runs): the caller executes it observed.
  bool endBeforeService = false;
};

// Executes instructions one after another until one does not continue, one
// asked for a number or paused at the indicator (so that the caller sees
// what it did), or a limit is met; at least one runs unless the first is a
// service that the limits end before. What the panel shows of them is added
// to `changes` when one is given; without it the instructions run
// pre-decoded (see machine/predecoded_core.h).
Stretch ExecuteStretch(core::MachineState& m, ExecutionIo& io, const StretchLimits& limits,
                       PanelChanges* changes = nullptr);

// The error message of a fault, code page 866 ("Неопределен операнд по адресу 1C").
std::string FaultMessage(const Outcome& outcome);

}  // namespace machine
