// SPDX-License-Identifier: MIT
// The heading and the CONST and VAR sections.
#include <gtest/gtest.h>

#include "pascal/statements.h"
#include "pascal/translation.h"
#include "pascal_cases.h"

namespace pascal_test {
namespace {

// Checks what the heading and declarations of a Pascal program leave behind, at three depths. One
// test stops after parsing and reads the tables of the Translation object that StartTranslation
// prepares and ParseProgram fills. Another takes texts all the way to Autocode lines, where a
// constant appears as its value in angle brackets. The rows at the end feed the ErrorCases suite
// with faulty texts, each of which must give its own error at an exact line and column.
TEST(Declarations, FillTheTables) {
  const core::SourceText text =
      TextOf({"program demo; const n = 10; m = -3; var a, b: integer; s: integer;", "begin end."});
  pascal::Translation t;
  pascal::StartTranslation(t, text);
  pascal::ParseProgram(t);
  // Stops the test here on a failure, since tables filled only in part would make the checks below
  // meaningless.
  ASSERT_FALSE(pascal::Failed(t));
  const pascal::Tables& tables = t.tables;
  ASSERT_EQ(tables.constants.count, 2);
  // Entries count from 1, and names are kept in capitals whatever the case in the text, which is
  // how SUM, sum and sUm can meet in one entry.
  EXPECT_EQ(tables.constants.At(1).name, "N");
  EXPECT_EQ(tables.constants.At(1).value, 10);
  EXPECT_EQ(tables.constants.At(2).name, "M");
  // The sign belongs to the stored value: no negation is left for the statements that use M.
  EXPECT_EQ(tables.constants.At(2).value, -3);
  ASSERT_EQ(tables.variables.count, 3);
  EXPECT_EQ(tables.variables.At(1), "A");
  EXPECT_EQ(tables.variables.At(2), "B");
  EXPECT_EQ(tables.variables.At(3), "S");
  // Temporaries are numbered on from the variables: with A, B and S in entries 1 to 3, the first
  // one would be $wr4.
  EXPECT_EQ(t.nextTemp, 4);
  // The 10 and -3 live in the constants table only; the number table is for literals written in
  // statements, and there are none here.
  EXPECT_EQ(tables.numbers.count, 0);
  EXPECT_EQ(tables.labels.count, 0);
}

TEST(Declarations, AcceptedForms) {
  // Beyond the plain forms, these rows fix some freedoms: CONST and VAR sections may alternate, a
  // sign may stand apart from its digits or have a comment between, and the program's name may be
  // used again for a variable. The smallest constant is -2147483647, because the digits alone must
  // not exceed 2147483647.
  const AcceptedCase cases[] = {
      {"begin end.", "STOP"},
      {"var a: integer; const n = 5; var b: integer; begin a := n; b := a end.",
       "MOV <5>,A / MOV A,B / STOP"},
      {"const m = - 5; begin end. ", "STOP"},
      {"const m = -{note}5; var x: integer; begin x := m end.", "MOV <-5>,X / STOP"},
      {"const p = +7; q = -2147483647; var x: integer; begin x := p - q end.",
       "SUB <7>,<-2147483647>,X / STOP"},
      {"var x: Integer; y: INTEGER; z: integer; begin end.", "STOP"},
      {"program x; var x: integer; begin x := 1 end.", "MOV <1>,X / STOP"},
      {"PROGRAM P;CONST N=1;VAR X,Y:INTEGER;BEGIN X:=N END.", "MOV <1>,X / STOP"},
      {"var Sum: integer; begin SUM := sum + sUm end.", "ADD SUM,SUM,SUM / STOP"},
  };
  for (const AcceptedCase& c : cases) EXPECT_TRUE(TranslatesTo({c.text}, c.lines));
}

// A row holds the case name, the text, the error, its line and column counted from 1, and the line
// with a '?' inserted at that column. Where something required is absent, the mark stands before
// what was found instead: "const n 5;" gives column 9, just before the 5. Where a word or number
// was read and then refused, it stands after it: the second a of "var a, a" ends at column 8, so
// the mark is at 9. Several texts also lack their BEGIN part, yet the earlier error is the one
// reported.
INSTANTIATE_TEST_SUITE_P(
    Declarations, ErrorCases,
    ::testing::Values(
        ErrorCase{"ProgramWithoutName",
                  {"program; begin end."},
                  Error::IdentifierRequired,
                  1,
                  8,
                  "program?; begin end."},
        ErrorCase{"HeadingWithoutSemicolon",
                  {"program p begin end."},
                  Error::SemicolonRequired,
                  1,
                  11,
                  "program p ?begin end."},
        ErrorCase{"VarWithoutName",
                  {"var ; begin end."},
                  Error::IdentifierRequired,
                  1,
                  5,
                  "var ?; begin end."},
        ErrorCase{"NameMissingAfterComma",
                  {"var a, : integer;"},
                  Error::IdentifierRequired,
                  1,
                  8,
                  "var a, ?: integer;"},
        ErrorCase{"NoWordAfterDeclaration",
                  {"var a: integer; 5"},
                  Error::IdentifierRequired,
                  1,
                  17,
                  "var a: integer; ?5"},
        ErrorCase{"NoColon", {"var a integer;"}, Error::ColonRequired, 1, 7, "var a ?integer;"},
        ErrorCase{"NoTypeName", {"var a: ;"}, Error::IdentifierRequired, 1, 8, "var a: ?;"},
        ErrorCase{"RealType", {"var x: real;"}, Error::BadType, 1, 12, "var x: real?;"},
        ErrorCase{"DeclarationWithoutSemicolon",
                  {"var x: integer begin end."},
                  Error::SemicolonRequired,
                  1,
                  16,
                  "var x: integer ?begin end."},
        ErrorCase{"SameVariableTwice",
                  {"var a, a: integer;"},
                  Error::DuplicateIdentifier,
                  1,
                  9,
                  "var a, a?: integer;"},
        ErrorCase{"VariableNamedLikeAConstant",
                  {"const x = 1; var x: integer;"},
                  Error::DuplicateIdentifier,
                  1,
                  19,
                  "const x = 1; var x?: integer;"},
        ErrorCase{"ConstantNamedLikeAVariable",
                  {"var x: integer; const X = 1;"},
                  Error::DuplicateIdentifier,
                  1,
                  24,
                  "var x: integer; const X? = 1;"},
        ErrorCase{"ReservedVariableName",
                  {"var begin: integer;"},
                  Error::ReservedIdentifier,
                  1,
                  10,
                  "var begin?: integer;"},
        ErrorCase{"EndAsTheNextDeclaration",
                  {"var x: integer; end."},
                  Error::ReservedIdentifier,
                  1,
                  20,
                  "var x: integer; end?."},
        ErrorCase{"ReservedConstantName",
                  {"const div = 1;"},
                  Error::ReservedIdentifier,
                  1,
                  10,
                  "const div? = 1;"},
        ErrorCase{
            "ConstantWithoutEquals", {"const n 5;"}, Error::EqualsRequired, 1, 9, "const n ?5;"},
        ErrorCase{"ConstantWithoutNumber",
                  {"const n = ;"},
                  Error::IntegerConstantRequired,
                  1,
                  11,
                  "const n = ?;"},
        ErrorCase{"ConstantOfAConstant",
                  {"const n = 1; m = n;"},
                  Error::IntegerConstantRequired,
                  1,
                  18,
                  "const n = 1; m = ?n;"},
        ErrorCase{"TwoSigns",
                  {"const m = --5;"},
                  Error::IntegerConstantRequired,
                  1,
                  12,
                  "const m = -?-5;"},
        ErrorCase{"ConstantTooLarge",
                  {"const n = -2147483648;"},
                  Error::BadIntegerConstant,
                  1,
                  22,
                  "const n = -2147483648?;"},
        ErrorCase{"ConstantWithoutSemicolon",
                  {"const n = 5 var x: integer;"},
                  Error::SemicolonRequired,
                  1,
                  13,
                  "const n = 5 ?var x: integer;"}),
    ErrorCaseName);

}  // namespace
}  // namespace pascal_test
