// SPDX-License-Identifier: MIT
#include "machine/panel.h"

#include <gtest/gtest.h>

#include <array>

#include "machine_rig.h"
#include "rig.h"

namespace machine {
namespace {

using testing_rig::Rig;
using namespace screen;

// Holds a machine and the panel that shows it. The panel follows later changes to m: the cells set
// in the constructor body and a radix changed by a test both appear in the next drawing.
struct PanelRig : Rig {
  core::MachineState m;
  // Must stay declared after m, because members are initialised in order of declaration and the
  // panel is given m.
  Panel panel{ui, m};

  // Cells 1 to 3 fill the top of the view and cell 13 its last row, with undefined cells between
  // them, so one picture covers both kinds of row and both ends of the view.
  PanelRig() {
    Set(1, 0x00FC0010);
    Set(2, 0x01100C14);
    Set(3, 0x80000000);
    Set(13, 0x77000000);
  }
  // Takes a cell number from 1, and marks the cell defined so that its digits are shown instead of
  // dots.
  void Set(int cell, uint32_t word) {
    core::CellOfWord(word, m.memory[cell - 1]);
    m.memory[cell - 1].defined = 1;
  }
  // The panel as the run-mode menu shows it: view from cell 1, counter 00, indicator empty.
  void DrawAll() {
    // The frames come first and the contents are written into them. The colour pair is set before
    // the counter and the indicator are filled in.
    panel.Draw();
    panel.DrawView();
    ui.Colors(PanelBack, PanelFrameText);
    // Takes a cell number, not an address: 1 is shown as 00 and 64 as FC.
    panel.ShowCounter(1);
    panel.ClearIndicator();
  }
  // Screen rows count from 1 and the array from 0. EXPECT_EQ lets the loop go on after a mismatch,
  // so one run reports each row that differs.
  void ExpectRows(const std::array<const char*, 24>& rows) {
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(Row(r), rows[r - 1]) << "row " << r;
  }
};

// Rows 6 to 18 show cells 1 to 13. An undefined cell has dots for its word but still has its
// address, which is (cell - 1) * 4: cell 13 stands at 30.
TEST(Panel, RowByRowInRadix16) {
  PanelRig rig;
  rig.DrawAll();
  rig.ExpectRows({
      "                             У К   \"R U D O R O\"                       < 16 >   ",
      "                      П А М Я Т Ь                                               ",
      "  ┌───────────┬─────────────────────────────────────┐                           ",
      "  │   Адрес   │    КОП      A1       A2       A3    │                           ",
      "  ├───────────┼─────────────────────────────────────┤       Р Е Г И С Т Р Ы     ",
      "  │    0 0    │    00       FC       00       10    │   ┌──────┬─────────────┐  ",
      "  │    0 4    │    01       10       0C       14    │   │      │             │  ",
      "  │    0 8    │    80       00       00       00    │   │ РК   │ .. .. .. .. │  ",
      "  │    0 C    │    ..       ..       ..       ..    │   │      │             │  ",
      "  │    1 0    │    ..       ..       ..       ..    │   │ РОН1 │ .. .. .. .. │  ",
      "  │    1 4    │    ..       ..       ..       ..    │   │      │             │  ",
      "  │    1 8    │    ..       ..       ..       ..    │   │ РОН2 │ .. .. .. .. │  ",
      "  │    1 C    │    ..       ..       ..       ..    │   │      │             │  ",
      "  │    2 0    │    ..       ..       ..       ..    │   │ РР   │ .. .. .. .. │  ",
      "  │    2 4    │    ..       ..       ..       ..    │   │      │             │  ",
      "  │    2 8    │    ..       ..       ..       ..    │   │  w   │             │  ",
      "  │    2 C    │    ..       ..       ..       ..    │   │      │             │  ",
      "  │    3 0    │    77       00       00       00    │   └──────┴─────────────┘  ",
      "  └───────────┴─────────────────────────────────────┘                           ",
      "                   И Н Д И К А Т О Р                         СЧЕТЧИК КОМАНД     ",
      "  ┌───────────┬─────────────────────────────────────┐     ┌─────────────────┐   ",
      "  │    F C    │    ..       ..       ..       ..    │     │       0 0       │   ",
      "  └───────────┴─────────────────────────────────────┘     └─────────────────┘   ",
      "                                                                                ",
  });
}

// The frames are the same as in radix 16, because an address takes 11 characters and a word 37 in
// both: FC becomes 11111100 in the same column. The blank registers keep their two-dot groups, as
// they do not follow the radix.
TEST(Panel, RowByRowInRadix2) {
  PanelRig rig;
  // Set before anything is drawn, so the title, the memory, the counter and the indicator all use
  // it.
  rig.m.displayRadix = 2;
  rig.DrawAll();
  rig.ExpectRows({
      "                             У К   \"R U D O R O\"                       < 2 >    ",
      "                      П А М Я Т Ь                                               ",
      "  ┌───────────┬─────────────────────────────────────┐                           ",
      "  │   Адрес   │    КОП      A1       A2       A3    │                           ",
      "  ├───────────┼─────────────────────────────────────┤       Р Е Г И С Т Р Ы     ",
      "  │ 0000 0000 │ 00000000 11111100 00000000 00010000 │   ┌──────┬─────────────┐  ",
      "  │ 0000 0100 │ 00000001 00010000 00001100 00010100 │   │      │             │  ",
      "  │ 0000 1000 │ 10000000 00000000 00000000 00000000 │   │ РК   │ .. .. .. .. │  ",
      "  │ 0000 1100 │ ........ ........ ........ ........ │   │      │             │  ",
      "  │ 0001 0000 │ ........ ........ ........ ........ │   │ РОН1 │ .. .. .. .. │  ",
      "  │ 0001 0100 │ ........ ........ ........ ........ │   │      │             │  ",
      "  │ 0001 1000 │ ........ ........ ........ ........ │   │ РОН2 │ .. .. .. .. │  ",
      "  │ 0001 1100 │ ........ ........ ........ ........ │   │      │             │  ",
      "  │ 0010 0000 │ ........ ........ ........ ........ │   │ РР   │ .. .. .. .. │  ",
      "  │ 0010 0100 │ ........ ........ ........ ........ │   │      │             │  ",
      "  │ 0010 1000 │ ........ ........ ........ ........ │   │  w   │             │  ",
      "  │ 0010 1100 │ ........ ........ ........ ........ │   │      │             │  ",
      "  │ 0011 0000 │ 01110111 00000000 00000000 00000000 │   └──────┴─────────────┘  ",
      "  └───────────┴─────────────────────────────────────┘                           ",
      "                   И Н Д И К А Т О Р                         СЧЕТЧИК КОМАНД     ",
      "  ┌───────────┬─────────────────────────────────────┐     ┌─────────────────┐   ",
      "  │ 1111 1100 │ ........ ........ ........ ........ │     │    0000 0000    │   ",
      "  └───────────┴─────────────────────────────────────┘     └─────────────────┘   ",
      "                                                                                ",
  });
}

TEST(Panel, ColoursOfTheParts) {
  PanelRig rig;
  rig.DrawAll();
  EXPECT_EQ(rig.Attr(30, 1), rig.AttrOf(TitleBack, TitleText));
  EXPECT_EQ(rig.Attr(72, 1), rig.AttrOf(TitleBack, RadixText));
  EXPECT_EQ(rig.Attr(78, 1), rig.AttrOf(TitleBack, RadixText));
  // A background has only three bits in a text attribute, hence the mask: colour 9 would come out
  // as 1.
  EXPECT_EQ(rig.Back(79, 1), rig.colors[TitleBack] & 7);
  EXPECT_EQ(rig.Attr(23, 2), rig.AttrOf(DeskBack, CaptionText));
  EXPECT_EQ(rig.Attr(62, 20), rig.AttrOf(DeskBack, CaptionText));
  // These places are blank, so only the background can be seen and only it is compared.
  EXPECT_EQ(rig.Back(1, 12), rig.BackOf(DeskBack));
  EXPECT_EQ(rig.Back(55, 12), rig.BackOf(DeskBack));
  // Points are column, then row. They take in borders, headings, cell contents and a register
  // value, which share one pair of colours after DrawAll.
  for (auto [x, y] :
       {std::pair{3, 3}, {15, 5}, {7, 4}, {53, 19}, {20, 6}, {4, 18}, {57, 6}, {59, 10}, {66, 8}}) {
    EXPECT_EQ(rig.Attr(x, y), rig.AttrOf(PanelBack, PanelFrameText)) << x << "," << y;
  }
  // The borders of the indicator and counter boxes, which use the brighter-or-not pair PanelText
  // instead of the PanelFrameText of the memory and register frames.
  for (auto [x, y] : {std::pair{3, 21}, {15, 22}, {53, 23}, {59, 21}, {77, 23}}) {
    EXPECT_EQ(rig.Attr(x, y), rig.AttrOf(PanelBack, PanelText)) << x << "," << y;
  }
}

TEST(Panel, FollowCellScrollsOnlyWhenTheCellIsOutOfView) {
  struct Case {
    int top, cell, newTop, line;
  };
  for (Case c : {Case{1, 64, 52, 18}, Case{40, 1, 1, 6}, Case{1, 13, 1, 18}, Case{1, 14, 2, 18},
                 Case{10, 15, 10, 11}, Case{52, 52, 52, 6}}) {
    PanelRig rig;
    rig.panel.Draw();
    // Moves the view without drawing it, so the addresses checked below can only come from
    // FollowCell.
    rig.panel.viewTop = c.top;
    rig.panel.FollowCell(c.cell);
    EXPECT_EQ(rig.panel.viewTop, c.newTop) << c.top << " " << c.cell;
    EXPECT_EQ(rig.panel.currentLine, c.line) << c.top << " " << c.cell;
    EXPECT_EQ(rig.Text(4, 6, 11), AddressText(c.newTop, 16));
    EXPECT_EQ(rig.Text(4, 18, 11), AddressText(c.newTop + 12, 16));
    // Checks the other lines too, so that exactly one is highlighted. Columns 4 and 52 are the
    // outer ends of the highlight; column 15, the divider between address and word, keeps the
    // frame colours even on the chosen line.
    for (int line = 6; line <= 18; ++line) {
      auto pair = line == c.line ? rig.AttrOf(PanelSelBack, PanelText)
                                 : rig.AttrOf(PanelBack, PanelFrameText);
      EXPECT_EQ(rig.Attr(4, line), pair) << line;
      EXPECT_EQ(rig.Attr(52, line), pair) << line;
      EXPECT_EQ(rig.Attr(15, line), rig.AttrOf(PanelBack, PanelFrameText)) << line;
    }
  }
}

// Cell 3 is already in view and the top stays at 1, so a FollowCell that redrew only after
// scrolling would leave the spoilt text on the screen.
TEST(Panel, FollowingAVisibleCellStillRedrawsEveryRow) {
  PanelRig rig;
  rig.DrawAll();
  rig.ui.con.WriteAt(20, 7, "XX");
  rig.ui.con.WriteAt(5, 17, "YY");
  rig.panel.FollowCell(3);
  EXPECT_EQ(rig.panel.viewTop, 1);
  EXPECT_EQ(rig.Text(16, 7, 37), "    01       10       0C       14    ");
  EXPECT_EQ(rig.Text(4, 17, 11), "    2 C    ");
  EXPECT_EQ(rig.Attr(20, 8), rig.AttrOf(PanelSelBack, PanelText));
}

TEST(Panel, RegistersWCounterAndIndicator) {
  PanelRig rig;
  rig.panel.Draw();
  rig.ui.Colors(PanelBack, PanelText);
  // Passes cells straight to the panel without running an instruction, so the test depends on the
  // drawing alone.
  rig.panel.ShowRegister(Register::Command, rig.m.memory[0]);
  rig.panel.ShowRegister(Register::Result, rig.m.memory[2]);
  rig.panel.BlankRegister(Register::Operand1);
  rig.panel.ShowW(1);
  rig.panel.ShowCounter(64);
  // Shows the word it is given: here that of cell 2, although the box is labelled FC.
  rig.panel.ShowIndicator(rig.m.memory[1]);
  // Row gives UTF-8, where frame and Cyrillic characters take several bytes, so a column is not a
  // byte offset and the text is found by its content. If it were absent, substr would throw
  // instead of reporting a mismatch.
  EXPECT_EQ(rig.Row(8).substr(rig.Row(8).find("00 FC")), "00 FC 00 10 │  ");
  EXPECT_EQ(rig.Text(66, 14, 12), "80 00 00 00 ");
  EXPECT_EQ(rig.Text(66, 10, 12), ".. .. .. .. ");
  EXPECT_EQ(rig.Text(76, 16, 1), "1");
  EXPECT_EQ(rig.Text(63, 22, 11), "    F C    ");
  EXPECT_EQ(rig.Text(16, 22, 37), "    01       10       0C       14    ");
  EXPECT_EQ(rig.Attr(66, 8), rig.AttrOf(PanelBack, PanelText));
  rig.m.displayRadix = 2;  // the registers stay hexadecimal
  rig.panel.ShowRegister(Register::Operand2, rig.m.memory[0]);
  // Written again after the radix change, and the new text must cover the old: both address forms
  // are 11 characters wide, so no digit of the hexadecimal one is left behind.
  rig.panel.ShowCounter(64);
  rig.panel.ShowIndicator(rig.m.memory[1]);
  EXPECT_EQ(rig.Text(66, 12, 12), "00 FC 00 10 ");
  EXPECT_EQ(rig.Text(63, 22, 11), " 1111 1100 ");
  EXPECT_EQ(rig.Text(16, 22, 37), " 00000001 00010000 00001100 00010100 ");
}

}  // namespace
}  // namespace machine
