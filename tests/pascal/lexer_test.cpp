// SPDX-License-Identifier: MIT
// Lines, blanks, comments, identifiers and numbers as the translator reads them.
#include <gtest/gtest.h>

#include "pascal/errors.h"
#include "pascal/pascal.h"
#include "pascal_cases.h"

namespace pascal_test {
namespace {

// Exercises the reading of characters by translating whole small programs and comparing the
// Autocode lines, or the error with its marked line. The accepted texts show what separates words
// and where a line or comment ends; the rows for ErrorCases show where an error is placed when a
// name, comment or text breaks off. The last tests look at the edges: a text with no lines, and
// lines of 255 characters, where inserting the mark must not lengthen the line.
TEST(Lexer, BlanksCommentsAndLineEnds) {
  const AcceptedCase cases[] = {
      {"var\tx:\binteger; begin x := 1 end.", "MOV <1>,X / STOP"},
      {"var x: integer; begin {a comment} x := {another} 1 end.", "MOV <1>,X / STOP"},
      {"var my_var1, a_: integer; begin my_var1 := a_ end.", "MOV A_,MY_VAR1 / STOP"},
      {"var abcdefgh: integer; begin abcdefgh := 1 end.", "MOV <1>,ABCDEFGH / STOP"},
      {"var x: integer; begin x := 2147483647 end.", "MOV <2147483647>,X / STOP"},
      {"begin end % whatever follows the sign is not read", "STOP"},
  };
  // The extra line with a point completes the row whose '%' hides the rest of its line; for the
  // others it follows the final END and has no effect.
  for (const AcceptedCase& c : cases) EXPECT_TRUE(TranslatesTo({c.text, "."}, c.lines));
}

// The '%' hides the '}' after it, so the comment stays open over the empty line until "still }".
TEST(Lexer, CommentsSpanLinesAndPercentEndsALineInsideThem) {
  EXPECT_TRUE(TranslatesTo({"var x: integer; { a note % with } its end in a later line", "",
                            "still }", "begin x := 1 end."},
                           "MOV <1>,X / STOP"));
}

TEST(Lexer, ALineOfTheFullLengthIsReadToItsLastCharacter) {
  // 5 + 246 + 4 characters make 255, with the closing point in the last column.
  const std::string line = "begin" + std::string(246, ' ') + "end.";
  ASSERT_EQ(line.size(), 255u);
  EXPECT_TRUE(TranslatesTo({line}, "STOP"));
}

// When the text runs out, the error is placed just past the last character read: column 7 after "x
// := 2", but column 10 in "begin end%.", because the line ends for the reader at '%'. A name of
// nine characters is marked before the ninth. In the last row the first '?' is the mark and the
// second is the character of the text.
INSTANTIATE_TEST_SUITE_P(
    Lexer, ErrorCases,
    ::testing::Values(
        ErrorCase{"EmptyLine", {""}, Error::UnexpectedEnd, 1, 1, "?"},
        ErrorCase{"StopsBeforeTheFinalEnd",
                  {"var x: integer;", "begin x := 1;", "x := 2"},
                  Error::UnexpectedEnd,
                  3,
                  7,
                  "x := 2?"},
        ErrorCase{"NameOfNineCharacters",
                  {"var abcdefghi: integer;"},
                  Error::IdentifierTooLong,
                  1,
                  13,
                  "var abcdefgh?i: integer;"},
        ErrorCase{
            "UnclosedComment", {"begin { not closed", "end."}, Error::UnexpectedEnd, 2, 5, "end.?"},
        ErrorCase{
            "PercentEndsTheLastLine", {"begin end%."}, Error::UnexpectedEnd, 1, 10, "begin end?%."},
        ErrorCase{"CyrillicLetterBeginsNoName",
                  {"var x: integer; begin \xE5 := 1 end."},  // Cyrillic х
                  Error::BadStatement,
                  1,
                  23,
                  "var x: integer; begin ?\xE5 := 1 end."},
        ErrorCase{"CharacterOutsideTheClasses",
                  {"begin ? end."},
                  Error::BadStatement,
                  1,
                  7,
                  "begin ?? end."}),
    ErrorCaseName);

TEST(Lexer, EmptyStoreIsReadAsOneEmptyLine) {
  core::SourceText pascal;
  pascal.count = 0;
  core::SourceText autocode;
  const pascal::Failure failure = pascal::TranslatePascal(pascal, autocode);
  EXPECT_EQ(failure.error, pascal::Error::UnexpectedEnd);
  EXPECT_EQ(failure.line, 1);
  EXPECT_EQ(failure.column, 1);
  EXPECT_EQ(pascal.count, 1) << "the marked line belongs to the text";
  EXPECT_EQ(pascal.Line(1), "?");
}

TEST(Lexer, MarkInALineOfTheFullLengthKeepsItAt255) {
  // The unknown name y ends at column 245; the line's last character gives way.
  const std::string line = "var x: integer; begin" + std::string(223, ' ') + "y := 1 end.";
  ASSERT_EQ(line.size(), 255u);
  // The first 244 characters are the heading and blanks, so y is in column 245 and the mark goes
  // to 246. That would make 256 characters, so the final point is dropped.
  const Outcome outcome = Translate({line});
  EXPECT_EQ(outcome.message, pascal::ErrorText(Error::Syntax));
  EXPECT_EQ(outcome.column, 246);
  const std::string& marked = outcome.pascal.Line(1);
  EXPECT_EQ(marked.size(), 255u);
  EXPECT_EQ(marked.substr(244), "y? := 1 end");
}

// The word fills columns 252 to 255, so its mark would belong in column 256. The position is still
// reported, but no character is sacrificed for a mark that cannot be shown.
TEST(Lexer, ErrorPastTheLastColumnOfAFullLineLeavesItWhole) {
  const std::string line = "begin" + std::string(246, ' ') + "goto";
  ASSERT_EQ(line.size(), 255u);
  const Outcome outcome = Translate({line});
  EXPECT_EQ(outcome.message, pascal::ErrorText(Error::Syntax));
  EXPECT_EQ(outcome.line, 1);
  EXPECT_EQ(outcome.column, 256);
  EXPECT_EQ(outcome.pascal.Line(1), line);
}

}  // namespace
}  // namespace pascal_test
