// SPDX-License-Identifier: MIT
// Which error each malformed line gives, at which column, and the "?" that
// marks it; and the lines that must be accepted.
#include <gtest/gtest.h>

#include "translation.h"

namespace autocode_test {
namespace {

// Feeds short programs to the translator and compares what it reports. Each malformed row goes
// through Translate, which converts the UTF-8 lines to code page 866 and runs the translator once;
// the test then checks message, line, column and the line as the translator left it. Further tests
// cover line counting, a second run over marked text, and programs that must give no message, some
// only in Pascal mode.
constexpr const char* kSyntax = "Синтаксическая ошибка";
constexpr const char* kConstant = "Ошибка в записи константы";
constexpr const char* kOperationCode = "Ошибка в коде операции";
constexpr const char* kLabel = "Неверная метка";
constexpr const char* kRepeatedLabel = "Повторная метка";
constexpr const char* kSeparator = "Неверный разделитель";
constexpr const char* kOperand = "Ошибка в записи операнда";
constexpr const char* kLineEnd = "Неверный конец строки";

// Line and column count from 1, and a column is one code page 866 byte, so a Cyrillic letter takes
// one. The column may lie just past the end: "ADD A,B" has 7 characters and fails at 8.
struct ErrorCase {
  std::vector<std::string> lines;
  const char* message;
  int line;
  int column;
  bool pascalMode = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ErrorCase; otherwise a failing row prints as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) {
  for (const std::string& line : c.lines) *os << "«" << line << "» ";
  if (c.pascalMode) *os << "(PascalMode)";
}

class LineErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(LineErrors, ReportAndMarkTheFirstError) {
  const ErrorCase& c = GetParam();
  Translation t = Translate(c.lines, c.pascalMode);
  // Built from the row's own line, because t.text already carries the mark.
  std::string marked = platform::Cp866(c.lines[c.line - 1]);
  // Column 7 of "ADD A B C" inserts at index 6, giving "ADD A ?B C". One past the end appends;
  // anything larger makes insert throw.
  marked.insert(static_cast<size_t>(c.column - 1), "?");
  EXPECT_EQ(t.message, c.message);
  EXPECT_EQ(t.line, c.line);
  EXPECT_EQ(t.column, c.column);
  EXPECT_EQ(t.text.Line(c.line), marked);
}

// A word starting with L is read as a label, so "LOAD A" fails at the blank in column 5. Labels
// hold six characters: "L123456" after "GO " starts at 4 and its seventh character is refused at
// 10. Case is ignored, hence l1 repeats L1.
INSTANTIATE_TEST_SUITE_P(
    Labels, LineErrors,
    testing::Values(ErrorCase{{"L1 : ADD A,B,C"}, kLabel, 1, 3},
                    ErrorCase{{"LABEL1X: STOP"}, kLabel, 1, 7}, ErrorCase{{"l"}, kLabel, 1, 2},
                    ErrorCase{{"LOAD A"}, kLabel, 1, 5}, ErrorCase{{"L$: STOP"}, kLabel, 1, 2},
                    ErrorCase{{"L1:", "NOP", "l1: STOP"}, kRepeatedLabel, 3, 4},
                    ErrorCase{{"GO L9"}, kLabel, 1, 6}, ErrorCase{{"GO X"}, kLabel, 1, 4},
                    ErrorCase{{"L1: STOP", "GO L1,"}, kLabel, 2, 6},
                    ErrorCase{{"GO ;x"}, kLabel, 1, 4},
                    ErrorCase{{"L12345: STOP", "GO L123456"}, kLabel, 2, 10},
                    // an undefined target is found before the faulty end of the line
                    ErrorCase{{"GO L9 X"}, kLabel, 1, 6},
                    ErrorCase{{"L9: STOP", "IFGO L9 X"}, kLineEnd, 2, 9},
                    ErrorCase{{"GO"}, kSeparator, 1, 3}));

// An unknown word is refused where it ends, "JUMP L1" at 5, but a character that cannot start a
// command is refused at its own place.
INSTANTIATE_TEST_SUITE_P(Mnemonics, LineErrors,
                         testing::Values(ErrorCase{{"JUMP L1"}, kOperationCode, 1, 5},
                                         ErrorCase{{"MOVA,B"}, kOperationCode, 1, 5},
                                         ErrorCase{{"INPUTX"}, kOperationCode, 1, 7},
                                         ErrorCase{{"  ?STOP"}, kOperationCode, 1, 3},
                                         ErrorCase{{"$1: MOV $T1,X"}, kOperationCode, 1, 1},
                                         ErrorCase{{"STOP NOW"}, kLineEnd, 1, 6},
                                         ErrorCase{{"NOP,"}, kLineEnd, 1, 4}));

// What is due decides the message: a line ending where a comma is due is a syntax error, one
// ending after a comma an operand error. A seventh name character counts as a bad separator, or as
// a bad line end after the single operand of INPUT.
INSTANTIATE_TEST_SUITE_P(
    Operands, LineErrors,
    testing::Values(ErrorCase{{"ADD A,B"}, kSyntax, 1, 8}, ErrorCase{{"MOV A  "}, kSyntax, 1, 8},
                    ErrorCase{{"ADD A,B ; sum"}, kSeparator, 1, 9},
                    ErrorCase{{"ADD A B C"}, kSeparator, 1, 7},
                    ErrorCase{{"ADD"}, kSeparator, 1, 4}, ErrorCase{{"ADD ; x"}, kOperand, 1, 5},
                    ErrorCase{{"ADD A,"}, kOperand, 1, 7}, ErrorCase{{"ADD 5,B,C"}, kOperand, 1, 5},
                    ErrorCase{{"ADD А,B,C"}, kOperand, 1, 5},  // Cyrillic А
                    ErrorCase{{"MUL ABCDEFG,B,C"}, kSeparator, 1, 11},
                    ErrorCase{{"INPUT ABCDEFG"}, kLineEnd, 1, 13},
                    ErrorCase{{"ADD A,B,C D"}, kLineEnd, 1, 11},
                    ErrorCase{{"MOV X$,Y"}, kSeparator, 1, 6, true}));

// The column shows when the fault is found: "<>" and "<+>" are refused just after the ">", at 7
// and 8, and so are eleven digits, at 18. A ten-digit value out of range is refused at the ">"
// itself.
INSTANTIATE_TEST_SUITE_P(Constants, LineErrors,
                         testing::Values(ErrorCase{{"ADD <5,B,C"}, kConstant, 1, 7},
                                         ErrorCase{{"ADD < 5>,B,C"}, kConstant, 1, 6},
                                         ErrorCase{{"ADD <12345678901>,B,C"}, kConstant, 1, 18},
                                         ErrorCase{{"ADD <>,B,C"}, kConstant, 1, 7},
                                         ErrorCase{{"ADD <+>,B,C"}, kConstant, 1, 8},
                                         ErrorCase{{"ADD <+-5>,B,C"}, kConstant, 1, 7},
                                         ErrorCase{{"OUTPUT <5"}, kConstant, 1, 10},
                                         // too large for a word: refused at the ">", not wrapped
                                         ErrorCase{{"ADD <2147483648>,B,C"}, kConstant, 1, 16},
                                         ErrorCase{{"ADD <9999999999>,B,C"}, kConstant, 1, 16},
                                         ErrorCase{{"ADD <-2147483649>,B,C"}, kConstant, 1, 17}));

TEST(LineErrors, AnErrorLineIsCountedWithTheEmptyLines) {
  Translation t = Translate({"INPUT A", "", "OUTPUT A", "L1:", "", "STOP", "ADD A B"});
  EXPECT_EQ(t.message, kSeparator);
  EXPECT_EQ(t.line, 7);
  EXPECT_EQ(t.column, 7);
  EXPECT_EQ(t.text.Line(7), "ADD A ?B");
}

TEST(LineErrors, TheMarkStaysAndIsFoundAgain) {
  Translation t = Translate({"ADD A B C"});
  EXPECT_EQ(t.text.Line(1), "ADD A ?B C");
  // The second run meets the "?" left in column 7, refuses it there and puts another before it.
  t.Run();
  EXPECT_EQ(t.message, kSeparator);
  EXPECT_EQ(t.column, 7);
  EXPECT_EQ(t.text.Line(1), "ADD A ??B C");
}

// These rows hold the accepting side of the limits above, such as the six characters of ABCDEF and
// L12345. Comments may touch the preceding word, and OUTPUTX passes although INPUTX is refused.
TEST(LineErrors, AcceptedLines) {
  const std::vector<std::vector<std::string>> programs = {
      {"L1: ADD A,B,C"},
      {"L1:ADD A , B , C ; sum"},
      {"  add  sum, <5>, sum"},
      {"\tADD\tA,\bB ,\t<-7>\t% tabs and backspaces are blanks"},
      {"STOP ; end"},
      {"STOP% end"},
      {"NOP;"},
      {"ADD A,B,C;x"},
      {"OUTPUTX"},
      {"MOV <1>,<2>"},
      {"L1: STOP", "GO L1 ; back"},
      {"L1: STOP", "GO L1%"},
      {"L1: STOP", "IFGO l1"},
      {"Loop:", "GO LOOP", "GO loop"},
      {"; only a comment"},
      {"   "},
      {"L5:"},
      {"L: GO L"},
      {"L12345:STOP", "GO L12345"},
      {"ADD ABCDEF,B12345,C"},
  };
  for (const auto& lines : programs) {
    Translation t = Translate(lines);
    EXPECT_EQ(t.message, "") << ProgramText(t);
  }
}

TEST(LineErrors, DollarNamesOnlyInPascalMode) {
  const std::vector<std::vector<std::string>> programs = {
      {"$1: MOV $T1,X"},
      {"$L10: ADD $wr5,<1>,$wr5", "GO $L10"},
      {"L$: STOP", "IFGO L$"},
      {"$$: GO $$"},
  };
  for (const auto& lines : programs) {
    EXPECT_EQ(Translate(lines, true).message, "") << ProgramText(Translate(lines, true));
    // Only some error is required here, not a particular one. The text after << is built only when
    // the check fails, so the extra translation costs nothing otherwise.
    EXPECT_NE(Translate(lines, false).message, "") << ProgramText(Translate(lines, false));
  }
}

}  // namespace
}  // namespace autocode_test
