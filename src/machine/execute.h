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

// What an instruction changes on the panel, handed over at once: nothing is
// read from the keyboard between its changes, so only the last state of each
// part is ever seen. A register is kept as it was, blanked, or shown with the
// word work held at its moment.
struct PanelChanges {
  enum class Change : uint8_t { Kept, Blank, Shown };
  std::array<Change, 4> registers{};  // indexed by Register
  std::array<Cell, 4> words{};        // the word of each shown register
  bool wShown = false;                // show w (its value comes along)
  bool indicatorShown = false;        // show the result word on the indicator
};

class ExecutionIo {
 public:
  virtual ~ExecutionIo() = default;
  // At the end of every instruction, failed ones included, and before each
  // of the two services below.
  virtual void ShowChanges(const PanelChanges& changes, int w) = 0;
  // Before a transfer from FC: a number is typed into the indicator cell,
  // which must come back defined.
  virtual void ReadNumber(Cell& indicator) = 0;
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

enum class OutcomeKind : uint8_t { Continue, Stop, Error };

// Small enough to come back in one register: it is returned once per instruction.
struct Outcome {
  OutcomeKind kind = OutcomeKind::Continue;
  Fault fault = Fault::None;
  uint8_t operandCell = 0;  // the undefined operand's cell, 1..64
};

// The range of every sum, difference and product.
inline constexpr int64_t kLowestResult = -2147483647;
inline constexpr int64_t kHighestResult = 2147483646;

// Executes the instruction in cell pc + 1. A fault leaves memory, pc and w as
// they were. A pc outside memory (after the instruction in cell 64 without a
// jump) is an undefined command: nothing is fetched from outside memory.
Outcome ExecuteInstruction(MachineState& m, ExecutionIo& io);

// The error message of a fault, code page 866 ("Неопределен операнд по адресу 1C").
std::string FaultMessage(const Outcome& outcome);

}  // namespace machine
