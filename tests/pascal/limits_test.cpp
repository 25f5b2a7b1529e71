// SPDX-License-Identifier: MIT
// Every table, the stack, the intermediate code and the Автокод text have a
// capacity; going past one is an error, never an overrun.
#include <gtest/gtest.h>

#include "pascal/errors.h"
#include "pascal/pascal.h"
#include "pascal_cases.h"

namespace pascal_test {
namespace {

// "var v1, v2, …, vN: integer;"
std::string Variables(int n) {
  std::string text = "var ";
  // The separator goes before each name but the first, so the list has no trailing comma that
  // would be an error of its own.
  for (int i = 1; i <= n; ++i) text += (i > 1 ? ", v" : "v") + std::to_string(i);
  return text + ": integer;";
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// For errors that have a place in the Pascal text. The position counts from 1 and is used as an
// index, so this must not be called for an error of the second pass, whose line and column are -1,
// nor for a mark that falls outside a full line.
void ExpectErrorAt(const Outcome& outcome, Error error, int line, int column) {
  EXPECT_EQ(outcome.error, error);
  EXPECT_EQ(outcome.message, pascal::ErrorText(error));
  EXPECT_EQ(outcome.line, line);
  EXPECT_EQ(outcome.column, column);
  EXPECT_EQ(outcome.pascal.Line(line)[column - 1], '?');
}

TEST(Limits, TwentyVariablesFitTheTwentyFirstDoesNot) {
  EXPECT_EQ(Translate({Variables(20), "begin v20 := 1 end."}).message, "");
  // The name v21 is read before it is refused, so the mark takes the column of the ':' after it.
  const std::string text = Variables(21);
  ExpectErrorAt(Translate({text}), Error::VariableTableFull, 1,
                static_cast<int>(text.find(':')) + 1);
}

// A FOR gives its three temporaries back at its end: 17 variables leave room
// for three, which two loops and an IF after them take in turn.
TEST(Limits, EachStatementAfterAForReusesItsTemporaries) {
  const Outcome outcome =
      Translate({Variables(17),
                 "begin for v1 := 1 to 2 do ; for v2 := 2 downto 1 do ; if v1 > v2 then ; end."});
  EXPECT_EQ(outcome.error, Error::None);
  const std::string lines = CompactLines(outcome.autocode);
  // Finding $wr20 shows that three temporaries really were in use; without it the next check could
  // pass for the wrong reason.
  EXPECT_NE(lines.find("$wr20"), std::string::npos) << lines;
  EXPECT_EQ(lines.find("$wr21"), std::string::npos) << lines;
}

// An IF and a FOR each need three entries: 17 + 3 fills the table of 20. The columns show when
// they are taken: an IF asks right after its keyword, at column 9, and a FOR only after its ":=",
// at column 16.
TEST(Limits, TemporariesShareTheVariableTable) {
  EXPECT_EQ(Translate({Variables(17), "begin if v1 > v2 then ; end."}).message, "");
  ExpectErrorAt(Translate({Variables(18), "begin if v1 > v2 then ; end."}),
                Error::VariableTableFull, 2, 9);
  ExpectErrorAt(Translate({Variables(20), "begin for v1 := 1 to 2 do ; end."}),
                Error::VariableTableFull, 2, 16);
}

TEST(Limits, TemporaryOfPassTwoBeyondTheTableHasNoPosition) {
  // 18 variables leave $wr19 and $wr20; the third result waiting at once would be $wr21.
  const std::vector<std::string> text = {Variables(18), "begin v1 := v2 * v3 + v4 * v5 end.",
                                         "begin v1 := v2 * v3 + (v4 * v5 + v6 * v7) end."};
  EXPECT_EQ(Translate({text[0], text[1]}).message, "");
  // The products in $wr19 and $wr20 are both still waiting when v6 * v7 needs a place.
  const Outcome outcome = Translate({text[0], text[2]});
  EXPECT_EQ(outcome.message, pascal::ErrorText(Error::VariableTableFull));
  // The second pass works from the intermediate items, so its errors carry -1 for line and column,
  // and the Pascal text gets no mark.
  EXPECT_EQ(outcome.line, -1);
  EXPECT_EQ(outcome.column, -1);
  EXPECT_EQ(LinesOf(outcome.pascal), (std::vector<std::string>{text[0], text[2]}));
  EXPECT_EQ(CompactLines(outcome.autocode), "MUL V2,V3,$wr19 / MUL V4,V5,$wr20")
      << "the lines written before the error stay";
}

TEST(Limits, Constants) {
  std::string text = "const";
  for (int i = 1; i <= 20; ++i) text += " c" + std::to_string(i) + " = " + std::to_string(i) + ";";
  EXPECT_EQ(Translate({text, "begin end."}).message, "");
  // The mark follows " c21", four characters past the old text: the name is refused before its
  // value is read.
  ExpectErrorAt(Translate({text + " c21 = 21;"}), Error::ConstantTableFull, 1,
                static_cast<int>(text.size()) + 5);
}

TEST(Limits, Numbers) {
  std::string sum = "x := 1";
  for (int i = 2; i <= 20; ++i) sum += "+" + std::to_string(i);
  EXPECT_EQ(Translate({"var x: integer; begin", sum + "+20+1", "end."}).message, "")
      << "a value met again takes no entry";
  // The values 1 to 20 fill the table, so 21 is the first without an entry; the mark stands after
  // the three characters "+21".
  ExpectErrorAt(Translate({"var x: integer; begin", sum + "+21", "end."}), Error::NumberTableFull,
                2, static_cast<int>(sum.size()) + 4);
}

// The sum enters the twenty values 2 to 21, which include both bounds of the loop. The step 1 is
// written nowhere in the text, yet needs an entry of its own, and the error appears at the ';'
// after the empty body.
TEST(Limits, NumberOfTheForStepCountsToo) {
  std::string sum = "x := 2";
  for (int i = 3; i <= 21; ++i) sum += "+" + std::to_string(i);
  const Outcome outcome =
      Translate({"var x: integer; begin", sum + ";", "for x := 2 to 3 do ;", "end."});
  ExpectErrorAt(outcome, Error::NumberTableFull, 3, 20);
}

// Each IF takes two labels, so ten use up twenty. The eleventh fails at column 10, before its
// THEN, once the condition has been read.
TEST(Limits, Labels) {
  std::vector<std::string> text = {"var a: integer; begin"};
  for (int i = 0; i < 10; ++i) text.push_back("if a > 0 then ;");
  text.push_back("end.");
  EXPECT_EQ(Translate(text).message, "");
  text.insert(text.end() - 1, "if a > 0 then ;");
  ExpectErrorAt(Translate(text), Error::LabelTableFull, 12, 10);
}

TEST(Limits, DeepParenthesesFillTheStack) {
  // The assignment's mark and 48 parentheses fill the 49 entries.
  const std::string fits = "x := " + Repeated("(", 48) + "a" + Repeated(")", 48);
  EXPECT_EQ(Translate({"var x, a: integer; begin", fits, "end."}).message, "");
  const std::string deeper = "x := " + Repeated("(", 49) + "a" + Repeated(")", 49);
  // Column 54 is that of the 49th parenthesis itself, after the five characters "x := ".
  ExpectErrorAt(Translate({"var x, a: integer; begin", deeper, "end."}), Error::StackOverflow, 2,
                54);
}

TEST(Limits, StatementMarksCountTowardTheStack) {
  // Ten IFs (all the labels there are) keep ten marks; the innermost condition
  // has room for 39 parentheses.
  auto nested = [](int parentheses) {
    std::vector<std::string> text = {"var a: integer; begin"};
    for (int i = 0; i < 9; ++i) text.push_back("if a>0 then");
    text.push_back("if " + Repeated("(", parentheses) + "a" + Repeated(")", parentheses) +
                   ">0 then");
    text.push_back("a := 1; end.");
    return text;
  };
  EXPECT_EQ(Translate(nested(39)).message, "");
  ExpectErrorAt(Translate(nested(40)), Error::StackOverflow, 11, 43);
}

TEST(Limits, IntermediateCodeHoldsFourHundredItems) {
  // Each "x:=a;" is three items; the 401st is the A of the 134th statement,
  // the 32nd of line 4.
  const std::string line = Repeated("x:=a;", 51);
  const Outcome outcome = Translate({"var x, a: integer; begin", line, line, line, "end."});
  ExpectErrorAt(outcome, Error::MemoryOverflow, 4, 31 * 5 + 5);
}

TEST(Limits, AutocodeTextHoldsSixtyFourLines) {
  // Three lines of 21 assignments give 63 MOV lines, and STOP is the 64th. One more assignment
  // takes the last line and leaves none for STOP, while its 192 items stay well below the limit of
  // the intermediate code.
  const std::string line = Repeated("x:=a;", 21);
  const Outcome fits = Translate({"var x, a: integer; begin", line, line, line, "end."});
  EXPECT_EQ(fits.message, "");
  EXPECT_EQ(fits.autocode.count, 64);
  // Eight columns are kept for a label and seven for the operation, so STOP is followed by blanks
  // even without operands.
  EXPECT_EQ(fits.autocode.Line(64), "        STOP   ");

  const Outcome over = Translate({"var x, a: integer; begin", line, line, line, "x:=a end."});
  EXPECT_EQ(over.message, pascal::ErrorText(Error::MemoryOverflow));
  EXPECT_EQ(over.line, -1);
  EXPECT_EQ(over.column, -1);
  EXPECT_EQ(over.autocode.count, 64);
  EXPECT_EQ(over.autocode.Line(64), "        MOV    A,X") << "no STOP beyond the 64th line";
  EXPECT_EQ(over.pascal.Line(5), "x:=a end.") << "nothing is written into the Pascal text";
}

}  // namespace
}  // namespace pascal_test
