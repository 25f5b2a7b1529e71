// SPDX-License-Identifier: MIT
// The words, cells, tables and listing that accepted programs give.
#include <gtest/gtest.h>

#include "translation.h"

namespace autocode_test {
namespace {

// Checks accepted programs down to the single word. Each test translates a short text, asserts
// that the message is empty, and compares cells, tables and listing with values worked out by
// hand. Commands fill memory from cell 1, and variables and constants follow them in one sequence.
// An address in a word is four times the cell number less one, in hexadecimal, so cell 6 appears
// as 14.
struct CellRow {
  int cell;
  const char* word;
  const char* listing;
};

void ExpectCommands(const Translation& t, const std::vector<CellRow>& rows) {
  for (const CellRow& row : rows) {
    EXPECT_EQ(t.Word(row.cell), row.word) << "cell " << row.cell;
    // Cells count from 1 and listing lines from 0.
    EXPECT_EQ(t.tables.listing[row.cell - 1], row.listing) << "cell " << row.cell;
  }
}

TEST(Assembly, WorkedExampleWithALoop) {
  Translation t = Translate({"        INPUT N", "L1:     OUTPUT N", "        SUB N,<1>,N",
                             "        IFGO L1", "        STOP"});
  // An ASSERT, since after a refused program the checks below would only add misleading failures.
  ASSERT_EQ(t.message, "");
  EXPECT_EQ(t.machine.programLength, 5);
  EXPECT_EQ(t.machine.nextFreeCell, 8);
  // Five commands put N in cell 6 (5 * 4 = 14 hex) and <1> in cell 7 (18 hex); L1 in cell 2 is
  // address 04. FC is 63 * 4, cell 64, which stands in INPUT and OUTPUT where the other operand
  // would be.
  ExpectCommands(t, {{1, "00 FC 00 14", "        INPUT  N"},
                     {2, "00 14 00 FC", " L1:    OUTPUT N"},
                     {3, "02 14 18 14", "        SUB    N,<1>,N"},
                     {4, "0A 00 00 04", "        IFGO   L1"},
                     {5, "77 00 00 00", "        STOP   "}});
  EXPECT_EQ(t.Word(6), ".. .. .. ..");  // N: undefined until the program writes it
  EXPECT_EQ(t.Word(7), "00 00 00 01");
  ASSERT_EQ(t.tables.variableCount, 1);
  EXPECT_EQ(t.tables.variables[0].name, "N");
  EXPECT_EQ(t.tables.variables[0].cell, 6);
  ASSERT_EQ(t.tables.constantCount, 1);
  EXPECT_EQ(t.tables.constants[0].text, "1");
  EXPECT_EQ(t.tables.constants[0].cell, 7);
  ASSERT_EQ(t.tables.labelCount, 1);
  EXPECT_EQ(t.tables.labels[0].name, "L1");
  EXPECT_EQ(t.tables.labels[0].cell, 2);
  // Cell 6 holds a variable, and data cells have no listing line.
  EXPECT_EQ(t.tables.listing[5], "");
}

TEST(Assembly, OperandsTakeCellsInTheOrderMet) {
  // Four commands, so N takes cell 5 (10 hex) and <1> cell 6 (14 hex). The later mentions of N
  // find the same cell again, which leaves 7 as the next free one.
  Translation t = Translate({"INPUT N", "ADD N,<1>,N", "OUTPUT N", "STOP"});
  ASSERT_EQ(t.message, "");
  EXPECT_EQ(t.machine.programLength, 4);
  EXPECT_EQ(t.machine.nextFreeCell, 7);
  for (auto [cell, word] : {std::pair{1, "00 FC 00 10"},
                            {2, "01 10 14 10"},
                            {3, "00 10 00 FC"},
                            {4, "77 00 00 00"},
                            {5, ".. .. .. .."},
                            {6, "00 00 00 01"}}) {
    EXPECT_EQ(t.Word(cell), word) << "cell " << cell;
  }
}

TEST(Assembly, SumOfTwoNumbers) {
  Translation t = Translate({"INPUT A", "INPUT B", "ADD A,B,C", "OUTPUT C", "STOP"});
  ASSERT_EQ(t.message, "");
  // A, B and C are met in that order after five commands and take cells 6, 7 and 8: 14, 18 and 1C.
  ExpectCommands(t, {{1, "00 FC 00 14", "        INPUT  A"},
                     {2, "00 FC 00 18", "        INPUT  B"},
                     {3, "01 14 18 1C", "        ADD    A,B,C"},
                     {4, "00 1C 00 FC", "        OUTPUT C"},
                     {5, "77 00 00 00", "        STOP   "}});
  ASSERT_EQ(t.tables.variableCount, 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(t.tables.variables[k].name, std::string(1, static_cast<char>('A' + k)));
    EXPECT_EQ(t.tables.variables[k].cell, 6 + k);
  }
  EXPECT_EQ(t.machine.programLength, 5);
  EXPECT_EQ(t.machine.nextFreeCell, 9);
}

TEST(Assembly, EveryMnemonicAndItsListing) {
  // Mixed case, loose spacing, a plus sign and a comment all vanish from the listing. The last
  // three lines, a lone label, a lone comment and a single space, each still take a cell and give
  // the same word as NOP.
  Translation t = Translate({"l1:  sub n , <+1>, n ; count", "LABEL1:ADD A,B,C", "mov a, b",
                             "Mul a,b,c", "DIV A,B,C", "MOD A,B,C", "go label1", "NOP", "STOP",
                             "L5:", "; only a comment", " "});
  ASSERT_EQ(t.message, "");
  // Twelve commands put N in cell 13 (30 hex), <1> in 14 (34) and A, B, C in 15 to 17 (38, 3C,
  // 40). The label field of a listing line is eight columns wide: a space, the label and its
  // colon, which LABEL1 fills completely.
  ExpectCommands(t, {{1, "02 30 34 30", " L1:    SUB    N,<1>,N"},
                     {2, "01 38 3C 40", " LABEL1:ADD    A,B,C"},
                     {3, "00 38 00 3C", "        MOV    A,B"},
                     {4, "03 38 3C 40", "        MUL    A,B,C"},
                     {5, "04 38 3C 40", "        DIV    A,B,C"},
                     {6, "05 38 3C 40", "        MOD    A,B,C"},
                     {7, "0B 00 00 04", "        GO     LABEL1"},
                     {8, "FF 00 00 00", "        NOP    "},
                     {9, "77 00 00 00", "        STOP   "},
                     {10, "FF 00 00 00", " L5:    "},
                     {11, "FF 00 00 00", "        "},
                     {12, "FF 00 00 00", "        "}});
}

TEST(Assembly, JumpTargets) {
  // the first command's label encodes address 00; a label may be used before its line
  Translation t = Translate({"L1: SUB N,<1>,N", "IFGO L1", "GO L9", "NOP", "L9: STOP"});
  ASSERT_EQ(t.message, "");
  EXPECT_EQ(t.Word(2), "0A 00 00 00");
  // L9 labels the fifth command: 4 * 4 = 16, 10 hex.
  EXPECT_EQ(t.Word(3), "0B 00 00 10");
}

TEST(Assembly, LabelsAreCaseInsensitive) {
  Translation t = Translate({"Loop: NOP", "GO LOOP", "IFGO loop"});
  ASSERT_EQ(t.message, "");
  EXPECT_EQ(t.Word(2), "0B 00 00 00");
  EXPECT_EQ(t.Word(3), "0A 00 00 00");
  // The table keeps the name in capitals, so both spellings in the jumps find cell 1, address 00.
  EXPECT_EQ(t.tables.labels[0].name, "LOOP");
}

TEST(Assembly, ConstantsShareACellWhenTheirTextsAreEqual) {
  // The plus sign is dropped before texts are compared, so the first line uses one cell three
  // times: cell 4, 0C. "05" has the same value but another text and gets cell 5 (10 hex); X
  // follows in cell 6 (14 hex).
  Translation t = Translate({"ADD <5>,<5>,<+5>", "MOV <05>,X", "MOV X,<5>"});
  ASSERT_EQ(t.message, "");
  EXPECT_EQ(t.Word(1), "01 0C 0C 0C");
  EXPECT_EQ(t.Word(2), "00 10 00 14");
  EXPECT_EQ(t.Word(3), "00 14 00 0C");
  EXPECT_EQ(t.Word(4), "00 00 00 05");
  EXPECT_EQ(t.Word(5), "00 00 00 05");
  ASSERT_EQ(t.tables.constantCount, 2);
  EXPECT_EQ(t.tables.constants[0].text, "5");
  EXPECT_EQ(t.tables.constants[1].text, "05");
  EXPECT_EQ(t.tables.listing[0], "        ADD    <5>,<5>,<5>");
  EXPECT_EQ(t.machine.nextFreeCell, 7);
}

TEST(Assembly, ConstantValuesInTwosComplement) {
  struct Case {
    const char* constant;
    const char* text;
    const char* word;
  };
  // A minus sign stays in the text even for zero, while a plus sign goes. -12 is 2^32 - 12, FF FF
  // FF F4. The last two limits are the ends of the signed 32-bit range; the magnitude of the lower
  // one does not itself fit in a signed 32-bit number.
  for (Case c : {Case{"<-1>", "-1", "FF FF FF FF"}, Case{"<-0>", "-0", "00 00 00 00"},
                 Case{"<+0>", "0", "00 00 00 00"}, Case{"<-12>", "-12", "FF FF FF F4"},
                 Case{"<2147483647>", "2147483647", "7F FF FF FF"},
                 Case{"<-2147483648>", "-2147483648", "80 00 00 00"},
                 Case{"<0000000001>", "0000000001", "00 00 00 01"}}) {
    Translation t = Translate({std::string("OUTPUT ") + c.constant});
    ASSERT_EQ(t.message, "") << c.constant;
    EXPECT_EQ(t.tables.constants[0].text, c.text);
    // The single OUTPUT takes cell 1, so the constant is in cell 2.
    EXPECT_EQ(t.Word(2), c.word) << c.constant;
  }
}

TEST(Assembly, EmptyLinesTakeNoCell) {
  // Of eight lines only INPUT, the comment and STOP take cells, so A lands in cell 4 (0C). An
  // empty line differs here from a line with a comment or a space, which becomes a NOP.
  Translation t = Translate({"", "INPUT A", "", "", "; note", "", "STOP", ""});
  ASSERT_EQ(t.message, "");
  EXPECT_EQ(t.machine.programLength, 3);
  EXPECT_EQ(t.Word(1), "00 FC 00 0C");
  EXPECT_EQ(t.Word(2), "FF 00 00 00");
  EXPECT_EQ(t.Word(3), "77 00 00 00");
  EXPECT_EQ(t.tables.variables[0].cell, 4);
}

TEST(Assembly, ATextOfEmptyLinesHasNoCommands) {
  Translation t = Translate({"", "", ""});
  EXPECT_EQ(t.message, "");
  EXPECT_EQ(t.machine.programLength, 0);
  // With no commands and no data the first cell is still free, and the text is accepted without a
  // message.
  EXPECT_EQ(t.machine.nextFreeCell, 1);
  for (int cell = 1; cell <= core::kCells; ++cell) EXPECT_EQ(t.Word(cell), ".. .. .. ..");
}

TEST(Assembly, GeneratedPascalNamesInPascalMode) {
  // Names with a dollar sign are put in capitals like others, and $L1 and $L10 stay distinct.
  // After four commands X, <2> and $WR4 take cells 5, 6 and 7: 10, 14 and 18.
  Translation t = Translate({"        INPUT  X", "$L1:    MUL    X,<2>,$wr4", "$L10:   GO     $L1",
                             "        OUTPUT $wr4"},
                            true);
  ASSERT_EQ(t.message, "");
  EXPECT_EQ(t.tables.variables[1].name, "$WR4");
  EXPECT_EQ(t.tables.labels[1].name, "$L10");
  ExpectCommands(t, {{2, "03 10 14 18", " $L1:   MUL    X,<2>,$WR4"},
                     {3, "0B 00 00 04", " $L10:  GO     $L1"},
                     {4, "00 18 00 FC", "        OUTPUT $WR4"}});
}

TEST(Assembly, NewTranslationStartsFromScratch) {
  Translation big = Translate({"L1: ADD A,B,<3>", "L2: MOV <4>,D", "GO L1"});
  ASSERT_EQ(big.message, "");
  // Every cell gets a defined value, so one that the second run failed to clear would differ from
  // the fresh translation.
  for (core::Cell& cell : big.machine.memory) {
    core::CellOfValue(-1, cell);
  }
  // Only the text is replaced; the machine and the tables keep what the first program left until
  // Run.
  big.text = Translate({"L7: INPUT Q", "STOP"}).text;
  big.Run();
  Translation fresh = Translate({"L7: INPUT Q", "STOP"});
  ASSERT_EQ(big.message, "");
  for (int cell = 1; cell <= core::kCells; ++cell) {
    EXPECT_EQ(big.Word(cell), fresh.Word(cell)) << "cell " << cell;
    EXPECT_EQ(big.tables.listing[cell - 1], fresh.tables.listing[cell - 1]) << "cell " << cell;
  }
  EXPECT_EQ(big.tables.variableCount, 1);
  EXPECT_EQ(big.tables.constantCount, 0);
  EXPECT_EQ(big.tables.labelCount, 1);
  // Index 1 lies past the new count and held B before, as the label table held L2: entries must be
  // emptied, not just the counts reset.
  EXPECT_EQ(big.tables.variables[1].name, "");
  EXPECT_EQ(big.tables.labels[1].name, "");
  EXPECT_EQ(big.machine.programLength, 2);
  EXPECT_EQ(big.machine.nextFreeCell, 4);
}

}  // namespace
}  // namespace autocode_test
