// SPDX-License-Identifier: MIT
// The errors of the Автокод translator and their texts (code page 866).
#pragma once

#include <string>

namespace autocode {

enum class Error {
  kNone,
  kSyntax,         // the line ends where a comma and a further operand are required
  kConstant,       // a constant is not "<", sign, 1..10 digits, ">", or does not fit a word
  kOperationCode,  // no mnemonic, or letters that are no mnemonic
  kLabel,          // a malformed, misplaced or undefined label
  kRepeatedLabel,  // a label defined a second time
  kSeparator,      // an operand list not continued by ","
  kOperand,        // an operand that begins with neither "<" nor a letter
  kLineEnd,        // something other than a comment after the end of a command
  kVariableTableFull,
  kConstantTableFull,
  kLabelTableFull,
  kMemoryFull,  // a variable or constant would need the indicator cell
};

// Where the first error of a translation was found.
struct Failure {
  Error error = Error::kNone;
  int line = 0;
  int column = 0;
};

std::string MessageOf(Error error);

}  // namespace autocode
