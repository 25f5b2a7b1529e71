// SPDX-License-Identifier: MIT
// Helpers for the translator's tests: a Pascal text given as lines, translated
// into Автокод or into an error, and the intermediate code in a readable form.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/source_text.h"
#include "pascal/errors.h"

namespace pascal_test {

using pascal::Error;

struct Outcome {
  Error error = Error::None;
  std::string message;  // code page 866, empty after success
  int line = -1;        // -1 while no position was reported
  int column = -1;
  core::SourceText pascal;    // with the "?" after an error
  core::SourceText autocode;  // the lines written
};

core::SourceText TextOf(const std::vector<std::string>& lines);
std::vector<std::string> LinesOf(const core::SourceText& text);

Outcome Translate(const std::vector<std::string>& lines);

// "        MUL    B,C,$wr5" as "MUL B,C,$wr5", "$L1:    MOV    X,M" as "$L1: MOV X,M".
std::string Compact(const std::string& autocodeLine);
// The compact lines joined by " / ".
std::string CompactLines(const core::SourceText& autocode);

// Success, and the lines as CompactLines gives them ("STOP" last).
::testing::AssertionResult TranslatesTo(const std::vector<std::string>& lines,
                                        const std::string& compactLines);

// The intermediate code of pass 1 as "X A B C * + :=": variables by name,
// "const N", "num 10", operators, "NEG", ":=", "IFGO $L1", "GO $L2", labels as "$L1:",
// "READ ( … )" and "WRITE ( … )".
std::string ItemsOf(const std::vector<std::string>& lines);

// A one-line text that translates, and its lines as CompactLines gives them.
struct AcceptedCase {
  std::string text;
  std::string lines;
};

// A text that fails: the error, where it is reported, and the line as it
// reads with the "?" inserted.
struct ErrorCase {
  const char* name;
  std::vector<std::string> pascal;
  Error error;
  int line;
  int column;
  std::string marked;
};

void PrintTo(const ErrorCase& c, std::ostream* os);

// Instantiated by each test file with its own table of cases.
class ErrorCases : public ::testing::TestWithParam<ErrorCase> {};

std::string ErrorCaseName(const ::testing::TestParamInfo<ErrorCase>& info);

}  // namespace pascal_test
