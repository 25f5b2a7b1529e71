// SPDX-License-Identifier: MIT
// The errors of the Автокод translator and their texts (code page 866).
#pragma once

#include <string>

namespace autocode {

enum class Error {
  None,
  Syntax,         // the line ends where a comma and a further operand are required
  Constant,       // a constant is not "<", sign, 1..10 digits, ">", or does not fit a word
  OperationCode,  // no mnemonic, or letters that are no mnemonic
  Label,          // a malformed, misplaced or undefined label
  RepeatedLabel,  // a label defined a second time
  Separator,      // an operand list not continued by ","
  Operand,        // an operand that begins with neither "<" nor a letter
  LineEnd,        // something other than a comment after the end of a command
  VariableTableFull,
  ConstantTableFull,
  LabelTableFull,
  MemoryFull,  // a variable or constant would need the indicator cell
};

// Where the first error of a translation was found.
struct Failure {
  Error error = Error::None;
  int line = 0;
  int column = 0;
};

std::string MessageOf(Error error);

}  // namespace autocode
