// SPDX-License-Identifier: MIT
#include "pascal_cases.h"

#include "pascal/errors.h"
#include "pascal/pascal.h"
#include "pascal/statements.h"
#include "pascal/translation.h"

namespace pascal_test {

// Turns lists of strings into source texts, runs the Pascal translator on them and brings the
// results into forms that are easy to compare. Translate runs the whole translation and is the
// base of both TranslatesTo and the ErrorCases test, while ItemsOf stops after parsing and prints
// the intermediate code. Compact and CompactLines squeeze the fixed columns of the Автокод lines.
// The helpers keep no state between calls, so each test starts from fresh texts and tables.
core::SourceText TextOf(const std::vector<std::string>& lines) {
  core::SourceText text;
  text.count = static_cast<int>(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) text.lines[i] = lines[i];
  return text;
}

// Copies only the first count lines, so whatever stands in the array beyond them goes unseen.
std::vector<std::string> LinesOf(const core::SourceText& text) {
  return std::vector<std::string>(text.lines.begin(), text.lines.begin() + text.count);
}

Outcome Translate(const std::vector<std::string>& lines) {
  Outcome outcome;
  outcome.pascal = TextOf(lines);
  // The output starts with a known line, so a test can tell whether a failed translation touched
  // it.
  outcome.autocode = TextOf({"old line"});
  const pascal::Failure failure = pascal::TranslatePascal(outcome.pascal, outcome.autocode);
  outcome.error = failure.error;
  // Success returns early, leaving the message empty and the position at -1.
  if (failure.error == pascal::Error::None) return outcome;
  outcome.message = pascal::ErrorText(failure.error);
  if (failure.line == 0) return outcome;
  outcome.line = failure.line;
  outcome.column = failure.column;
  return outcome;
}

namespace {

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The kind decides how the value is read: as a place in one of the tables, as an operator number
// or as a command.
std::string ItemText(const pascal::Translation& t, pascal::CodeItem item) {
  using namespace pascal;
  const Tables& tables = t.tables;
  switch (item.kind) {
    case ItemKind::Variable:
      return tables.variables.At(item.value);
    case ItemKind::Constant:
      return "const " + tables.constants.At(item.value).name;
    case ItemKind::Number:
      return "num " + std::to_string(tables.numbers.At(item.value));
    case ItemKind::Label:
      return tables.labels.At(item.value);
    case ItemKind::Operator:
      // Operator numbers 1 to 7 pick a name, so 4 gives "DIV", and 0 gives "?". The index is not
      // checked, so a new operator needs its entry here.
      return std::vector<std::string>{"?", "+", "-", "*", "DIV", "MOD", "NEG", "("}[item.value];
    case ItemKind::Command:
      switch (item.AsCommand()) {
        case Command::Go:
          return "GO";
        case Command::Assign:
          return ":=";
        case Command::IfGo:
          return "IFGO";
        case Command::ReadStart:
          return "READ (";
        case Command::WriteStart:
          return "WRITE (";
        case Command::ReadEnd:
        case Command::WriteEnd:
          return ")";
        case Command::IfMark:  // marks stay on the work stack
        case Command::ForMark:
        case Command::WhileMark:
          break;
      }
      break;
    case ItemKind::None:
    case ItemKind::Relation:  // relations stay on the work stack
      break;
  }
  // Kinds that do not belong in the finished code come out as "?", which makes the comparison in
  // the test fail visibly.
  return "?";
}

}  // namespace

// The label takes the first 8 columns, the mnemonic the next 7, and the operands start at index
// 15. A line shorter than 8 characters makes substr throw.
std::string Compact(const std::string& autocodeLine) {
  const std::string label = Trimmed(autocodeLine.substr(0, 8));
  const std::string mnemonic = Trimmed(autocodeLine.substr(8, 7));
  // A line such as "        STOP   " is exactly 15 characters long and has no operands.
  const std::string operands = autocodeLine.size() > 15 ? autocodeLine.substr(15) : "";
  std::string text = label.empty() ? "" : label + " ";
  text += mnemonic;
  if (!operands.empty()) text += " " + operands;
  return text;
}

std::string CompactLines(const core::SourceText& autocode) {
  std::string text;
  for (int i = 1; i <= autocode.count; ++i) {
    if (i > 1) text += " / ";
    text += Compact(autocode.Line(i));
  }
  return text;
}

::testing::AssertionResult TranslatesTo(const std::vector<std::string>& lines,
                                        const std::string& compactLines) {
  const Outcome outcome = Translate(lines);
  const std::string actual = CompactLines(outcome.autocode);
  // Both conditions are needed, because after an error the output may still hold the old line.
  if (outcome.message.empty() && actual == compactLines) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  for (const std::string& line : lines) failure << "\n  " << line;
  if (!outcome.message.empty())
    return failure << "\nfails at line " << outcome.line << ", column " << outcome.column;
  return failure << "\ngives    " << actual << "\nexpected " << compactLines;
}

// Only the parser runs here, so the items are seen before any Автокод line is made from them. A
// failed parse gives "error " and the error number instead.
std::string ItemsOf(const std::vector<std::string>& lines) {
  const core::SourceText text = TextOf(lines);
  pascal::Translation t;
  pascal::StartTranslation(t, text);
  pascal::ParseProgram(t);
  if (pascal::Failed(t)) return "error " + std::to_string(static_cast<int>(t.error));
  std::string items;
  for (int i = 0; i < t.code.count; ++i) {
    const pascal::CodeItem item = t.code.items[i];
    if (!items.empty()) items += ' ';
    items += ItemText(t, item);
    // A label right after GO or IFGO is where the jump leads, while elsewhere it marks a place and
    // gets a colon: "IFGO $L1 GO $L2 $L1:". The first item has nothing before it, so an empty item
    // stands in.
    const pascal::CodeItem before = i > 0 ? t.code.items[i - 1] : pascal::CodeItem{};
    const bool jumpTarget = before.kind == pascal::ItemKind::Command &&
                            (before.Is(pascal::Command::Go) || before.Is(pascal::Command::IfGo));
    if (item.kind == pascal::ItemKind::Label && !jumpTarget) items += ':';
  }
  return items;
}

// GoogleTest finds this overload by the parameter's type and prints the Pascal text.
void PrintTo(const ErrorCase& c, std::ostream* os) {
  for (const std::string& line : c.pascal) *os << "\n  " << line;
}

// GoogleTest needs unique names made of letters, digits and underscores.
std::string ErrorCaseName(const ::testing::TestParamInfo<ErrorCase>& info) {
  return info.param.name;
}

TEST_P(ErrorCases, AreReportedAndMarked) {
  const ErrorCase& c = GetParam();
  const Outcome outcome = Translate(c.pascal);
  EXPECT_EQ(outcome.error, c.error);
  EXPECT_EQ(outcome.message, pascal::ErrorText(c.error));
  EXPECT_EQ(outcome.line, c.line);
  EXPECT_EQ(outcome.column, c.column);
  std::vector<std::string> expected = c.pascal;
  // An error may be reported on a line after the last one given, so the expected text grows with
  // empty lines up to it and never shrinks. The case's line must be at least 1.
  expected.resize(std::max<size_t>(expected.size(), c.line));
  expected[c.line - 1] = c.marked;
  EXPECT_EQ(LinesOf(outcome.pascal), expected) << "only the faulty line gets the mark";
  EXPECT_EQ(LinesOf(outcome.autocode), std::vector<std::string>{"old line"})
      << "the Автокод text is left as it was";
}

}  // namespace pascal_test
