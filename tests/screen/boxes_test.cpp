// SPDX-License-Identifier: MIT
#include "screen/boxes.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "rig.h"
#include "screen/frames.h"

namespace screen {
namespace {

using platform::Cp866;
using testing_rig::End;
using testing_rig::Rig;

// A recognisable screen to draw boxes over.
void PaintBackground(Rig& rig) {
  // The letter depends on x + row, so a piece put back one column or one row off shows up as
  // different letters. The colours set here stay current afterwards, and the test of the box
  // compares them too.
  rig.con.TextBackground(2);
  rig.con.TextColor(14);
  for (int row = 1; row <= 25; ++row) {
    for (int x = 1; x <= 80; ++x)
      rig.con.PokeChar(x, row, static_cast<uint8_t>('a' + (x + row) % 26));
  }
}

// A frame character takes several bytes in UTF-8, so std::string(n, c), which repeats a single
// byte, cannot build these rows.
std::string Repeat(std::string_view utf8, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += utf8;
  return text;
}

TEST(MessageBox, DrawsTheBoxAndPutsTheScreenBack) {
  Rig rig;
  PaintBackground(rig);
  // Taken from the first rig but compared with the second: both are painted alike, and the first
  // one's box stays open to be looked at.
  platform::ScreenCopy before = rig.con.SaveScreen();
  uint8_t attr = rig.con.TextAttr();
  rig.device.TypeAhead().Press("Enter").EndTypeAhead();  // typed before the box: never answers it
  rig.device.Press("Esc").Type("x").Press("F1");
  // ScriptEnded means the box was still waiting when the keys ran out, so neither the Enter typed
  // ahead nor Esc, x or F1 closed it.
  EXPECT_EQ(rig.Run([&] { MessageBox(rig.ui, Cp866("Ошибка!"), Cp866("Деление на нуль")); }),
            End::ScriptEnded);
  EXPECT_EQ(rig.Text(8, 12, 65), " ┌" + Repeat("─", 61) + "╖ ");
  // The text is centred by (65 - 7) div 2 = 29, window column 29, which is screen column 8 + 29 -
  // 1 = 36; the colour check at column 36 relies on this.
  EXPECT_EQ(rig.Text(8, 16, 65),
            " │" + std::string(26, ' ') + "Ошибка!" + std::string(28, ' ') + "║ ");
  EXPECT_EQ(rig.Text(32, 17, 15), "Деление на нуль");  // column (65 - 15) div 2 = 25 of the box
  EXPECT_EQ(rig.Text(37, 20, 33), " Для продолжения нажмите <Enter> ");
  // The bottom frame fills columns 9 to 36, right up to the prompt that starts at 37.
  EXPECT_EQ(rig.Text(9, 20, 28), "╘" + Repeat("═", 27));
  EXPECT_EQ(rig.Text(73, 13, 2), "██");
  EXPECT_EQ(rig.Text(73, 12, 2), "hi");  // the shadow starts a row lower
  // The box covers columns 8 to 72 and rows 12 to 20; its shadow lies two columns to the right and
  // one row down, so here it runs from 10 to 74.
  EXPECT_EQ(rig.Text(10, 21, 65), Repeat("█", 65));
  EXPECT_EQ(rig.Fore(10, 21), 0);
  EXPECT_EQ(rig.Attr(36, 16), rig.AttrOf(BoxBack, BoxText));
  EXPECT_EQ(rig.device.Bells(), 1);

  Rig closing;
  PaintBackground(closing);
  closing.device.Press("Enter");
  EXPECT_EQ(closing.Run([&] { MessageBox(closing.ui, Cp866("Ошибка записи!")); }), End::Returned);
  EXPECT_EQ(closing.con.SaveScreen().chars, before.chars);
  EXPECT_EQ(closing.con.SaveScreen().attrs, before.attrs);
  EXPECT_EQ(closing.con.TextAttr(), attr);
}

TEST(MessageBox, EmptySecondLineAndOverlongLines) {
  Rig rig;
  // The path has 12 + 80 + 9 = 101 characters, far more than the 61 inside the frame, so the line
  // has to be shortened in its middle, keeping both ends.
  std::string path = "/home/pupil/" + std::string(80, 'x') + "/PROG.PAS";
  EXPECT_EQ(rig.Run([&] { MessageBox(rig.ui, Cp866("Файл  ") + path + Cp866("  не найден")); }),
            End::ScriptEnded);
  EXPECT_EQ(rig.Text(10, 17, 61), std::string(61, ' '));
  std::string row = rig.Text(10, 16, 61);
  // The 15 counts bytes, not columns: 8 for the four Cyrillic letters, 2 blanks and 5 for "/home".
  EXPECT_EQ(row.substr(0, 15), "Файл  /home");
  EXPECT_NE(row.find("...xx"), std::string::npos);
  EXPECT_NE(row.find("PROG.PAS  не найден"), std::string::npos);
  EXPECT_EQ(rig.Text(71, 16, 1), "║");  // the frame stays whole
}

// The end is requested and the prompt returns; every later key reads as Esc
// and nothing waits any more, so the screens above leave one by one.
TEST(WaitForEnter, CtrlCRequestsTheEndOfTheProgram) {
  Rig rig;
  rig.device.Press("Ctrl+C");
  EXPECT_EQ(rig.Run([&] {
    WaitForEnter(rig.ui);
    WaitForEnter(rig.ui);
    // Esc alone does not close this question (see the AskYesNo test), so it is the requested end
    // that makes it return, with the answer No.
    EXPECT_FALSE(AskYesNo(rig.ui, 28, 36, 9, 0x47));
  }),
            End::Returned);
  EXPECT_TRUE(rig.keys.QuitRequested());
  EXPECT_TRUE(rig.keys.KeyPressed());
  EXPECT_EQ(rig.keys.ReadKey(), platform::key::Esc);
}

TEST(WaitForEnter, PromptAtTheWindowBottomThenClearedAndCursorBack) {
  Rig rig;
  rig.con.SetWindow(15, 6, 65, 17);
  rig.con.GotoXY(4, 3);
  rig.device.Type("a").Press("Down").Press("Enter");
  EXPECT_EQ(rig.Run([&] { WaitForEnter(rig.ui); }), End::Returned);
  EXPECT_EQ(rig.con.WhereX(), 4);
  EXPECT_EQ(rig.con.WhereY(), 3);
  // The 36 cells run from the prompt's first column, 30, to the window's right edge, 65.
  EXPECT_EQ(rig.Text(30, 17, 36), std::string(36, ' '));
  // A second rig without any keys stops while the prompt is still on the screen, which the first
  // has already cleared.
  Rig waiting;
  waiting.con.SetWindow(15, 6, 65, 17);
  waiting.Run([&] { WaitForEnter(waiting.ui); });
  EXPECT_EQ(waiting.Text(30, 17, 33), " Для продолжения нажмите <Enter> ");  // column 51 - 35 = 16
}

TEST(AskYesNo, ArrowsAndAnswers) {
  struct Case {
    std::vector<const char*> keys;
    bool answer;
  };
  // No is chosen at the start. A second Left stays on Yes, so the choice neither wraps nor
  // toggles, and Esc is passed over.
  for (const Case& c :
       {Case{{"Enter"}, false}, Case{{"Left", "Enter"}, true},
        Case{{"Left", "Left", "Enter"}, true}, Case{{"Left", "Right", "Enter"}, false},
        Case{{"Right", "Enter"}, false}, Case{{"Esc", "Left", "Esc", "Enter"}, true}}) {
    Rig rig;
    for (const char* key : c.keys) rig.device.Press(key);
    // Starts as the opposite of the expected answer, so a call that never sets it fails the test.
    bool answer = !c.answer;
    uint8_t selected = MakeAttr(rig.colors[DeskBack], rig.colors[BoxBack]);
    rig.ui.Colors(BoxBack, BoxText);
    EXPECT_EQ(rig.Run([&] { answer = AskYesNo(rig.ui, 28, 36, 9, selected); }), End::Returned);
    EXPECT_EQ(answer, c.answer) << c.keys.size();
    EXPECT_EQ(rig.Text(28, 9, 4), " Да ");
    EXPECT_EQ(rig.Text(36, 9, 5), " Нет ");
    EXPECT_EQ(rig.Attr(29, 9), answer ? selected : rig.AttrOf(BoxBack, BoxText));
    EXPECT_EQ(rig.Attr(37, 9), answer ? rig.AttrOf(BoxBack, BoxText) : selected);
  }
  Rig typed;
  typed.device.Type("K").Press("Enter");  // "K" has the code of Left
  bool answer = false;
  typed.Run([&] { answer = AskYesNo(typed.ui, 28, 36, 9, 0x70); });
  EXPECT_TRUE(answer);
  Rig ahead;
  ahead.device.TypeAhead().Press("Left").Press("Enter").EndTypeAhead();
  // The keys typed ahead would have answered Yes; the script running out shows that they were
  // thrown away and the question still waits.
  EXPECT_EQ(ahead.Run([&] { AskYesNo(ahead.ui, 28, 36, 9, 0x70); }), End::ScriptEnded);
}

TEST(Frames, PlainFrameInTheScreenCornerDoesNotScroll) {
  Rig rig;
  // The window's last cell is also the screen's, column 80 of row 25. Ordinary output there would
  // advance the cursor and scroll, and the top row expected below would be lost.
  rig.con.SetWindow(60, 20, 80, 25);
  rig.con.TextColor(15);
  PlainFrame(rig.con);
  EXPECT_EQ(rig.Text(60, 20, 21), "┌" + Repeat("─", 19) + "┐");
  EXPECT_EQ(rig.Text(60, 22, 21), "│" + std::string(19, ' ') + "│");
  EXPECT_EQ(rig.Text(60, 25, 21), "└" + Repeat("─", 19) + "┘");
  EXPECT_EQ(rig.Text(60, 19, 1), " ");
}

TEST(Frames, DialogFrameShapeAndShadowAtTheScreenEdge) {
  Rig rig;
  rig.con.SetWindow(70, 20, 79, 24);
  rig.con.TextColor(15);
  DialogFrame(rig.con);
  EXPECT_EQ(rig.Text(70, 20, 10), " ┌" + Repeat("─", 6) + "╖ ");
  EXPECT_EQ(rig.Text(70, 22, 10), " │      ║ ");
  EXPECT_EQ(rig.Text(70, 24, 10), " ╘" + Repeat("═", 6) + "╝ ");
  // Two columns to the right of 70 to 79 would be 72 to 81; column 81 does not exist, so 9 cells
  // remain.
  EXPECT_EQ(rig.Text(72, 25, 9), Repeat("█", 9));  // cut at the screen edge, no scrolling
  EXPECT_EQ(rig.Text(80, 21, 1), "█");
  EXPECT_EQ(rig.Text(1, 1, 1), " ");
  // Drawing a shadow outside the window must leave the caller's window and colours as they were.
  EXPECT_EQ(rig.con.CurrentWindow().x1, 70);
  EXPECT_EQ(rig.con.TextAttr(), 0x0F);
}

}  // namespace
}  // namespace screen
