// SPDX-License-Identifier: MIT
// The mnemonics of Автокод, their operation codes and operand patterns.
#pragma once

#include <string_view>

namespace autocode {

enum class OperandPattern {
  kThree,   // ADD … MOD: a, b, r
  kTwo,     // MOV: a, r
  kInput,   // INPUT x: from the indicator into x
  kOutput,  // OUTPUT x: from x into the indicator
  kJump,    // GO, IFGO: a label
  kNone,    // STOP, NOP
};

struct Mnemonic {
  std::string_view name;  // upper case
  int operationCode = 0;
  OperandPattern pattern = OperandPattern::kNone;
};

// The mnemonic of that upper-case name, or nullptr.
const Mnemonic* FindMnemonic(std::string_view name);

// The command of a line that holds only a label, a comment or blanks.
const Mnemonic& NopMnemonic();

// How many operands a pattern reads before the line must end.
int OperandCount(OperandPattern pattern);

}  // namespace autocode
