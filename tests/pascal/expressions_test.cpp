// SPDX-License-Identifier: MIT
// Expressions in postfix form and as Автокод lines; conditions as jumps.
#include <gtest/gtest.h>

#include "pascal_cases.h"

namespace pascal_test {
namespace {

// Variables X, A, B, C (entries 1 to 4) and the constant N = −3; no condition,
// so the first temporary of pass 2 is $wr5.
std::vector<std::string> WithXabc(const std::string& statement) {
  return {"var x, a, b, c: integer; const n = -3; begin", statement, "end."};
}

// One statement with both of its translated forms: the postfix items of the first pass, beginning
// with the assigned variable, and the Autocode lines made from them, without the closing STOP.
struct ExpressionCase {
  std::string statement;
  std::string items;
  std::string lines;
};

// Compares the two passes separately, so a wrong order of operations can be told from a wrong
// choice of temporaries.
TEST(Expressions, PostfixItemsAndLines) {
  // The last operation writes straight into X, and a MOV appears only when there is no operation
  // at all. A temporary is free again once it has been read, even for the result of the same line:
  // a + b * c - a puts the product in $wr5, adds A to it back into $wr5, then subtracts into X.
  // Two results waiting together need two, as in (1 + 2) * (a - b) with $wr5 and $wr6. A leading
  // minus becomes a subtraction from <0>, even for the literal 7, while the constant N arrives
  // already negative as <-3>.
  const ExpressionCase cases[] = {
      {"x := a + b * c", "X A B C * + :=", "MUL B,C,$wr5 / ADD A,$wr5,X"},
      {"x := (a + b) * c", "X A B + C * :=", "ADD A,B,$wr5 / MUL $wr5,C,X"},
      {"x := a - b - c", "X A B - C - :=", "SUB A,B,$wr5 / SUB $wr5,C,X"},
      {"x := a - (b - c)", "X A B C - - :=", "SUB B,C,$wr5 / SUB A,$wr5,X"},
      {"x := a * b div c", "X A B * C DIV :=", "MUL A,B,$wr5 / DIV $wr5,C,X"},
      {"x := -a * b", "X A NEG B * :=", "SUB <0>,A,$wr5 / MUL $wr5,B,X"},
      {"x := -(a + b)", "X A B + NEG :=", "ADD A,B,$wr5 / SUB <0>,$wr5,X"},
      {"x := a mod 10", "X A num 10 MOD :=", "MOD A,<10>,X"},
      {"x := (1 + 2) * (a - b)",
       "X num 1 num 2 + A B - * :=", "ADD <1>,<2>,$wr5 / SUB A,B,$wr6 / MUL $wr5,$wr6,X"},
      {"x := a", "X A :=", "MOV A,X"},
      {"x := -7", "X num 7 NEG :=", "SUB <0>,<7>,X"},
      {"x := n * (a + 1)", "X const N A num 1 + * :=", "ADD A,<1>,$wr5 / MUL <-3>,$wr5,X"},
      // Further shapes: signs, mixed ranks, comments and line ends inside.
      {"x := +a - b + c", "X A B - C + :=", "SUB A,B,$wr5 / ADD $wr5,C,X"},
      {"x := a div b mod c", "X A B DIV C MOD :=", "DIV A,B,$wr5 / MOD $wr5,C,X"},
      {"x := -a - b", "X A NEG B - :=", "SUB <0>,A,$wr5 / SUB $wr5,B,X"},
      {"x := a + b * c - a", "X A B C * + A - :=", "MUL B,C,$wr5 / ADD A,$wr5,$wr5 / SUB $wr5,A,X"},
      {"x := (-a)", "X A NEG :=", "SUB <0>,A,X"},
      {"x := ((a))", "X A :=", "MOV A,X"},
      {"x:={c}a{d}*{e}b", "X A B * :=", "MUL A,B,X"},
      {"x := a{c}*{d}b MoD 2", "X A B * num 2 MOD :=", "MUL A,B,$wr5 / MOD $wr5,<2>,X"},
      {"x := 2147483647", "X num 2147483647 :=", "MOV <2147483647>,X"},
      {"x := 0000000001 * a", "X num 1 A * :=", "MUL <1>,A,X"},
  };
  for (const ExpressionCase& c : cases) {
    EXPECT_EQ(ItemsOf(WithXabc(c.statement)), c.items) << c.statement;
    // The rows leave out STOP because it ends the program, not the statement, so it is added here.
    EXPECT_TRUE(TranslatesTo(WithXabc(c.statement), c.lines + " / STOP"));
  }
}

// A line end separates words like a blank, an empty line changes nothing, and the comment opened
// after the first a closes on the next line. With only two variables the first temporary is $wr3.
TEST(Expressions, ReachAcrossLines) {
  EXPECT_TRUE(
      TranslatesTo({"var x, a: integer; begin x :=", "  a {first", "note} *", "", "  (a + 1) end."},
                   "ADD A,<1>,$wr3 / MUL A,$wr3,X / STOP"));
}

// A sign is accepted only where an expression begins, including after '(', hence the refusal of a
// * -b and 5 - -3. A lone plus produces no item and counts as a missing expression, while a lone
// minus is a bad one. Numbers are limited to ten digits, leading zeros included, and the mark
// stands before the eleventh; a ten-digit number that is too large is marked after its last digit.
// Relation characters are taken together, so == is refused as a whole, but in "< =" the blank
// leaves '=' where the right side should begin. Parentheses may enclose arithmetic, not a
// relation.
INSTANTIATE_TEST_SUITE_P(
    Expressions, ErrorCases,
    ::testing::Values(
        ErrorCase{"SignAfterOperator", WithXabc("x := a * -b"), Error::BadExpression, 2, 10,
                  "x := a * ?-b"},
        ErrorCase{"SecondMinus", WithXabc("x := 5 - -3"), Error::BadExpression, 2, 10,
                  "x := 5 - ?-3"},
        ErrorCase{"MinusAlone", WithXabc("x := -;"), Error::BadExpression, 2, 7, "x := -?;"},
        ErrorCase{"PlusAlone", WithXabc("x := +;"), Error::ExpressionRequired, 2, 7, "x := +?;"},
        ErrorCase{"NothingAfterAssign", WithXabc("x := ;"), Error::ExpressionRequired, 2, 6,
                  "x := ?;"},
        ErrorCase{"CloseWithoutOpen", WithXabc("x := a);"), Error::UnpairedParentheses, 2, 7,
                  "x := a?);"},
        ErrorCase{"OpenNotClosed", WithXabc("x := (a;"), Error::UnpairedParentheses, 2, 8,
                  "x := (a?;"},
        ErrorCase{"OpenNotClosedAtLineEnd", WithXabc("x := ((a)"), Error::UnpairedParentheses, 3, 1,
                  "?end."},
        ErrorCase{"EmptyParentheses", WithXabc("x := ();"), Error::BadExpression, 2, 7,
                  "x := (?);"},
        ErrorCase{"OperatorBeforeEnd", WithXabc("x := a div;"), Error::BadExpression, 2, 11,
                  "x := a div?;"},
        ErrorCase{"UnknownOperand", WithXabc("x := a + y;"), Error::UnknownIdentifier, 2, 11,
                  "x := a + y?;"},
        ErrorCase{"ReservedOperand", WithXabc("x := a + then"), Error::ReservedIdentifier, 2, 14,
                  "x := a + then?"},
        ErrorCase{"OperandAfterOperand", WithXabc("x := a b"), Error::SemicolonRequired, 2, 8,
                  "x := a ?b"},
        ErrorCase{"NumberThenName", WithXabc("x := 1abc"), Error::SemicolonRequired, 2, 7,
                  "x := 1?abc"},
        ErrorCase{"ElevenDigits", WithXabc("x := 12345678901"), Error::BadIntegerConstant, 2, 16,
                  "x := 1234567890?1"},
        ErrorCase{"ElevenDigitsOfSmallValue", WithXabc("x := 00000000001"),
                  Error::BadIntegerConstant, 2, 16, "x := 0000000000?1"},
        ErrorCase{"AboveTheLargest", WithXabc("x := 2147483648;"), Error::BadIntegerConstant, 2, 16,
                  "x := 2147483648?;"},
        ErrorCase{"RelationInParentheses", WithXabc("if (a > b) then x := 1;"),
                  Error::UnpairedParentheses, 2, 7, "if (a ?> b) then x := 1;"},
        ErrorCase{"RelationCharactersApart", WithXabc("if a < = b then x := 1;"),
                  Error::ExpressionRequired, 2, 8, "if a < ?= b then x := 1;"},
        ErrorCase{"NoRelation", WithXabc("if a then x := 1;"), Error::RelationRequired, 2, 6,
                  "if a ?then x := 1;"},
        ErrorCase{"NoLeftExpression", WithXabc("if = b then x := 1;"), Error::ExpressionRequired, 2,
                  4, "if ?= b then x := 1;"},
        ErrorCase{"NoRightExpression", WithXabc("if a > then x := 1;"), Error::ReservedIdentifier,
                  2, 12, "if a > then? x := 1;"},
        ErrorCase{"DoubleEquals", WithXabc("if a == b then x := 1;"), Error::RelationRequired, 2, 6,
                  "if a ?== b then x := 1;"},
        ErrorCase{"DoubleLess", WithXabc("if a << b then x := 1;"), Error::RelationRequired, 2, 6,
                  "if a ?<< b then x := 1;"},
        ErrorCase{"DoubleGreater", WithXabc("if a>>b then x := 1;"), Error::RelationRequired, 2, 5,
                  "if a?>>b then x := 1;"}),
    ErrorCaseName);

// A relation and the jumps it must become in an IF whose statement begins at $L1 and whose end is
// $L2.
struct ConditionCase {
  std::string relation;
  std::string lines;  // with A = $wr3, B = $wr4, D = $wr5
};

// IFGO jumps when the difference just computed is positive, so each relation is built from the
// signs of A - B and B - A. For "=" with 3 and 5, A - B is -2 and does not jump, then B - A is 2
// and jumps to $L2, past the statement; with equal values both are 0 and control falls into $L1.
// Relations whose true case falls through need no final GO. The reversed spellings =<, => and ><
// must give the same lines as <=, >= and <>.
TEST(Conditions, EachRelationBecomesSubtractionsAndJumps) {
  const ConditionCase cases[] = {
      {"=", "SUB $wr3,$wr4,$wr5 / IFGO $L2 / SUB $wr4,$wr3,$wr5 / IFGO $L2"},
      {"<", "SUB $wr4,$wr3,$wr5 / IFGO $L1 / GO $L2"},
      {">", "SUB $wr3,$wr4,$wr5 / IFGO $L1 / GO $L2"},
      {"<=", "SUB $wr3,$wr4,$wr5 / IFGO $L2"},
      {"=<", "SUB $wr3,$wr4,$wr5 / IFGO $L2"},
      {">=", "SUB $wr4,$wr3,$wr5 / IFGO $L2"},
      {"=>", "SUB $wr4,$wr3,$wr5 / IFGO $L2"},
      {"<>", "SUB $wr3,$wr4,$wr5 / IFGO $L1 / SUB $wr4,$wr3,$wr5 / IFGO $L1 / GO $L2"},
      {"><", "SUB $wr3,$wr4,$wr5 / IFGO $L1 / SUB $wr4,$wr3,$wr5 / IFGO $L1 / GO $L2"},
  };
  for (const ConditionCase& c : cases) {
    // Both sides are copied into temporaries even when they are plain variables, so a subtraction
    // in either direction finds its operands in fixed places.
    EXPECT_TRUE(
        TranslatesTo({"var a, b: integer; begin if a " + c.relation + " b then a := 0; end."},
                     "MOV A,$wr3 / MOV B,$wr4 / " + c.lines + " / $L1: MOV <0>,A / $L2: STOP"));
  }
}

// The sides of a relation are ordinary expressions whose targets are the first two temporaries of
// the condition; a final operation therefore writes directly to $wr3 or $wr4.
TEST(Conditions, OnExpressions) {
  const AcceptedCase cases[] = {
      // The expressions are assigned without MOV.
      {"var a, b: integer; begin if a + b > 0 then a := 0; end.",
       "ADD A,B,$wr3 / MOV <0>,$wr4 / SUB $wr3,$wr4,$wr5 / IFGO $L1 / GO $L2 / "
       "$L1: MOV <0>,A / $L2: STOP"},
      // A relation may touch its operands, and a sign may follow it.
      {"var a, b: integer; begin if a<>-b then a:=0; end.",
       "MOV A,$wr3 / SUB <0>,B,$wr4 / SUB $wr3,$wr4,$wr5 / IFGO $L1 / "
       "SUB $wr4,$wr3,$wr5 / IFGO $L1 / GO $L2 / $L1: MOV <0>,A / $L2: STOP"},
  };
  for (const AcceptedCase& c : cases) EXPECT_TRUE(TranslatesTo({c.text}, c.lines));
}

}  // namespace
}  // namespace pascal_test
