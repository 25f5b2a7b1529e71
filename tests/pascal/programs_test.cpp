// SPDX-License-Identifier: MIT
// Whole programs and the Автокод lines they give, column for column.
#include <gtest/gtest.h>

#include "pascal/pascal.h"
#include "pascal_cases.h"

namespace pascal_test {
namespace {

// Translates whole Pascal programs and compares the output with expected Автокод lines, including
// the blanks that fill their columns. Each row of the table becomes a test of its own, which
// passes the Pascal lines through Translate and checks both texts afterwards. The two Emission
// tests call the translator directly, because they need what Translate does not offer: an output
// text with old contents, and the array that gives the Pascal line behind each Автокод line.
struct ProgramCase {
  const char* name;
  // One string per source line. How the program is split matters little for these rows, as they
  // check the code and not positions.
  std::vector<std::string> pascal;
  // A line has 8 columns for the label with its colon, 7 for the mnemonic, and then the operands.
  // "$L1:" is followed by four blanks and "$L10:" by three, so that the mnemonic keeps its column.
  std::vector<std::string> autocode;
};

// Test names carry the case name; the parameter prints as that name too.
void PrintTo(const ProgramCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture is empty and only carries the parameter type, which lets the table below be
// instantiated under its own suite name.
class Programs : public ::testing::TestWithParam<ProgramCase> {};

// The rows also fix how conditions are turned into jumps. IFGO jumps after a positive difference,
// so x > y becomes SUB of x and y with a jump to the THEN part, followed by GO to the ELSE part.
// For a >= 1 the operands are swapped: 1 - a is positive just when the condition fails, so IFGO
// goes to the false label and no GO is needed.
TEST_P(Programs, TranslateToTheseLines) {
  const ProgramCase& c = GetParam();
  const Outcome outcome = Translate(c.pascal);
  // This comes first because after an error the Автокод text is the placeholder line from
  // Translate, and the comparison below would then say little about the cause.
  EXPECT_EQ(outcome.message, "");
  // An error without a position leaves -1 here too, so this check complements the one on the
  // message and can't replace it.
  EXPECT_EQ(outcome.line, -1);
  // Whole lines are compared, so a blank missing after STOP or NOP fails the test.
  EXPECT_EQ(LinesOf(outcome.autocode), c.autocode);
  // The translator gets this text in a form it can write to, as it puts a "?" there on an error.
  // Success must not leave a trace.
  EXPECT_EQ(LinesOf(outcome.pascal), c.pascal) << "the Pascal text is left as it was";
}

// Temporaries are numbered after the variables: three variables make $wr4 the first, seven make it
// $wr8. Within an expression they are taken back, so 1 + (2 * (3 + (4 * a))) needs only $wr3, but
// the next assignment goes on with a new number. A FOR loop keeps its two bounds and its
// difference while the body runs, so with $wr8 to $wr10 taken the body starts at $wr11. A line has
// room for one label, so where two labels meet, the first gets a NOP of its own.
INSTANTIATE_TEST_SUITE_P(
    Examples, Programs,
    ::testing::Values(
        ProgramCase{"Sum",
                    {"program sum; var a, b, c: integer;",
                     "begin read(a, b); c := a + b * 2; write(c) end."},
                    {"        INPUT  A",  //
                     "        INPUT  B",  //
                     "        MUL    B,<2>,$wr4",
                     "        ADD    A,$wr4,C",  //
                     "        OUTPUT C",         //
                     "        STOP   "}},
        ProgramCase{"Maximum",
                    {"program max; var x, y, m: integer;",
                     "begin read(x, y); if x > y then m := x else m := y; write(m) end."},
                    {"        INPUT  X",               //
                     "        INPUT  Y",               //
                     "        MOV    X,$wr4",          //
                     "        MOV    Y,$wr5",          //
                     "        SUB    $wr4,$wr5,$wr6",  //
                     "        IFGO   $L1",             //
                     "        GO     $L2",             //
                     "$L1:    MOV    X,M",             //
                     "        GO     $L3",             //
                     "$L2:    MOV    Y,M",             //
                     "$L3:    OUTPUT M",               //
                     "        STOP   "}},
        ProgramCase{"ForSum",
                    {"var i, n, s: integer;",
                     "begin read(n); s := 0; for i := 1 to n do s := s + i; write(s) end."},
                    {"        INPUT  N",               //
                     "        MOV    <0>,S",           //
                     "        MOV    <1>,$wr4",        //
                     "        MOV    N,$wr5",          //
                     "        SUB    $wr4,$wr5,$wr6",  //
                     "        IFGO   $L2",             //
                     "        MOV    $wr4,I",          //
                     "$L1:    ADD    S,I,S",           //
                     "        ADD    I,<1>,I",         //
                     "        SUB    I,$wr5,$wr6",     //
                     "        IFGO   $L2",             //
                     "        GO     $L1",             //
                     "$L2:    OUTPUT S",               //
                     "        STOP   "}},
        ProgramCase{"Factorial",
                    {"var n, f: integer;",
                     "begin read(n); f := 1; while n > 1 do begin f := f * n; n := n - 1 end;",
                     "write(f) end."},
                    {"        INPUT  N",               //
                     "        MOV    <1>,F",           //
                     "$L1:    MOV    N,$wr3",          //
                     "        MOV    <1>,$wr4",        //
                     "        SUB    $wr3,$wr4,$wr5",  //
                     "        IFGO   $L2",             //
                     "        GO     $L3",             //
                     "$L2:    MUL    F,N,F",           //
                     "        SUB    N,<1>,N",         //
                     "        GO     $L1",             //
                     "$L3:    OUTPUT F",               //
                     "        STOP   "}},
        ProgramCase{"NestedForDownto",
                    {"var x, a, b: integer;",
                     "begin for x := 1 to 3 do for a := x downto 1 do b := a end."},
                    {"        MOV    <1>,$wr4",        //
                     "        MOV    <3>,$wr5",        //
                     "        SUB    $wr4,$wr5,$wr6",  //
                     "        IFGO   $L2",             //
                     "        MOV    $wr4,X",          //
                     "$L1:    MOV    X,$wr7",          //
                     "        MOV    <1>,$wr8",        //
                     "        SUB    $wr8,$wr7,$wr9",  //
                     "        IFGO   $L4",             //
                     "        MOV    $wr7,A",          //
                     "$L3:    MOV    A,B",             //
                     "        SUB    A,<1>,A",         //
                     "        SUB    $wr8,A,$wr9",     //
                     "        IFGO   $L4",             //
                     "        GO     $L3",             //
                     "$L4:    ADD    X,<1>,X",         //
                     "        SUB    X,$wr5,$wr6",     //
                     "        IFGO   $L2",             //
                     "        GO     $L1",             //
                     "$L2:    STOP   "}},
        ProgramCase{"EmptyBlock", {"begin end."}, {"        STOP   "}},
        ProgramCase{"TemporariesTakenBack",
                    {"var x, a: integer; begin x := 1 + (2 * (3 + (4 * a))) end."},
                    {"        MUL    <4>,A,$wr3",     //
                     "        ADD    <3>,$wr3,$wr3",  //
                     "        MUL    <2>,$wr3,$wr3",  //
                     "        ADD    <1>,$wr3,X",     //
                     "        STOP   "}},
        ProgramCase{"TemporariesNotSharedAcrossStatements",
                    {"var x, a, b, c: integer;", "begin x := a * b + c * a; x := 1 + 2 * 3 end."},
                    {"        MUL    A,B,$wr5",      //
                     "        MUL    C,A,$wr6",      //
                     "        ADD    $wr5,$wr6,X",   //
                     "        MUL    <2>,<3>,$wr7",  //
                     "        ADD    <1>,$wr7,X",    //
                     "        STOP   "}},
        ProgramCase{
            "FalseLabelsInARowGiveANop",
            {"var x, a, b: integer;", "begin if a > 0 then if b > 0 then x := 1; x := 3 end."},
            {"        MOV    A,$wr4",          //
             "        MOV    <0>,$wr5",        //
             "        SUB    $wr4,$wr5,$wr6",  //
             "        IFGO   $L1",             //
             "        GO     $L2",             //
             "$L1:    MOV    B,$wr4",          //
             "        MOV    <0>,$wr5",        //
             "        SUB    $wr4,$wr5,$wr6",  //
             "        IFGO   $L3",             //
             "        GO     $L4",             //
             "$L3:    MOV    <1>,X",           //
             "$L4:    NOP    ",                //
             "$L2:    MOV    <3>,X",           //
             "        STOP   "}},
        ProgramCase{"IfWithoutElseLabelsTheStop",
                    {"var a: integer; begin if a >= 1 then a := 0; end."},
                    {"        MOV    A,$wr2",          //
                     "        MOV    <1>,$wr3",        //
                     "        SUB    $wr3,$wr2,$wr4",  //
                     "        IFGO   $L2",             //
                     "$L1:    MOV    <0>,A",           //
                     "$L2:    STOP   "}},
        ProgramCase{"ForBodyKeepsTheLoopTemporaries",
                    {"var i, n, x, a, b, c, d: integer;",
                     "begin for i := 1 to n do x := a * b + c * d end."},
                    {"        MOV    <1>,$wr8",         //
                     "        MOV    N,$wr9",           //
                     "        SUB    $wr8,$wr9,$wr10",  //
                     "        IFGO   $L2",              //
                     "        MOV    $wr8,I",           //
                     "$L1:    MUL    A,B,$wr11",        //
                     "        MUL    C,D,$wr12",        //
                     "        ADD    $wr11,$wr12,X",    //
                     "        ADD    I,<1>,I",          //
                     "        SUB    I,$wr9,$wr10",     //
                     "        IFGO   $L2",              //
                     "        GO     $L1",              //
                     "$L2:    STOP   "}},
        ProgramCase{"ConstantsAndLongNamesWrittenAsTheyAre",
                    {"const m = -3; big = 2147483647; var my_var1: integer;",
                     "begin my_var1 := m; my_var1 := big - 0 end."},
                    {"        MOV    <-3>,MY_VAR1",              //
                     "        SUB    <2147483647>,<0>,MY_VAR1",  //
                     "        STOP   "}},
        ProgramCase{"LabelsInTheLabelColumn",
                    {"var s, i: integer; begin s := 0;",
                     "while i < 1 do ; while i < 1 do ; while i < 1 do ;",
                     "while i < 1 do s := s + i end."},
                    {"        MOV    <0>,S",           //
                     "$L1:    MOV    I,$wr3",          //
                     "        MOV    <1>,$wr4",        //
                     "        SUB    $wr4,$wr3,$wr5",  //
                     "        IFGO   $L2",             //
                     "        GO     $L3",             //
                     "$L2:    GO     $L1",             //
                     "$L3:    NOP    ",                //
                     "$L4:    MOV    I,$wr3",          //
                     "        MOV    <1>,$wr4",        //
                     "        SUB    $wr4,$wr3,$wr5",  //
                     "        IFGO   $L5",             //
                     "        GO     $L6",             //
                     "$L5:    GO     $L4",             //
                     "$L6:    NOP    ",                //
                     "$L7:    MOV    I,$wr3",          //
                     "        MOV    <1>,$wr4",        //
                     "        SUB    $wr4,$wr3,$wr5",  //
                     "        IFGO   $L8",             //
                     "        GO     $L9",             //
                     "$L8:    GO     $L7",             //
                     "$L9:    NOP    ",                //
                     "$L10:   MOV    I,$wr3",          //
                     "        MOV    <1>,$wr4",        //
                     "        SUB    $wr4,$wr3,$wr5",  //
                     "        IFGO   $L11",            //
                     "        GO     $L12",            //
                     "$L11:   ADD    S,I,S",           //
                     "        GO     $L10",            //
                     "$L12:   STOP   "}},
        ProgramCase{"TextAfterTheFullStopIsNotRead",
                    {"begin end. anything { at all", "&&& ' \" ?"},
                    {"        STOP   "}}),
    [](const ::testing::TestParamInfo<ProgramCase>& info) { return info.param.name; });

// Runs the translator on an output text that is longer than the result, to show that the old
// contents go completely and are not just overwritten from the top.
TEST(Emission, ReplacesEveryLineOfTheAutocodeText) {
  core::SourceText pascal = TextOf({"begin end."});
  // Three old lines against one new line, so the count has to go down as well.
  core::SourceText autocode = TextOf({"a", "b", "c"});
  autocode.lines[40] = "left over";
  // Called directly and without the array of origins, which is optional. Translate would start
  // from its own one-line output text.
  const pascal::Failure failure = pascal::TranslatePascal(pascal, autocode);
  EXPECT_EQ(failure.error, pascal::Error::None);
  EXPECT_EQ(autocode.count, 1);
  // Eight blanks for the empty label column, then STOP filled up to seven columns, 15 characters
  // in all.
  EXPECT_EQ(autocode.Line(1), "        STOP   ");
  // Line counts from 1, so the last line is kMaxLines itself. The loop looks past the count on
  // purpose, and the number is printed to show which line kept its text.
  for (int i = 2; i <= core::kMaxLines; ++i) EXPECT_EQ(autocode.Line(i), "") << i;
}

// Each Автокод line names the Pascal line whose statement it was made for;
// a loop's closing jump belongs to the line its body ends on, STOP to "end.".
TEST(Emission, EachLineNamesThePascalLineItCameFrom) {
  core::SourceText pascal =
      TextOf({"var a, s: integer;", "begin", "  read(a);", "  while a > 0 do",
              "  begin s := s + a;", "    a := a - 1 end;", "  write(s)", "end."});
  core::SourceText autocode;
  pascal::PascalLines origins;
  // Filled with a value that is no line number, so an entry the translator does not write shows up
  // as -1 and can't pass for 0.
  origins.fill(-1);
  // The lines and origins read below mean something only after a successful translation, so a
  // failure ends the test here.
  ASSERT_EQ(pascal::TranslatePascal(pascal, autocode, &origins).error, pascal::Error::None);
  std::vector<std::string> lines;
  for (int line = 1; line <= autocode.count; ++line) {
    lines.push_back(std::to_string(origins[line - 1]) + " " + Compact(autocode.Line(line)));
  }
  EXPECT_EQ(lines, std::vector<std::string>({"3 INPUT A", "4 $L1: MOV A,$wr3", "4 MOV <0>,$wr4",
                                             "4 SUB $wr3,$wr4,$wr5", "4 IFGO $L2", "4 GO $L3",
                                             "5 $L2: ADD S,A,S", "6 SUB A,<1>,A", "6 GO $L1",
                                             "7 $L3: OUTPUT S", "8 STOP"}));
  // Eleven lines are written, so this is the twelfth entry. It held -1 before the call, so 0 here
  // shows that the translator resets the entry after its last line.
  EXPECT_EQ(origins[autocode.count], 0);  // nothing past the lines written
}

}  // namespace
}  // namespace pascal_test
