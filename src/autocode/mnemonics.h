// SPDX-License-Identifier: MIT
// The mnemonics of Автокод, their operation codes and operand patterns.
#pragma once

#include <string_view>

namespace autocode {

enum class OperandPattern {
  Three,   // ADD … MOD: a, b, r
  Two,     // MOV: a, r
  Input,   // INPUT x: from the indicator into x
  Output,  // OUTPUT x: from x into the indicator
  Jump,    // GO, IFGO: a label
  None,    // STOP, NOP
};

struct Mnemonic {
  std::string_view name;  // upper case
  int operationCode = 0;
  OperandPattern pattern = OperandPattern::None;
};

// The mnemonic of that upper-case name, or nullptr.
const Mnemonic* FindMnemonic(std::string_view name);

// The command of a line that holds only a label, a comment or blanks.
const Mnemonic& NopMnemonic();

// How many operands a pattern reads before the line must end.
int OperandCount(OperandPattern pattern);

}  // namespace autocode
