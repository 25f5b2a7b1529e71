// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "editor_rig.h"

namespace srcedit {
namespace {

using screen::ColorRole;
using testing_rig::End;
using testing_rig::Padded;

// Plays scripted keys to the source editor and checks the stored text, the screen, the colours,
// the cursor and the count of bells. Each case fills an EditorRig, queues keys and calls Edit,
// which uses them up. Without a final Esc the editor is still open when the keys end, and its last
// screen is examined; tests that read a typed line from the store press Esc first. Text row r is
// screen row r + 2, with 22 rows on a page. The limits tested are 64 lines, 80 characters for
// typing and 255 for joining.
std::string Repeat(char c, int n) {
  return std::string(static_cast<size_t>(n), c);
}

TEST(EditorScreen, LayoutOnEntry) {
  EditorRig rig;
  rig.SetText({"INPUT N", "STOP"});
  EXPECT_EQ(rig.Edit(), End::ScriptEnded);
  EXPECT_EQ(rig.Row(1), Padded("                             У К   \"R U D O R O\""));
  // The status row is split in two: 50 columns for messages, then 30 for the position.
  EXPECT_EQ(rig.Row(2), Padded(std::string(50, ' ') + "строка : 1  колонка : 1 "));
  EXPECT_EQ(rig.TextRow(1), Padded("INPUT N"));
  EXPECT_EQ(rig.TextRow(2), Padded("STOP"));
  // The text area reaches down to row 22, which is screen row 24, just above the row of keys.
  for (int r = 3; r <= 22; ++r) EXPECT_EQ(rig.TextRow(r), Padded("")) << r;
  EXPECT_EQ(rig.Row(25), Padded("  <F1>-Помощь <F2>-Трансляция <F3>-Просмотр <F9>-Исполнение "
                                "<ESC>-Выход в меню"));
  EXPECT_EQ(rig.CursorX(), 1);
  EXPECT_EQ(rig.CursorY(), 3);
}

TEST(EditorScreen, ColoursOfEachArea) {
  EditorRig rig;
  rig.SetText({"INPUT N", "STOP"});
  rig.Edit();
  struct Case {
    int x, y;
    ColorRole back, text;
  };
  // The points lie on both sides of each change of colour. Row 2 changes between columns 50 and
  // 51, the current line is highlighted over the full width, and in row 25 a key's name such as
  // "<F1>" ends before the dash in column 7.
  for (Case c : {Case{30, 1, screen::TitleBack, screen::TitleText},
                 Case{1, 2, screen::StatusBack, screen::StatusMsgText},
                 Case{50, 2, screen::StatusBack, screen::StatusMsgText},
                 Case{51, 2, screen::StatusBack, screen::StatusPosText},
                 Case{80, 2, screen::StatusBack, screen::StatusPosText},
                 Case{1, 3, screen::EditBack, screen::EditLineText},
                 Case{80, 3, screen::EditBack, screen::EditLineText},
                 Case{1, 4, screen::EditBack, screen::EditText},
                 Case{80, 24, screen::EditBack, screen::EditText},
                 Case{3, 25, screen::KeysBack, screen::KeysKey},
                 Case{7, 25, screen::KeysBack, screen::KeysText},
                 Case{61, 25, screen::KeysBack, screen::KeysKey},
                 Case{66, 25, screen::KeysBack, screen::KeysText}}) {
    EXPECT_EQ(rig.Attr(c.x, c.y), rig.AttrOf(c.back, c.text)) << c.x << "," << c.y;
  }
  // The row of keys ends before column 80, so only the background matters there.
  EXPECT_EQ(rig.Back(80, 25), rig.BackOf(screen::KeysBack));
}

TEST(EditorScreen, HighlightFollowsTheCurrentLine) {
  EditorRig rig;
  rig.SetText({"INPUT N", "STOP"});
  rig.device.Press("Down");
  rig.Edit();
  // Both lines are checked, as the old one has to lose the highlight when the new one gets it.
  EXPECT_EQ(rig.Attr(1, 3), rig.AttrOf(screen::EditBack, screen::EditText));
  EXPECT_EQ(rig.Attr(1, 4), rig.AttrOf(screen::EditBack, screen::EditLineText));
  EXPECT_EQ(rig.Position(), PositionText(2, 1));
  EXPECT_EQ(rig.CursorY(), 4);
}

TEST(EditorTyping, InsertsBeforeTheCursorAndKeepsTheTextAfterEsc) {
  EditorRig rig;
  // Left puts the cursor on "C", and "B," goes in before it. Esc makes Edit return, which
  // End::Returned tells from a script that ran out.
  rig.device.Type("ADD A,C").Press("Left").Type("B,").Press("Esc");
  EXPECT_EQ(rig.Edit(), End::Returned);
  EXPECT_EQ(rig.Line(1), "ADD A,B,C");
  EXPECT_EQ(rig.autocodeText.count, 1);
}

TEST(EditorTyping, OnlyTheFourCharacterClassesEnterTheText) {
  EditorRig rig;
  // The double quote, apostrophe, "?", "[", "]", backquote and "|" are in no class.
  rig.device.Type("aZ9 Яя\"'?[]`|;<>").Press("Tab").Press("Esc");
  rig.Edit();
  // Compares the stored code page 866 bytes directly. Tab enters as one tab character and is not
  // expanded to blanks.
  EXPECT_EQ(rig.autocodeText.Line(1), platform::Cp866("aZ9 Яя;<>") + "\t");
}

TEST(EditorTyping, LettersWithTheCodesOfCursorKeysAreTyped) {
  // "H", "K", "M", "P" ... are the second codes of Up, Left, Right, Down ...;
  // only after a zero code do they move the cursor.
  EditorRig rig;
  // The second line gives a letter mistaken for Down somewhere to go, and its text and the count
  // would show a wrong delete or split.
  rig.SetText({"", "next"});
  rig.device.Type("HKMPGOQIS").Press("Esc");
  rig.Edit();
  EXPECT_EQ(rig.Line(1), "HKMPGOQIS");
  EXPECT_EQ(rig.Line(2), "next");
  EXPECT_EQ(rig.autocodeText.count, 2);
}

TEST(EditorTyping, EightyCharactersThenTheLineIsFull) {
  EditorRig rig;
  // The 80th letter still goes in, but the cursor stays in column 80 instead of moving on to 81,
  // and no bell sounds.
  rig.device.Type(Repeat('A', 80));
  rig.Edit();
  EXPECT_EQ(rig.Position(), PositionText(1, 80));
  EXPECT_EQ(rig.CursorX(), 80);
  EXPECT_EQ(rig.device.Bells(), 0);

  EditorRig full;
  // The 81st character is refused with a message and one bell, and the line and the cursor stay as
  // they were.
  full.device.Type(Repeat('A', 80) + "B");
  full.Edit();
  EXPECT_EQ(full.Message(), Padded(" Длина строки <= 80", 50));
  // Looks at column 2 because the message begins with a blank.
  EXPECT_EQ(full.Attr(2, 2), full.AttrOf(screen::StatusBack, screen::StatusMsgText));
  EXPECT_EQ(full.device.Bells(), 1);
  EXPECT_EQ(full.Position(), PositionText(1, 80));
  EXPECT_EQ(full.TextRow(1), Padded(Repeat('A', 80)));

  EditorRig cleared;  // the next key clears the message
  cleared.device.Type(Repeat('A', 80) + "B").Press("Left").Press("Esc");
  cleared.Edit();
  EXPECT_EQ(cleared.Message(), Padded("", 50));
  EXPECT_EQ(cleared.Line(1), Repeat('A', 80));
}

TEST(EditorTyping, TypingInColumnEightyInsertsAndStays) {
  EditorRig rig;
  rig.SetText({Repeat('A', 79)});
  // End on 79 characters goes to column 80, where one more character still fits.
  rig.device.Press("End").Type("B").Press("Esc");
  rig.Edit();
  EXPECT_EQ(rig.Line(1), Repeat('A', 79) + "B");

  EditorRig stays;
  stays.SetText({Repeat('A', 79)});
  stays.device.Press("End").Type("B");
  stays.Edit();
  EXPECT_EQ(stays.Position(), PositionText(1, 80));
}

TEST(EditorLimits, SixtyFourLinesRefuseEnterUntilOneIsDeleted) {
  EditorRig rig;
  rig.NumberedText(64);
  // The refused Enter leaves the cursor and the count alone.
  rig.device.Press("Enter");
  rig.Edit();
  EXPECT_EQ(rig.Message(), Padded(" Длина программы <= 64", 50));
  EXPECT_EQ(rig.device.Bells(), 1);
  EXPECT_EQ(rig.autocodeText.count, 64);
  EXPECT_EQ(rig.Position(), PositionText(1, 1));

  EditorRig again;
  again.NumberedText(64);
  again.device.Press("Enter").Press("Ctrl+Y").Press("Enter").Press("Esc");
  again.Edit();
  EXPECT_EQ(again.autocodeText.count, 64);
  EXPECT_EQ(again.Line(1), "");
  EXPECT_EQ(again.Line(2), "line 2");
  EXPECT_EQ(again.Line(64), "line 64");
}

TEST(EditorMoves, EdgesOfTheText) {
  struct Case {
    const char* keys;
    int line, col;
  };
  // Each case starts on line 1 of "ab" / "cdef" / "g" and presses one key kind.
  for (Case c : {Case{"Up", 1, 1}, Case{"Left", 1, 1}, Case{"Right", 1, 2}, Case{"End", 1, 3},
                 Case{"Down", 2, 1}}) {
    EditorRig rig;
    rig.SetText({"ab", "cdef", "g"});
    rig.device.Press(c.keys);
    rig.Edit();
    // End gives column 3 for "ab": the cursor may stand one place behind the last character.
    EXPECT_EQ(rig.Position(), PositionText(c.line, c.col)) << c.keys;
  }
  EditorRig right;  // Right stops after the last character
  right.SetText({"ab"});
  right.device.Press("Right", 5);
  right.Edit();
  EXPECT_EQ(right.Position(), PositionText(1, 3));

  EditorRig last;  // Down on the last line does nothing
  last.SetText({"ab", "cdef"});
  last.device.Press("Down", 3).Press("End").Press("Up").Press("Down");
  last.Edit();
  EXPECT_EQ(last.Position(), PositionText(2, 3));  // col lowered to "ab", kept after

  EditorRig lowered;  // a shorter line lowers the column
  lowered.SetText({"abcdef", "g"});
  // End goes to column 7; "g" has one character, so the column drops to 2.
  lowered.device.Press("End").Press("Down");
  lowered.Edit();
  EXPECT_EQ(lowered.Position(), PositionText(2, 2));
}

TEST(EditorMoves, RightStopsAtColumnEightyOnALongerLine) {
  EditorRig rig;
  rig.SetText({Repeat('x', 100)});
  // 90 steps would lead to column 91, but Right stops at 80 even though the line goes on. End does
  // go past column 80 on such a line.
  rig.device.Press("Right", 90);
  rig.Edit();
  EXPECT_EQ(rig.Position(), PositionText(1, 80));
}

TEST(EditorMoves, DownScrollsAtTheBottomRowAndUpAtTheTop) {
  EditorRig rig;
  rig.NumberedText(30);
  // The first 21 steps use up the rows of the page; the 22nd scrolls the text by one line and
  // keeps the cursor on the bottom row.
  rig.device.Press("Down", 22);
  rig.Edit();
  EXPECT_EQ(rig.TextRow(1), Padded("line 2"));
  EXPECT_EQ(rig.TextRow(22), Padded("line 23"));
  EXPECT_EQ(rig.Position(), PositionText(23, 1));
  EXPECT_EQ(rig.CursorY(), 24);

  EditorRig up;
  up.NumberedText(30);
  up.device.Press("Down", 22).Press("Up", 22);
  up.Edit();
  EXPECT_EQ(up.TextRow(1), Padded("line 1"));
  EXPECT_EQ(up.Position(), PositionText(1, 1));
  EXPECT_EQ(up.CursorY(), 3);
}

TEST(EditorPages, TenLines) {
  EditorRig rig;
  rig.NumberedText(10);
  // With no further page to show, PgDn goes to the end of the last line and the page stays where
  // it is.
  rig.device.Press("PgDn");
  rig.Edit();
  EXPECT_EQ(rig.Position(), PositionText(10, 8));  // the end of "line 10"
  EXPECT_EQ(rig.TextRow(1), Padded("line 1"));
  EXPECT_EQ(rig.CursorY(), 12);

  EditorRig back;
  back.NumberedText(10);
  back.device.Press("PgDn").Press("PgUp");
  back.Edit();
  EXPECT_EQ(back.Position(), PositionText(1, 1));
}

TEST(EditorPages, ThirtyLines) {
  EditorRig rig;
  rig.NumberedText(30);
  rig.device.Press("Down", 2).Press("PgDn");
  rig.Edit();
  EXPECT_EQ(rig.TextRow(1), Padded("line 22"));
  EXPECT_EQ(rig.TextRow(9), Padded("line 30"));
  EXPECT_EQ(rig.TextRow(10), Padded(""));
  EXPECT_EQ(rig.Position(), PositionText(24, 1));

  // From top 20 PgDn shows line 30 alone on row 1.
  EditorRig alone;
  alone.NumberedText(30);
  // The first PgDn sets the top to 22, and two Ups from the first row scroll it to 20. Another 21
  // lines would lead to 41, past the end, so the last line becomes the top.
  alone.device.Press("PgDn").Press("Up", 2).Press("PgDn");
  alone.Edit();
  EXPECT_EQ(alone.TextRow(1), Padded("line 30"));
  EXPECT_EQ(alone.TextRow(2), Padded(""));
  EXPECT_EQ(alone.Position(), PositionText(30, 1));
  EXPECT_EQ(alone.CursorY(), 3);

  EditorRig up;  // PgUp from there: top 9, line 9
  up.NumberedText(30);
  // The way back is 21 lines as well: 30 - 21 = 9.
  up.device.Press("PgDn").Press("Up", 2).Press("PgDn").Press("PgUp");
  up.Edit();
  EXPECT_EQ(up.TextRow(1), Padded("line 9"));
  EXPECT_EQ(up.Position(), PositionText(9, 1));

  EditorRig toTop;  // PgUp past the start: line 1, column 1
  toTop.NumberedText(30);
  // There is no page above, so PgUp also resets the column, which End had moved to 7.
  toTop.device.Press("Down", 3).Press("End").Press("PgUp");
  toTop.Edit();
  EXPECT_EQ(toTop.Position(), PositionText(1, 1));
}

TEST(EditorPages, CtrlEndAndCtrlHome) {
  EditorRig rig;
  rig.NumberedText(30);
  // The last line goes to the bottom row, so the top is 30 - 22 + 1 = 9.
  rig.device.Press("Ctrl+End");
  rig.Edit();
  EXPECT_EQ(rig.TextRow(1), Padded("line 9"));
  EXPECT_EQ(rig.TextRow(22), Padded("line 30"));
  EXPECT_EQ(rig.Position(), PositionText(30, 8));
  EXPECT_EQ(rig.CursorX(), 8);
  EXPECT_EQ(rig.CursorY(), 24);

  EditorRig shortText;
  shortText.NumberedText(5);
  shortText.device.Press("Ctrl+End");
  shortText.Edit();
  EXPECT_EQ(shortText.Position(), PositionText(5, 7));
  EXPECT_EQ(shortText.CursorY(), 7);

  EditorRig home;
  home.NumberedText(30);
  home.device.Press("Ctrl+End").Press("Ctrl+Home");
  home.Edit();
  EXPECT_EQ(home.TextRow(1), Padded("line 1"));
  EXPECT_EQ(home.Position(), PositionText(1, 1));
}

TEST(EditorEnter, SplitsAtTheCursor) {
  EditorRig rig;
  rig.SetText({"INPUT N", "STOP"});
  rig.device.Press("Right", 5).Press("Enter").Press("Esc");
  rig.Edit();
  EXPECT_EQ(rig.autocodeText.count, 3);
  EXPECT_EQ(rig.Line(1), "INPUT");
  EXPECT_EQ(rig.Line(2), " N");
  EXPECT_EQ(rig.Line(3), "STOP");
}

TEST(EditorEnter, InColumnOneOfLineFiveLeavesAnEmptyLineAbove) {
  EditorRig rig;
  rig.NumberedText(6);
  rig.device.Press("Down", 4).Press("Enter");
  rig.Edit();
  EXPECT_EQ(rig.TextRow(5), Padded(""));
  EXPECT_EQ(rig.TextRow(6), Padded("line 5"));
  EXPECT_EQ(rig.TextRow(7), Padded("line 6"));
  EXPECT_EQ(rig.Position(), PositionText(6, 1));
  EXPECT_EQ(rig.Attr(1, 8), rig.AttrOf(screen::EditBack, screen::EditLineText));
  EXPECT_EQ(rig.Attr(1, 7), rig.AttrOf(screen::EditBack, screen::EditText));
  EXPECT_EQ(rig.autocodeText.count, 7);
  EXPECT_EQ(rig.Line(5), "");
}

TEST(EditorEnter, OnTheBottomRowScrollsTheTextUp) {
  EditorRig rig;
  rig.NumberedText(22);
  rig.device.Press("Ctrl+End").Press("Enter").Type("new");
  rig.Edit();
  EXPECT_EQ(rig.TextRow(1), Padded("line 2"));
  EXPECT_EQ(rig.TextRow(21), Padded("line 22"));
  EXPECT_EQ(rig.TextRow(22), Padded("new"));
  EXPECT_EQ(rig.Position(), PositionText(23, 4));
  EXPECT_EQ(rig.CursorY(), 24);
}

TEST(EditorDelete, InsideTheLineAndBackspace) {
  EditorRig rig;
  rig.SetText({"ABCD"});
  // Del removes the "B" under the cursor, giving "ACD"; Backspace at the end then removes the "D"
  // before it.
  rig.device.Press("Right").Press("Del").Press("End").Press("Backspace").Press("Esc");
  rig.Edit();
  EXPECT_EQ(rig.Line(1), "AC");

  EditorRig start;  // nothing before column 1 of line 1, nothing after the last line
  start.SetText({"AB"});
  start.device.Press("Backspace").Press("End").Press("Del").Press("Esc");
  start.Edit();
  EXPECT_EQ(start.Line(1), "AB");
  EXPECT_EQ(start.autocodeText.count, 1);
}

TEST(EditorDelete, JoinsPastEightyCharacters) {
  EditorRig rig;
  rig.SetText({Repeat('a', 60), Repeat('b', 60), "c"});
  // Del behind the last character pulls up the next line. Together that makes 120 characters: the
  // limit of 80 holds for typing, not for joining.
  rig.device.Press("End").Press("Del");
  rig.Edit();
  EXPECT_EQ(rig.Line(1), Repeat('a', 60) + Repeat('b', 60));
  EXPECT_EQ(rig.autocodeText.count, 2);
  EXPECT_EQ(rig.Line(2), "c");
  // The place that the lines below moved out of has to be emptied.
  EXPECT_EQ(rig.Line(3), "");
  EXPECT_EQ(rig.Position(), PositionText(1, 61));
  // The cursor in column 61 is within the first 80 characters, so the long line is shown from its
  // start.
  EXPECT_EQ(rig.TextRow(1), Padded(Repeat('a', 60) + Repeat('b', 20)));
  EXPECT_EQ(rig.TextRow(2), Padded("c"));

  EditorRig typing;  // typing into the joined line is refused, deleting is not
  typing.SetText({Repeat('a', 60), Repeat('b', 60)});
  typing.device.Press("End").Press("Del").Type("x");
  typing.Edit();
  EXPECT_EQ(typing.Message(), Padded(" Длина строки <= 80", 50));

  EditorRig deleting;
  deleting.SetText({Repeat('a', 60), Repeat('b', 60)});
  // The second Del takes the first "b" and Backspace the last "a", so 59 of each are left.
  deleting.device.Press("End").Press("Del").Press("Del").Press("Backspace").Press("Esc");
  deleting.Edit();
  EXPECT_EQ(deleting.Line(1), Repeat('a', 59) + Repeat('b', 59));
}

TEST(EditorDelete, TheVisiblePartOfALongLineFollowsTheCursor) {
  // The "Z" at the end shows in a comparison whether the last character is in view.
  std::string line = Repeat('a', 60) + Repeat('b', 59) + "Z";  // 120 characters
  EditorRig rig;
  rig.SetText({line, "next"});
  rig.device.Press("End");
  rig.Edit();
  EXPECT_EQ(rig.Position(), PositionText(1, 121));
  EXPECT_EQ(rig.TextRow(1), Padded(line.substr(41)));  // characters 42..120, the cursor after
  EXPECT_EQ(rig.CursorX(), 80);
  EXPECT_EQ(rig.TextRow(2), Padded("next"));

  EditorRig left;  // moving back inside the visible part moves only the cursor
  left.SetText({line});
  // 121 - 79 = 42, the first visible character, so the line need not scroll yet.
  left.device.Press("End").Press("Left", 79);
  left.Edit();
  EXPECT_EQ(left.TextRow(1), Padded(line.substr(41)));
  EXPECT_EQ(left.CursorX(), 1);
  EXPECT_EQ(left.Position(), PositionText(1, 42));

  EditorRig further;  // and past it scrolls back one character at a time
  further.SetText({line});
  // One step more leads to column 41, and the visible part becomes characters 41 to 120.
  further.device.Press("End").Press("Left", 80);
  further.Edit();
  EXPECT_EQ(further.TextRow(1), Padded(line.substr(40, 80)));
  EXPECT_EQ(further.CursorX(), 1);

  EditorRig other;  // another line current: the long one shows from its start
  other.SetText({line, "next"});
  // Only the current line is shown scrolled sideways. Down lowers the column to 5, behind "next".
  other.device.Press("End").Press("Down");
  other.Edit();
  EXPECT_EQ(other.TextRow(1), Padded(line.substr(0, 80)));
  EXPECT_EQ(other.CursorX(), 5);
}

TEST(EditorDelete, EndOfAnEightyCharacterLineKeepsTheCursorOnTheScreen) {
  EditorRig rig;
  rig.SetText({Repeat('a', 79) + "Z"});
  // End goes to column 81, so the line scrolls by one and loses its first "a" from view. The "x"
  // is dropped without a bell, unlike a character typed into a full line in column 80.
  rig.device.Press("End").Type("x");  // nothing is typed beyond column 80
  rig.Edit();
  EXPECT_EQ(rig.Position(), PositionText(1, 81));
  EXPECT_EQ(rig.CursorX(), 80);
  EXPECT_EQ(rig.TextRow(1), Padded(Repeat('a', 78) + "Z"));
  EXPECT_EQ(rig.device.Bells(), 0);
}

TEST(EditorDelete, BackspaceInColumnOneJoinsToThePreviousLine) {
  EditorRig rig;
  rig.SetText({"INPUT", " N", "STOP"});
  // The cursor goes to the seam, column 6, where " N" was joined on.
  rig.device.Press("Down").Press("Backspace");
  rig.Edit();
  EXPECT_EQ(rig.Line(1), "INPUT N");
  EXPECT_EQ(rig.Line(2), "STOP");
  EXPECT_EQ(rig.Line(3), "");
  EXPECT_EQ(rig.autocodeText.count, 2);
  EXPECT_EQ(rig.Position(), PositionText(1, 6));
  EXPECT_EQ(rig.TextRow(2), Padded("STOP"));
  EXPECT_EQ(rig.TextRow(3), Padded(""));

  EditorRig scrolled;  // on the first row the text area scrolls back one line
  scrolled.NumberedText(30);
  scrolled.device.Press("PgDn").Press("Backspace");
  scrolled.Edit();
  EXPECT_EQ(scrolled.TextRow(1), Padded("line 21line 22"));
  EXPECT_EQ(scrolled.Position(), PositionText(21, 8));
  EXPECT_EQ(scrolled.CursorY(), 3);
}

TEST(EditorDelete, AJoinThatWouldPassTheLongestLineIsRefused) {
  EditorRig rig;
  // 200 + 60 = 260 characters are more than the 255 a line can take, so both lines stay as they
  // were, with one bell.
  rig.SetText({Repeat('a', 200), Repeat('b', 60)});
  rig.device.Press("End").Press("Del");
  rig.Edit();
  EXPECT_EQ(rig.Message(), Padded(" Длина строки <= 255", 50));
  EXPECT_EQ(rig.device.Bells(), 1);
  EXPECT_EQ(rig.autocodeText.count, 2);
  EXPECT_EQ(rig.Line(1), Repeat('a', 200));
  EXPECT_EQ(rig.Line(2), Repeat('b', 60));

  EditorRig back;
  back.SetText({Repeat('a', 200), Repeat('b', 60)});
  // Backspace from the second line meets the same limit as Del at the end of the first.
  back.device.Press("Down").Press("Backspace").Press("Esc");
  back.Edit();
  EXPECT_EQ(back.autocodeText.count, 2);
  EXPECT_EQ(back.Line(2), Repeat('b', 60));

  EditorRig exact;  // 255 together still join
  exact.SetText({Repeat('a', 200), Repeat('b', 55)});
  exact.device.Press("End").Press("Del").Press("Esc");
  exact.Edit();
  EXPECT_EQ(exact.Line(1).size(), 255u);
  EXPECT_EQ(exact.autocodeText.count, 1);
}

TEST(EditorCtrlY, ALineBeforeTheLast) {
  EditorRig rig;
  rig.SetText({"one", "two", "three"});
  rig.device.Press("Down").Press("End").Press("Ctrl+Y");
  rig.Edit();
  EXPECT_EQ(rig.autocodeText.count, 2);
  EXPECT_EQ(rig.Line(2), "three");
  EXPECT_EQ(rig.Line(3), "");
  EXPECT_EQ(rig.TextRow(2), Padded("three"));
  EXPECT_EQ(rig.TextRow(3), Padded(""));
  EXPECT_EQ(rig.Position(), PositionText(2, 4));  // the column kept
}

TEST(EditorCtrlY, TheLastLine) {
  EditorRig rig;
  rig.SetText({"one", "three"});
  // With no line below to move up, the cursor goes to the line above, where column 6 does not fit.
  rig.device.Press("Down").Press("End").Press("Ctrl+Y");
  rig.Edit();
  EXPECT_EQ(rig.autocodeText.count, 1);
  EXPECT_EQ(rig.Line(2), "");
  EXPECT_EQ(rig.TextRow(2), Padded(""));
  EXPECT_EQ(rig.Position(), PositionText(1, 4));  // lowered to the end of "one"
  EXPECT_EQ(rig.CursorY(), 3);

  EditorRig top;  // the last line alone on row 1: the text area scrolls back
  top.NumberedText(30);
  top.device.Press("PgDn").Press("Up", 2).Press("PgDn").Press("Ctrl+Y");
  top.Edit();
  EXPECT_EQ(top.autocodeText.count, 29);
  EXPECT_EQ(top.TextRow(1), Padded("line 29"));
  EXPECT_EQ(top.TextRow(2), Padded(""));
  EXPECT_EQ(top.Position(), PositionText(29, 1));
  EXPECT_EQ(top.CursorY(), 3);
}

TEST(EditorCtrlY, TheOnlyLine) {
  EditorRig rig;
  rig.SetText({"STOP"});
  // The only line is emptied instead of removed, so the count stays 1 and the cursor still has a
  // line to stand on.
  rig.device.Press("End").Press("Ctrl+Y");
  rig.Edit();
  EXPECT_EQ(rig.autocodeText.count, 1);
  EXPECT_EQ(rig.Line(1), "");
  EXPECT_EQ(rig.TextRow(1), Padded(""));
  EXPECT_EQ(rig.Position(), PositionText(1, 1));
}

TEST(EditorHelp, F1ShowsTheHelpAndComesBackToTheSamePlace) {
  EditorRig rig;
  rig.NumberedText(30);
  rig.device.Press("PgDn").Press("Down").Press("End").Type("x").Press("F1");
  rig.Edit();
  EXPECT_EQ(rig.Row(25).find("<F2>-Трансляция"), std::string::npos);  // the help page is up

  EditorRig back;
  back.NumberedText(30);
  back.device.Press("PgDn").Press("Down").Press("End").Type("x").Press("F1").Press("Esc");
  back.Edit();
  EXPECT_EQ(back.TextRow(1), Padded("line 22"));
  EXPECT_EQ(back.TextRow(2), Padded("line 23x"));
  EXPECT_EQ(back.Position(), PositionText(23, 9));
  EXPECT_EQ(back.Line(23), "line 23x");  // committed before the help
  EXPECT_EQ(back.Row(1), Padded("                             У К   \"R U D O R O\""));
}

TEST(EditorText, LinesPastTheCountAreNoPartOfTheText) {
  // A file load leaves the lines after the last one read as they were.
  EditorRig rig;
  rig.SetText({"old 1", "old 2"});
  // With a count of 0 the editor makes one empty line, and "old 1", still in the store, must not
  // come back as its text.
  rig.autocodeText.count = 0;
  rig.device.Press("Esc");
  rig.Edit();
  EXPECT_EQ(rig.autocodeText.count, 1);
  EXPECT_EQ(rig.Line(1), "");

  EditorRig shown;
  shown.SetText({"new", "old 2"});
  // The store still holds "old 2", but the screen has to go by the count.
  shown.autocodeText.count = 1;
  shown.Edit();
  EXPECT_EQ(shown.TextRow(2), Padded(""));
}

TEST(EditorText, EveryCallStartsOnLineOneWithTheMessageEmptied) {
  EditorRig rig;
  rig.NumberedText(30);
  rig.translationMessage = "old";
  rig.device.Press("Ctrl+End").Press("Esc");
  EXPECT_EQ(rig.Edit(), End::Returned);
  EXPECT_TRUE(rig.translationMessage.empty());
  rig.Edit();
  EXPECT_EQ(rig.Position(), PositionText(1, 1));
  EXPECT_EQ(rig.TextRow(1), Padded("line 1"));
}

}  // namespace
}  // namespace srcedit
