// SPDX-License-Identifier: MIT
// The translator's error list: each error has a number (0..33) and a fixed
// message text shown to the user.
#pragma once

#include <string>

namespace pascal {

enum ErrorCode : int {
  kNoError = -1,
  kSyntaxError = 0,
  kUnexpectedEnd = 1,
  kBeginRequired = 2,
  kIdentifierTooLong = 3,
  kUnknownIdentifier = 4,
  kIdentifierRequired = 5,
  kDuplicateIdentifier = 6,
  kReservedIdentifier = 7,
  kSemicolonRequired = 8,
  kColonRequired = 9,
  kEqualsRequired = 10,
  kCloseParenRequired = 11,
  kOpenParenRequired = 12,
  kBadIntegerConstant = 13,
  kIntegerConstantRequired = 14,
  kBadType = 16,
  kUnpairedParentheses = 17,
  kBadExpression = 18,
  kExpressionRequired = 19,
  kRelationRequired = 21,
  kThenRequired = 23,
  kBadStatement = 24,
  kToOrDowntoRequired = 25,
  kDoRequired = 26,
  kFullStopRequired = 27,
  kStackOverflow = 28,
  kMemoryOverflow = 29,
  kVariableTableFull = 30,
  kConstantTableFull = 31,
  kNumberTableFull = 32,
  kLabelTableFull = 33,
};

// The first error of a translation: line and column of the "?" in the Pascal
// text, or line 0 for an error without a position (a limit of the emission).
struct Failure {
  ErrorCode code = kNoError;
  int line = 0;
  int column = 0;
};

inline constexpr int kErrorCount = 34;  // numbers 0..33; 15, 20 and 22 are never raised

// The message of error `code` (0..33) in code page 866; empty for any other number.
const std::string& ErrorText(int code);

}  // namespace pascal
