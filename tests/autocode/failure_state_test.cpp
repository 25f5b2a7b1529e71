// SPDX-License-Identifier: MIT
// What a failed translation leaves: memory, counts and tables after errors in
// either pass, the refusals at the limits of the tables and of memory, and the
// mark in lines at the length limit.
#include <gtest/gtest.h>

#include <string>

#include "translation.h"

namespace autocode_test {
namespace {

// Checks what a refused program leaves behind. Labels and the command count come from pass one, so
// an error there leaves all memory undefined and the operand tables empty. Operands are placed in
// pass two, so an error there keeps the commands already translated and the constants already met.
// The limit tests then fill the tables, memory and a line of text to the last place and one step
// beyond.
void ExpectUndefinedFrom(const Translation& t, int first) {
  for (int cell = first; cell <= core::kCells; ++cell) {
    EXPECT_EQ(t.Word(cell), ".. .. .. ..") << "cell " << cell;
  }
}

// A translation on memory that an earlier program filled.
Translation TranslateOverFullMemory(const std::vector<std::string>& lines) {
  Translation t;
  // The old values are defined, so a cell later found undefined was cleared by the translation
  // itself.
  for (core::Cell& cell : t.machine.memory) core::CellOfValue(7, cell);
  for (size_t i = 0; i < lines.size(); ++i) t.text.lines[i] = lines[i];
  t.text.count = static_cast<int>(lines.size());
  t.Run();
  return t;
}

// n lines made by line(k) for k = 1..n.
template <typename MakeLine>
std::vector<std::string> Lines(int n, MakeLine line) {
  std::vector<std::string> lines;
  for (int k = 1; k <= n; ++k) lines.push_back(line(k));
  return lines;
}

TEST(FailureState, AfterAnErrorInPassOneAllMemoryIsUndefined) {
  Translation t = TranslateOverFullMemory({"L1: MOV <1>,A", "", "L2: STOP", "L1: NOP", "GO L1"});
  EXPECT_EQ(t.message, "Повторная метка");
  // Counted in lines of the text, the empty second one included.
  EXPECT_EQ(t.line, 4);
  EXPECT_EQ(t.column, 4);
  ExpectUndefinedFrom(t, 1);
  // MOV, STOP and the faulty NOP are counted; GO L1 after them is not.
  EXPECT_EQ(t.machine.programLength, 3);
  // A and <1> stand in the first line, yet neither is entered: operands wait for pass two.
  EXPECT_EQ(t.tables.variableCount, 0);
  EXPECT_EQ(t.tables.constantCount, 0);
}

TEST(FailureState, AfterAnErrorInPassTwoTheCommandsBeforeAndTheConstantsMetStay) {
  Translation t = TranslateOverFullMemory({"MOV <7>,A", "ADD A,<3>,B", "ADD <9>,C D", "STOP"});
  EXPECT_EQ(t.message, "Неверный разделитель");
  EXPECT_EQ(t.line, 3);
  EXPECT_EQ(t.column, 11);
  // Known in full from pass one, although only two commands were translated; data therefore starts
  // at cell 5.
  EXPECT_EQ(t.machine.programLength, 4);
  // <7> is in cell 5 (10 hex) and A in cell 6 (14 hex); <3> and B follow as 18 and 1C.
  EXPECT_EQ(t.Word(1), "00 10 00 14");
  EXPECT_EQ(t.Word(2), "01 14 18 1C");
  EXPECT_EQ(t.Word(3), ".. .. .. ..");
  EXPECT_EQ(t.Word(4), ".. .. .. ..");
  EXPECT_EQ(t.Word(5), "00 00 00 07");  // <7>
  EXPECT_EQ(t.Word(6), ".. .. .. ..");  // A
  EXPECT_EQ(t.Word(7), "00 00 00 03");  // <3>
  EXPECT_EQ(t.Word(8), ".. .. .. ..");  // B
  EXPECT_EQ(t.Word(9), "00 00 00 09");  // <9>, met in the faulty line
  ExpectUndefinedFrom(t, 10);           // C and beyond
  // Only the blank label field of the faulty line is there, not its command.
  EXPECT_EQ(t.tables.listing[2], "        ");
}

TEST(FailureState, TwentyOneVariables) {
  // Twenty-one commands leave cells 22 to 41 to the twenty variables that fit, so the next free
  // cell is 42. The mark goes in front of V21, at column 7.
  Translation t = Translate(Lines(21, [](int k) { return "INPUT V" + std::to_string(k); }));
  EXPECT_EQ(t.message, "Переполнение таблицы переменных");
  EXPECT_EQ(t.line, 21);
  EXPECT_EQ(t.column, 7);
  EXPECT_EQ(t.text.Line(21), "INPUT ?V21");
  EXPECT_EQ(t.tables.variableCount, 20);
  EXPECT_EQ(t.machine.nextFreeCell, 42);
}

TEST(FailureState, TwentyOneConstants) {
  Translation t = Translate(Lines(21, [](int k) { return "OUTPUT <" + std::to_string(k) + ">"; }));
  EXPECT_EQ(t.message, "Переполнение таблицы констант");
  EXPECT_EQ(t.line, 21);
  EXPECT_EQ(t.column, 8);
  EXPECT_EQ(t.tables.constantCount, 20);
  // The twentieth constant, 20 or 14 hex, is in cell 41 = 21 + 20.
  EXPECT_EQ(t.Word(41), "00 00 00 14");
  ExpectUndefinedFrom(t, 42);
}

TEST(FailureState, TwentyOneLabels) {
  Translation t = Translate(Lines(21, [](int k) { return "  L" + std::to_string(k) + ": NOP"; }));
  EXPECT_EQ(t.message, "Переполнение таблицы меток");
  EXPECT_EQ(t.line, 21);
  EXPECT_EQ(t.column, 3);
  EXPECT_EQ(t.tables.labelCount, 20);
  // Labels are gathered in pass one, so not even the first NOP is in memory, unlike after the two
  // overflows above.
  ExpectUndefinedFrom(t, 1);
}

TEST(FailureState, CommandsMayFillMemoryUpToTheIndicatorAndIt) {
  // With 63 commands cell 64 stays undefined; the 64th STOP is written into it like into any other
  // cell.
  for (auto [commands, indicator] : {std::pair{63, ".. .. .. .."}, {64, "77 00 00 00"}}) {
    Translation t = Translate(Lines(commands, [](int) { return "STOP"; }));
    EXPECT_EQ(t.message, "") << commands;
    EXPECT_EQ(t.machine.programLength, commands);
    EXPECT_EQ(t.machine.nextFreeCell, commands + 1);
    EXPECT_EQ(t.Word(64), indicator) << commands;
  }
}

TEST(FailureState, SixtyFourCommandsLeaveNoCellForData) {
  std::vector<std::string> lines = Lines(64, [](int) { return "NOP"; });
  // The operand stands in the last command, so the 63 before it are translated and stay; cell 64
  // itself remains undefined because its command was refused.
  lines[63] = "OUTPUT <1>";
  Translation t = Translate(lines);
  EXPECT_EQ(t.message, "Переполнение памяти");
  EXPECT_EQ(t.line, 64);
  EXPECT_EQ(t.column, 8);
  EXPECT_EQ(t.text.Line(64), "OUTPUT ?<1>");
  EXPECT_EQ(t.machine.programLength, 64);
  EXPECT_EQ(t.Word(63), "FF 00 00 00");
  EXPECT_EQ(t.Word(64), ".. .. .. ..");
}

TEST(FailureState, NoVariableOrConstantTakesTheIndicator) {
  // After 62 commands the first operand takes cell 63 and the second would need 64, which data may
  // not use even while it is free. The columns are where that second operand begins: B at 7, <2>
  // at 9.
  for (auto [first, column] : {std::pair{"ADD A,B,C", 7}, {"ADD <1>,<2>,<3>", 9}}) {
    std::vector<std::string> lines = Lines(62, [](int) { return "NOP"; });
    lines[0] = first;
    Translation t = Translate(lines);
    EXPECT_EQ(t.message, "Переполнение памяти") << first;
    EXPECT_EQ(t.line, 1);
    EXPECT_EQ(t.column, column);
    EXPECT_EQ(t.machine.nextFreeCell, 64);
    EXPECT_EQ(t.Word(64), ".. .. .. ..");
    EXPECT_EQ(t.tables.variableCount + t.tables.constantCount, 1);
  }
}

TEST(FailureState, AMarkInAFullLineKeepsItAt255Characters) {
  // the error lies within the line: the last character drops
  Translation inside = Translate({"ADD A B" + std::string(248, 'x')});
  EXPECT_EQ(inside.column, 7);
  EXPECT_EQ(inside.text.Line(1), "ADD A ?B" + std::string(247, 'x'));
  // the error lies past the last character: the mark takes the last column
  Translation after = Translate({std::string(250, ' ') + "ADD A"});
  EXPECT_EQ(after.message, "Синтаксическая ошибка");
  EXPECT_EQ(after.column, 255);
  EXPECT_EQ(after.text.Line(1), std::string(250, ' ') + "ADD ?");
}

}  // namespace
}  // namespace autocode_test
