// SPDX-License-Identifier: MIT
// The translator's error list: each error has a number (0..33) and a fixed
// message text shown to the user.
#pragma once

#include <cstdint>
#include <string>

namespace pascal {

enum class Error : int8_t {
  None = -1,
  Syntax = 0,
  UnexpectedEnd = 1,
  BeginRequired = 2,
  IdentifierTooLong = 3,
  UnknownIdentifier = 4,
  IdentifierRequired = 5,
  DuplicateIdentifier = 6,
  ReservedIdentifier = 7,
  SemicolonRequired = 8,
  ColonRequired = 9,
  EqualsRequired = 10,
  CloseParenRequired = 11,
  OpenParenRequired = 12,
  BadIntegerConstant = 13,
  IntegerConstantRequired = 14,
  BadType = 16,
  UnpairedParentheses = 17,
  BadExpression = 18,
  ExpressionRequired = 19,
  RelationRequired = 21,
  ThenRequired = 23,
  BadStatement = 24,
  ToOrDowntoRequired = 25,
  DoRequired = 26,
  FullStopRequired = 27,
  StackOverflow = 28,
  MemoryOverflow = 29,
  VariableTableFull = 30,
  ConstantTableFull = 31,
  NumberTableFull = 32,
  LabelTableFull = 33,
};

// The first error of a translation: line and column of the "?" in the Pascal
// text, or line 0 for an error without a position (a limit of the emission).
struct Failure {
  Error error = Error::None;
  int line = 0;
  int column = 0;
};

inline constexpr int kErrorCount = 34;  // numbers 0..33; 15, 20 and 22 are never raised

// The message of an error in code page 866; empty for Error::None and any
// value outside 0..33.
const std::string& ErrorText(Error error);

}  // namespace pascal
