// Helpers for the translator's tests: a Pascal text given as lines, translated
// into Автокод or into an error, and the intermediate code in a readable form.
#pragma once

#include <string>
#include <vector>

#include "srcedit/source_text.h"

namespace pascal_test {

struct Outcome {
  std::string message;  // code page 866, empty after success
  int line = -1;        // -1 while no position was reported
  int column = -1;
  srcedit::SourceText pascal;    // with the "?" after an error
  srcedit::SourceText autocode;  // the lines written
};

srcedit::SourceText TextOf(const std::vector<std::string>& lines);
std::vector<std::string> LinesOf(const srcedit::SourceText& text);

Outcome Translate(const std::vector<std::string>& lines);

// "        MUL    B,C,$wr5" as "MUL B,C,$wr5", "$L1:    MOV    X,M" as "$L1: MOV X,M".
std::string Compact(const std::string& autocodeLine);
// The compact lines joined by " / ".
std::string CompactLines(const srcedit::SourceText& autocode);

// The intermediate code of pass 1 as "X A B C * + :=": variables by name,
// "const N", "num 10", operators, "NEG", ":=", "IFGO $L1", "GO $L2", labels as "$L1:",
// "READ ( … )" and "WRITE ( … )".
std::string ItemsOf(const std::vector<std::string>& lines);

}  // namespace pascal_test
