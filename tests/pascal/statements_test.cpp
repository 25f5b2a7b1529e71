// SPDX-License-Identifier: MIT
// Statement sequences, separators and the statements' errors.
#include <gtest/gtest.h>

#include "pascal_cases.h"

namespace pascal_test {
namespace {

// Runs small Pascal programs through the translator and compares the output with expected text, or
// the error with its code, line, column and marked line. Accepted programs are listed in a table,
// where " / " separates the output lines; the refused ones are parameters of the shared ErrorCases
// suite. Both kinds use the same declarations, x, a and b as variables and n as the constant 4, so
// a case needs to spell out only its statements. The two halves complement each other: a separator
// tolerated in the first often has a near twin in the second that is refused.
TEST(Statements, AcceptedShapes) {
  // Stands in front of each accepted text, so none of those repeats a declaration. Declarations
  // give no output line of their own: the program of bare semicolons yields STOP alone. A use of n
  // comes out as the constant, as in MOV <4>,$wr5 for the loop on a < n.
  const std::string vars = "var x, a, b: integer; const n = 4; ";
  // Comparisons subtract so that a positive difference means true: a > b gives A - B, but a < n
  // gives n - A. A line carries one label, so a NOP is put in where two would meet, as with $L1
  // and $L2 after an empty THEN branch. The FOR case tests before its first pass: with a = 3 the
  // start is 4, 4 - 4 is not positive, the body runs once and x ends at 3; with a = 2 the start is
  // 3, 4 - 3 is positive, and the loop is skipped with x unassigned.
  const AcceptedCase cases[] = {
      {"begin ; x := 1 end.", "MOV <1>,X / STOP"},
      {"begin x := 1;; x := 2 end.", "MOV <1>,X / MOV <2>,X / STOP"},
      {"begin x := 1; end.", "MOV <1>,X / STOP"},
      {"begin ;;; end.", "STOP"},
      {"BEGIN begin X := 1 END; begin end END.", "MOV <1>,X / STOP"},
      {"begin read(x, a); write(x, a, b) end.",
       "INPUT X / INPUT A / OUTPUT X / OUTPUT A / OUTPUT B / STOP"},
      {"begin if a > b then x := 1; end.",
       "MOV A,$wr4 / MOV B,$wr5 / SUB $wr4,$wr5,$wr6 / IFGO $L1 / GO $L2 / $L1: MOV <1>,X / "
       "$L2: STOP"},
      {"begin if a > b then x := 1 else x := 2 end.",
       "MOV A,$wr4 / MOV B,$wr5 / SUB $wr4,$wr5,$wr6 / IFGO $L1 / GO $L2 / $L1: MOV <1>,X / "
       "GO $L3 / $L2: MOV <2>,X / $L3: STOP"},
      {"begin if a > 0 then begin b := 1; a := 2 end else b := 3; end.",
       "MOV A,$wr4 / MOV <0>,$wr5 / SUB $wr4,$wr5,$wr6 / IFGO $L1 / GO $L2 / $L1: MOV <1>,B / "
       "MOV <2>,A / GO $L3 / $L2: MOV <3>,B / $L3: STOP"},
      {"begin if a > 0 then ; end.",
       "MOV A,$wr4 / MOV <0>,$wr5 / SUB $wr4,$wr5,$wr6 / IFGO $L1 / GO $L2 / $L1: NOP / $L2: STOP"},
      {"begin if a > 0 then if b > 0 then x := 1 else a := 2 else x := 3 end.",
       "MOV A,$wr4 / MOV <0>,$wr5 / SUB $wr4,$wr5,$wr6 / IFGO $L1 / GO $L2 / "
       "$L1: MOV B,$wr4 / MOV <0>,$wr5 / SUB $wr4,$wr5,$wr6 / IFGO $L3 / GO $L4 / "
       "$L3: MOV <1>,X / GO $L5 / $L4: MOV <2>,A / $L5: GO $L6 / $L2: MOV <3>,X / $L6: STOP"},
      {"begin while a < n do a := a + 1; x := a end.",
       "$L1: MOV A,$wr4 / MOV <4>,$wr5 / SUB $wr5,$wr4,$wr6 / IFGO $L2 / GO $L3 / "
       "$L2: ADD A,<1>,A / GO $L1 / $L3: MOV A,X / STOP"},
      {"begin for x := a + 1 downto n do ; end.",
       "ADD A,<1>,$wr4 / MOV <4>,$wr5 / SUB $wr5,$wr4,$wr6 / IFGO $L2 / MOV $wr4,X / "
       "$L1: SUB X,<1>,X / SUB $wr5,X,$wr6 / IFGO $L2 / GO $L1 / $L2: STOP"},
      {"begin if a > 0 then while b > 0 do b := b - 1; x := 1 end.",
       "MOV A,$wr4 / MOV <0>,$wr5 / SUB $wr4,$wr5,$wr6 / IFGO $L1 / GO $L2 / "
       "$L1: NOP / $L3: MOV B,$wr4 / MOV <0>,$wr5 / SUB $wr4,$wr5,$wr6 / IFGO $L4 / GO $L5 / "
       "$L4: SUB B,<1>,B / GO $L3 / $L5: NOP / $L2: MOV <1>,X / STOP"},
  };
  // Declarations and statements are joined into one source line, so these cases say nothing about
  // line breaks; the full stop test below covers those.
  for (const AcceptedCase& c : cases) EXPECT_TRUE(TranslatesTo({vars + c.text}, c.lines));
}

// Comments and blank lines between the last END and its full stop are skipped. The search must
// cross line ends, yet stop when the text runs out: TextEndsAfterTheFinalEnd has the same first
// two lines and nothing after them, and expects UnexpectedEnd right behind the END.
TEST(Statements, FullStopMayFollowOnALaterLine) {
  EXPECT_TRUE(TranslatesTo({"begin", "end", "  {the end}", "", "  ."}, "STOP"));
}

// Gives the statement a line of its own, the second of three, so that an expected column counts
// from the start of the statement and doesn't shift when the declarations change. A case that
// needs the error on another line, or the END on the same line, spells out its whole text.
std::vector<std::string> InBlock(const std::string& statement) {
  return {"var x, a, b: integer; const n = 4; begin", statement, "end."};
}

// The column is that of the "?" in the marked line, counted from 1. A word that was read and
// refused has the mark behind it: in read(n) the n is column 6, so 7 is expected. Where a symbol
// is missing, the mark goes before whatever stands there, even a word: x := 1 a := 2 is marked at
// 8, in front of the a. The code also depends on the place: an undeclared name or a constant is a
// Syntax error at the start of a statement, but a constant in a READ or WRITE list or after FOR is
// an UnknownIdentifier.
INSTANTIATE_TEST_SUITE_P(
    Statements, ErrorCases,
    ::testing::Values(
        ErrorCase{"NoBeginAfterSections",
                  {"program p; x := 1"},
                  Error::BeginRequired,
                  1,
                  13,
                  "program p; x? := 1"},
        ErrorCase{"LabelSection",
                  {"program p; label 1;"},
                  Error::BeginRequired,
                  1,
                  17,
                  "program p; label? 1;"},
        ErrorCase{"SymbolAfterSections",
                  {"program p; 5 begin end."},
                  Error::Syntax,
                  1,
                  12,
                  "program p; ?5 begin end."},
        ErrorCase{"StatementBeginsWithASymbol", InBlock("x := 1; 5"), Error::BadStatement, 2, 9,
                  "x := 1; ?5"},
        ErrorCase{"UndeclaredName", InBlock("y := 1"), Error::Syntax, 2, 2, "y? := 1"},
        ErrorCase{"ConstantAssigned", InBlock("n := 1"), Error::Syntax, 2, 2, "n? := 1"},
        ErrorCase{"Goto", InBlock("goto 1"), Error::Syntax, 2, 5, "goto? 1"},
        ErrorCase{"ElseOutOfPlace", InBlock("else x := 1"), Error::Syntax, 2, 5, "else? x := 1"},
        ErrorCase{"EqualsForAssign", InBlock("x = 1"), Error::Syntax, 2, 3, "x ?= 1"},
        ErrorCase{"AssignCharactersApart", InBlock("x : = 1"), Error::Syntax, 2, 3, "x ?: = 1"},
        ErrorCase{"MissingSemicolon", InBlock("x := 1 a := 2"), Error::SemicolonRequired, 2, 8,
                  "x := 1 ?a := 2"},
        ErrorCase{"ReadWithoutParenthesis", InBlock("read x"), Error::OpenParenRequired, 2, 6,
                  "read ?x"},
        ErrorCase{"ReadEmptyList", InBlock("read()"), Error::IdentifierRequired, 2, 6, "read(?)"},
        ErrorCase{"ReadListEndsAfterComma", InBlock("read(x,)"), Error::IdentifierRequired, 2, 8,
                  "read(x,?)"},
        ErrorCase{"ReadConstant", InBlock("read(n)"), Error::UnknownIdentifier, 2, 7, "read(n?)"},
        ErrorCase{"WriteConstant", InBlock("write(x, n)"), Error::UnknownIdentifier, 2, 11,
                  "write(x, n?)"},
        ErrorCase{"WriteExpression", InBlock("write(x + 1)"), Error::CloseParenRequired, 2, 9,
                  "write(x ?+ 1)"},
        ErrorCase{"ReadListNotClosed", InBlock("read(x a)"), Error::CloseParenRequired, 2, 8,
                  "read(x ?a)"},
        ErrorCase{"IfWithoutThen", InBlock("if a > b x := 1"), Error::ThenRequired, 2, 11,
                  "if a > b x? := 1"},
        ErrorCase{"ThenBranchBeforeEnd",
                  {"var x, a, b: integer;", "begin if a > b then x := 1 end."},
                  Error::BadStatement,
                  2,
                  31,
                  "begin if a > b then x := 1 end?."},
        ErrorCase{"ThenBranchFollowedByAStatement", InBlock("if a > b then x := 1 x := 2"),
                  Error::BadStatement, 2, 23, "if a > b then x := 1 x? := 2"},
        ErrorCase{"WhileWithoutDo", InBlock("while a > b x := 1"), Error::DoRequired, 2, 14,
                  "while a > b x? := 1"},
        ErrorCase{"ForNotAVariable", InBlock("for n := 1 to 2 do ;"), Error::UnknownIdentifier, 2,
                  6, "for n? := 1 to 2 do ;"},
        ErrorCase{"ForWithoutName", InBlock("for 1 to 2 do ;"), Error::UnknownIdentifier, 2, 5,
                  "for ?1 to 2 do ;"},
        ErrorCase{"ForWithoutAssign", InBlock("for x = 1 to 2 do ;"), Error::Syntax, 2, 7,
                  "for x ?= 1 to 2 do ;"},
        ErrorCase{"ForWithoutTo", InBlock("for x := 1 upto 2 do ;"), Error::ToOrDowntoRequired, 2,
                  16, "for x := 1 upto? 2 do ;"},
        ErrorCase{"ForWithoutDo", InBlock("for x := 1 to 2 x := 1"), Error::DoRequired, 2, 18,
                  "for x := 1 to 2 x? := 1"},
        ErrorCase{"ForWithoutFinalValue", InBlock("for x := 1 to do ;"), Error::ReservedIdentifier,
                  2, 17, "for x := 1 to do? ;"},
        ErrorCase{"TextEndsAfterTheFinalEnd", {"begin", "end"}, Error::UnexpectedEnd, 2, 4, "end?"},
        ErrorCase{"TextEndsInsideTheBlock",
                  {"var x: integer;", "begin x := 1;"},
                  Error::UnexpectedEnd,
                  2,
                  14,
                  "begin x := 1;?"},
        ErrorCase{"SemicolonAfterTheFinalEnd",
                  {"begin end;"},
                  Error::FullStopRequired,
                  1,
                  10,
                  "begin end?;"},
        ErrorCase{
            "EndTwice", {"begin end end."}, Error::FullStopRequired, 1, 11, "begin end ?end."},
        // An END that closes no block is out of place: without that, these texts
        // would be read forever or accepted with their blocks mismatched.
        ErrorCase{"EndInBothBranches",
                  {"var a: integer; begin if a > 0 then end else end."},
                  Error::Syntax,
                  1,
                  49,
                  "var a: integer; begin if a > 0 then end else end?."},
        ErrorCase{
            "EndClosesTheBlockOfANestedIf",
            {"var a: integer;", "begin if a > 0 then end else if a < 0 then end else begin ; end."},
            Error::Syntax,
            2,
            47,
            "begin if a > 0 then end else if a < 0 then end? else begin ; end."},
        ErrorCase{"ElseBlockAfterAnEndInsideAThenBranch",
                  {"var a: integer;",
                   "begin if a > 0 then if a < 0 then end else begin a := 1; a := 2 end."},
                  Error::BadStatement,
                  2,
                  68,
                  "begin if a > 0 then if a < 0 then end else begin a := 1; a := 2 end?."}),
    ErrorCaseName);

}  // namespace
}  // namespace pascal_test
