// SPDX-License-Identifier: MIT
#include "codeedit/code_editor.h"

#include <gtest/gtest.h>

#include "../machine/machine_rig.h"

namespace codeedit {
namespace {

using testing_rig::End;
using testing_rig::Placed;
using namespace screen;

// Each pair is a screen column, counted from 1, and the text that starts there.
const std::string kEditorLegend = Placed({{2, "<F1>"},
                                          {6, "-Помощь"},
                                          {14, "<F2>"},
                                          {18, "-16<->2"},
                                          {26, "<F3>"},
                                          {30, "-Просмотр"},
                                          {40, "<F4>"},
                                          {44, "-Очистка"},
                                          {53, "<F9>"},
                                          {57, "-Исполнение"},
                                          {69, "<ESC>"},
                                          {74, "-Выход"}});
const std::string kViewLegend = Placed({{3, "<F1>"},
                                        {7, " - Помощь"},
                                        {19, "<F2>"},
                                        {23, " - 16<->2"},
                                        {35, "<ESC>"},
                                        {40, " - Возврат в редактор"}});
// Four two-digit groups, nine columns apart. The field is drawn from column 17, so its first digit
// is at column 20, where the cursor is expected.
const std::string kEmptyField = "   ..       ..       ..       ..   ";

struct EditorRig : testing_rig::MachineRig {
  // A program of n words (FF nop instructions) from cell 1.
  void Program(int n) {
    // The low byte holds the cell number, so a check such as 0xFF000003 in cell 3 shows that the
    // word is still in its own place.
    for (int cell = 1; cell <= n; ++cell) Set(cell, 0xFF000000 + cell);
    m.programLength = n;
  }
  End Edit() {
    return Run([&] { EditMachineCode(ui, m); });
  }
  // The address of the current cell, which is (cell - 1) * 4: cell 2 is 0 4 and cell 64 is F C.
  std::string Counter() const { return Text(63, 22, 11); }
  std::string Address(int line) const { return Text(4, line, 11); }
  // The one highlighted line of the memory view, 0 when there is none.
  int MarkedLine() const {
    // Scans all thirteen lines of the view without stopping at the first match, so that a second
    // highlighted line is reported as a failure.
    int marked = 0;
    for (int line = 6; line <= 18; ++line) {
      if (Attr(4, line) == AttrOf(PanelSelBack, PanelText)) {
        EXPECT_EQ(marked, 0) << "two marked lines";
        marked = line;
      }
    }
    return marked;
  }
};

// The radix is preset to 2 to show that the editor sets it to 16 on opening. With no program no
// memory line is highlighted, although the counter already stands at address 0.
TEST(CodeEditor, OpensOnAnEmptyMemory) {
  EditorRig rig;
  rig.m.displayRadix = 2;
  EXPECT_EQ(rig.Edit(), End::ScriptEnded);
  EXPECT_EQ(rig.m.displayRadix, 16);
  EXPECT_EQ(rig.Text(72, 1, 7), "< 16 > ");
  EXPECT_EQ(rig.Row(25), kEditorLegend);
  EXPECT_EQ(rig.Attr(2, 25), rig.AttrOf(KeysBack, KeysKey));
  EXPECT_EQ(rig.Attr(6, 25), rig.AttrOf(KeysBack, KeysText));
  EXPECT_EQ(rig.MarkedLine(), 0);
  EXPECT_EQ(rig.Counter(), "    0 0    ");
  EXPECT_EQ(rig.Attr(67, 22), rig.AttrOf(PanelBack, PanelText));
  EXPECT_EQ(rig.Text(4, 22, 11), "    F C    ");
  EXPECT_EQ(rig.Text(17, 22, 35), kEmptyField);
  EXPECT_EQ(rig.CursorX(), 20);
  EXPECT_EQ(rig.CursorY(), 22);
}

TEST(CodeEditor, OpeningPositionFollowsTheProgramLength) {
  struct Case {
    int length;
    int markedLine;
    const char* topAddress;
    const char* counter;
  };
  for (Case c :
       {Case{0, 0, "    0 0    ", "    0 0    "}, Case{1, 7, "    0 0    ", "    0 4    "},
        Case{12, 18, "    0 0    ", "    3 0    "}, Case{13, 18, "    0 4    ", "    3 4    "},
        Case{63, 18, "    C C    ", "    F C    "}, Case{64, 18, "    C C    ", "    F C    "}}) {
    SCOPED_TRACE(c.length);
    EditorRig rig;
    rig.Program(c.length);
    rig.Edit();
    EXPECT_EQ(rig.MarkedLine(), c.markedLine);
    EXPECT_EQ(rig.Address(6), c.topAddress);
    EXPECT_EQ(rig.Counter(), c.counter);
  }
}

TEST(CodeEditor, StoringAWordMovesToTheNextCell) {
  EditorRig rig;
  rig.device.Type("00fc0020\r");
  rig.Edit();
  EXPECT_EQ(rig.At(1), 0x00FC0020u);
  EXPECT_TRUE(rig.Defined(1));
  EXPECT_EQ(rig.m.programLength, 1);
  EXPECT_EQ(rig.Text(16, 6, 37), "    00       FC       00       20    ");
  EXPECT_EQ(rig.Attr(20, 6), rig.AttrOf(PanelBack, PanelFrameText));
  EXPECT_EQ(rig.MarkedLine(), 7);
  EXPECT_EQ(rig.Counter(), "    0 4    ");
  EXPECT_EQ(rig.Text(16, 22, 37), " " + kEmptyField + " ");
  EXPECT_EQ(rig.CursorX(), 20);
}

TEST(CodeEditor, StoringScrollsTheViewOneLinePerWord) {
  EditorRig rig;
  rig.Program(12);
  rig.device.Type("01020304\r0A0B0C0D\r");
  rig.Edit();
  EXPECT_EQ(rig.m.programLength, 14);
  EXPECT_EQ(rig.Address(6), "    0 8    ");
  EXPECT_EQ(rig.Text(16, 16, 37), "    01       02       03       04    ");
  EXPECT_EQ(rig.Text(16, 17, 37), "    0A       0B       0C       0D    ");
  EXPECT_EQ(rig.Address(18), "    3 8    ");
  EXPECT_EQ(rig.MarkedLine(), 18);
}

// The first word goes into cell 64 and there is no cell after it, so the second overwrites it. The
// length stops at 64.
TEST(CodeEditor, TheLastCellStaysCurrent) {
  EditorRig rig;
  rig.Program(63);
  rig.device.Type("11111111\r22222222\r");
  rig.Edit();
  EXPECT_EQ(rig.At(64), 0x22222222u);
  EXPECT_EQ(rig.m.programLength, 64);
  EXPECT_EQ(rig.Address(18), "    F C    ");
  EXPECT_EQ(rig.MarkedLine(), 18);
  EXPECT_EQ(rig.Counter(), "    F C    ");
}

// In binary a word takes 32 digits, and the addresses switch to binary along with it.
TEST(CodeEditor, BinaryWordEqualsItsHexadecimalForm) {
  EditorRig rig;
  rig.device.Press("F2").Type("00000000000000011111110000001000\r");
  rig.Edit();
  EXPECT_EQ(rig.At(1), 0x0001FC08u);
  EXPECT_EQ(rig.Text(72, 1, 6), "< 2 > ");
  EXPECT_EQ(rig.Text(16, 6, 37), " 00000000 00000001 11111100 00001000 ");
  EXPECT_EQ(rig.Address(7), " 0000 0100 ");
}

// ';' and 'C' have the character codes 0x3B and 0x43, the scan codes of F1 and F9. As plain
// characters the first must be ignored and the second taken as a digit. F5, Up and Home are
// ignored, so C and seven zeros make up the eight digits.
TEST(CodeEditor, FunctionKeysCountOnlyAsExtendedKeys) {
  EditorRig rig;
  rig.device.Type(";C").Press("F5").Press("Up").Press("Home").Type("0000000\r");
  rig.Edit();
  EXPECT_EQ(rig.At(1), 0xC0000000u);
  EXPECT_EQ(rig.MarkedLine(), 7);
}

TEST(CodeEditor, FunctionKeysDropAPartlyTypedWord) {
  for (const char* key : {"F1", "F2", "F3", "F9"}) {
    SCOPED_TRACE(key);
    EditorRig rig;
    rig.Program(1);
    rig.device.Type("1234").Press(key);
    // One Esc returns to the editor from all three; F2 does not leave it and needs a second press
    // instead, to get back to hexadecimal.
    if (std::string(key) != "F2") rig.device.Press("Esc");  // out of help, view mode, run
    if (std::string(key) == "F2") rig.device.Press("F2");
    rig.device.Type("5\r");  // only one digit in a fresh field: nothing stored
    rig.Edit();
    EXPECT_FALSE(rig.Defined(2));
    // The lone 5 stands in the first position, so the digits 1234 typed before the key are gone.
    EXPECT_EQ(rig.Text(17, 22, 35), "   5.       ..       ..       ..   ");
    EXPECT_EQ(rig.Row(25), kEditorLegend);
  }
}

// The next free cell is the one after the program, 3 + 1 = 4. The unfinished word is dropped, not
// stored.
TEST(CodeEditor, EscLeavesWithTheNextFreeCell) {
  EditorRig rig;
  rig.Program(3);
  rig.device.Type("1234").Press("Esc");
  EXPECT_EQ(rig.Edit(), End::Returned);
  EXPECT_EQ(rig.m.nextFreeCell, 4);
  EXPECT_FALSE(rig.Defined(4));
}

// With length 0, F9 opens a message box over the memory view instead of the run screen. After
// Enter the lines under the box must be drawn again.
TEST(CodeEditor, RunningAnEmptyProgramIsRefused) {
  EditorRig rig;
  rig.device.Press("F9");
  EXPECT_EQ(rig.Edit(), End::ScriptEnded);
  EXPECT_EQ(rig.Text(31, 11, 18), "Введите  программу");
  EXPECT_EQ(rig.Attr(31, 11), rig.AttrOf(BoxBack, BoxText));
  EXPECT_EQ(rig.Text(16, 6, 1), "┌");
  EXPECT_EQ(rig.Text(30, 17, 33), " Для продолжения нажмите <Enter> ");

  EditorRig after;
  after.device.Press("F9").ThenWait().Press("Enter");
  EXPECT_EQ(after.Edit(), End::ScriptEnded);
  EXPECT_EQ(after.Row(25), kEditorLegend);
  EXPECT_EQ(after.Text(16, 11, 37), " " + kEmptyField + " ");  // the box is gone
}

// The run screen has a legend of its own and shows memory from address 0, yet the editor's
// position must survive it.
TEST(CodeEditor, RunAndBackKeepsTheCurrentCell) {
  EditorRig rig;
  rig.Program(13);
  rig.device.Press("F9");
  EXPECT_EQ(rig.Edit(), End::ScriptEnded);
  EXPECT_EQ(rig.Text(2, 25, 4), "<F1>");
  EXPECT_EQ(rig.Text(48, 25, 4), "<F4>");
  EXPECT_EQ(rig.Address(6), "    0 0    ");

  EditorRig back;
  back.Program(13);
  // The word typed after the return goes into cell 14, the cell that was current before the run.
  // The current cell then becomes 15, which puts the top at cell 3, address 0 8.
  back.device.Press("F9").Press("F3").ThenWait().Press("Enter").Press("Esc").Type("AAAAAAAA\r");
  back.Edit();
  EXPECT_EQ(back.At(14), 0xAAAAAAAAu);  // the program ran into cell 14 and failed there
  EXPECT_EQ(back.Row(25), kEditorLegend);
  EXPECT_EQ(back.Address(6), "    0 8    ");
  EXPECT_EQ(back.MarkedLine(), 18);
}

// The clear question: " Да " at box column 20 and " Нет " at 28 of row 7 of
// the box (14, 7)-(65, 16).
TEST(CodeEditor, ClearAsksFirst) {
  EditorRig shown;
  shown.Program(3);
  shown.device.Press("F4");
  shown.Edit();
  EXPECT_EQ(shown.Text(34, 10, 12), "Вы уверены ?");
  EXPECT_EQ(shown.Text(33, 13, 13), " Да      Нет ");
  // The question opens with the highlight on " Нет ", so Enter by itself does not clear the
  // memory.
  EXPECT_EQ(shown.Attr(41, 13), shown.AttrOf(DeskBack, BoxBack));
  EXPECT_EQ(shown.Attr(33, 13), shown.AttrOf(BoxBack, BoxText));

  EditorRig no;
  no.Program(3);
  // Esc and Right must not lead to the clearing answer: after Enter the program, its words and the
  // current cell are as before.
  no.device.Press("F4").ThenWait().Press("Esc").Press("Right").Press("Enter");
  no.Edit();
  EXPECT_EQ(no.m.programLength, 3);
  EXPECT_EQ(no.At(3), 0xFF000003u);
  EXPECT_EQ(no.MarkedLine(), 9);
  EXPECT_EQ(no.Row(25), kEditorLegend);

  EditorRig yes;
  yes.Program(3);
  // Set to a nonzero value so that the test can tell whether clearing resets the registers as well
  // as the memory.
  yes.m.registers.w = 1;
  // Left moves from " Нет " to " Да ". The word typed afterwards has to land in cell 1 and make a
  // program of length 1.
  yes.device.Press("F4").ThenWait().Press("Left").Press("Enter").Type("77000000\r");
  yes.Edit();
  EXPECT_EQ(yes.m.programLength, 1);
  EXPECT_EQ(yes.At(1), 0x77000000u);
  EXPECT_FALSE(yes.Defined(2));
  EXPECT_FALSE(yes.Defined(3));
  EXPECT_EQ(yes.m.registers.w, 0);
  EXPECT_EQ(yes.MarkedLine(), 7);
}

struct ViewCase {
  int length;        // the program, which also places the current cell
  const char* keys;  // after F3
  int line;          // the marked line afterwards
  const char* topAddress;
  const char* counter;
};

TEST(ViewMode, MovesAndTheirEdges) {
  // PgDn moves the current cell and the top by twelve: from cell 1 to 13, address 3 0. From cell
  // 57 it would pass the end, so it stops at cell 64 with the top at 52. PgUp from cell 17 would
  // put the top before cell 1, so it goes to cell 1. End selects the last word of the program, not
  // the free cell after it.
  const ViewCase cases[] = {
      {0, "Up", 6, "    0 0    ", "    0 0    "},
      {0, "Left", 6, "    0 0    ", "    0 0    "},
      {0, "Down", 7, "    0 0    ", "    0 4    "},
      {0, "PgDn", 6, "    3 0    ", "    3 0    "},
      {0, "End", 6, "    0 0    ", "    0 0    "},
      {5, "End", 10, "    0 0    ", "    1 0    "},
      {20, "Home", 6, "    0 0    ", "    0 0    "},
      {20, "End", 18, "    1 C    ", "    4 C    "},
      {12, "Down", 18, "    0 4    ", "    3 4    "},
      {13, "Up", 17, "    0 4    ", "    3 0    "},
      {56, "PgDn", 18, "    C C    ", "    F C    "},
      {16, "PgUp", 6, "    0 0    ", "    0 0    "},
      {40, "PgUp", 18, "    4 0    ", "    7 0    "},
      {63, "Down", 18, "    C C    ", "    F C    "},
      {63, "PgDn", 18, "    C C    ", "    F C    "},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " " << c.keys);
    EditorRig rig;
    rig.Program(c.length);
    rig.device.Press("F3").Press(c.keys);
    rig.Edit();
    EXPECT_EQ(rig.Row(25), kViewLegend);
    EXPECT_EQ(rig.MarkedLine(), c.line);
    EXPECT_EQ(rig.Address(6), c.topAddress);
    EXPECT_EQ(rig.Counter(), c.counter);
  }
}

TEST(ViewMode, UpAtTheTopLineScrollsBack) {
  EditorRig rig;
  rig.Program(13);  // current cell 14 on line 18, view top 2
  rig.device.Press("F3").Press("Up", 12).Press("Up");
  rig.Edit();
  EXPECT_EQ(rig.MarkedLine(), 6);
  EXPECT_EQ(rig.Address(6), "    0 0    ");
  EXPECT_EQ(rig.Counter(), "    0 0    ");
}

// The counter ends at 0 C, three cells of four bytes, so all three characters must have moved
// forward by one.
TEST(ViewMode, PlainCharactersActAsTheKeys) {
  EditorRig rig;
  rig.device.Press("F3").Type("PM5");  // Down, Right, '5': three cells on
  rig.Edit();
  EXPECT_EQ(rig.Counter(), "    0 C    ");
  EditorRig back;
  back.Program(8);
  back.device.Press("F3").Type("HK8G");  // Up, Left, '8', then Home
  back.Edit();
  EXPECT_EQ(back.Counter(), "    0 0    ");
}

// Entering view mode drops the digits typed so far and shows the empty field in the frame colour.
// F2 works here too: cell 3 has address 8, shown as 0000 1000.
TEST(ViewMode, ViewModeScreen) {
  EditorRig rig;
  rig.Program(2);
  rig.device.Type("12").Press("F3");
  rig.Edit();
  EXPECT_EQ(rig.Text(16, 22, 37), " " + kEmptyField + " ");
  EXPECT_EQ(rig.Attr(20, 22), rig.AttrOf(PanelBack, PanelFrameText));
  EXPECT_EQ(rig.Attr(67, 22), rig.AttrOf(PanelBack, PanelText));
  EXPECT_EQ(rig.MarkedLine(), 8);
  EditorRig radix;
  radix.Program(2);
  radix.device.Press("F3").Press("F2");
  radix.Edit();
  EXPECT_EQ(radix.Address(8), " 0000 1000 ");
  EXPECT_EQ(radix.Counter(), " 0000 1000 ");
  EXPECT_EQ(radix.Text(4, 22, 11), " 1111 1100 ");
  EXPECT_EQ(radix.Row(25), kViewLegend);
}

// Esc from view mode makes the chosen cell the one to type into. Cell 2 lies inside the program,
// so the length stays 5 and the bar goes on to cell 3.
TEST(ViewMode, RetypingAChosenCell) {
  EditorRig rig;
  rig.Program(5);
  rig.device.Press("F3").Press("Home").Press("Down").Press("Esc").Type("ABCDEF01\r");
  rig.Edit();
  EXPECT_EQ(rig.At(2), 0xABCDEF01u);
  EXPECT_EQ(rig.m.programLength, 5);
  EXPECT_EQ(rig.MarkedLine(), 8);
  EXPECT_EQ(rig.Row(25), kEditorLegend);

  // PgDn goes from cell 3 to cell 15. Storing there extends the program to 15, although cells 3 to
  // 14 were not typed.
  EditorRig beyond;
  beyond.Program(2);
  beyond.device.Press("F3").Press("PgDn").Press("Esc").Type("00000001\r");
  beyond.Edit();
  EXPECT_EQ(beyond.At(15), 1u);
  EXPECT_EQ(beyond.m.programLength, 15);
}

}  // namespace
}  // namespace codeedit
