// SPDX-License-Identifier: MIT
// translate: the generated Автокод of a .pas program and the rows of the
// memory distribution.
#include <sstream>
#include <string>
#include <vector>

#include "batch/exit_codes.h"
#include "batch_rig.h"

namespace batch_test {
namespace {

using namespace batch;

// Translates small programs and compares chosen rows of the printed memory table, and for Pascal
// also the Autocode listed before it. SplitLines turns the output into rows that can be indexed,
// and Padded builds the fixed-width first column of the expected rows. A final newline adds no
// empty row, so the row counts are exact.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Pads by characters, not bytes. The start must not be longer than the wanted width, because the
// subtraction is unsigned.
std::string Padded(std::string utf8Start, size_t characters) {
  // Every character of these rows but the Cyrillic ones is one byte.
  size_t length = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "переменная" is 20
  // bytes but 10 characters.
  for (unsigned char c : utf8Start) length += (c & 0xC0) != 0x80;
  return utf8Start + std::string(characters - length, ' ');
}

TEST_F(BatchTest, AutocodeTranslationPrintsTheSixtyFourRows) {
  WriteProgram("add.avt", {"INPUT A", "INPUT B", "ADD A,B,C", "OUTPUT C", "STOP"});
  BatchResult result = Batch({"translate", "add.avt"});
  ASSERT_EQ(result.code, kExitDone) << result.err;
  EXPECT_EQ(result.err, "");
  std::vector<std::string> rows = SplitLines(result.out);
  ASSERT_EQ(rows.size(), 64u);
  // A row's address is four times its index, so row 2 is 08. Five commands fill 00 to 10, which
  // puts A, B and C at 14, 18 and 1C; row 8 is the first unused one.
  EXPECT_EQ(rows[2], Padded("        ADD    A,B,C", 32) + "│      3      │  08 │ 01 14 18 1C ");
  EXPECT_EQ(rows[5], Padded("           переменная", 32) + "│      A      │  14 │ .. .. .. .. ");
  EXPECT_EQ(rows[8], " " + std::string(30, '.') + " │ ........... │  20 │ .. .. .. .. ");
  EXPECT_EQ(rows[63], " " + std::string(30, '.') + " │ ........... │  FC │ .. .. .. .. ");
}

TEST_F(BatchTest, PascalTranslationPrintsTheGeneratedAutocodeFirst) {
  WriteProgram("sum.pas", {"program sum; var a, b, c: integer;",
                           "begin read(a, b); c := a + b * 2; write(c) end."});
  BatchResult result = Batch({"translate", "sum.pas"});
  ASSERT_EQ(result.code, kExitDone) << result.err;
  std::vector<std::string> lines = SplitLines(result.out);
  ASSERT_EQ(lines.size(), 6u + 1u + 64u);
  // The product is computed first into the work cell $wr4, since multiplication binds tighter than
  // the addition.
  const std::vector<std::string> autocode = {
      "        INPUT  A",        "        INPUT  B", "        MUL    B,<2>,$wr4",
      "        ADD    A,$wr4,C", "        OUTPUT C", "        STOP   ",
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), autocode);
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], Padded("        INPUT  A", 32) + "│      1      │  00 │ 00 FC 00 18 ");
  EXPECT_EQ(lines[7 + 8],
            Padded("           константа", 32) + "│     <2>     │  20 │ 00 00 00 02 ");
}

}  // namespace
}  // namespace batch_test
