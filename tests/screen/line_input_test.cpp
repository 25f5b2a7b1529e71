// SPDX-License-Identifier: MIT
#include "screen/line_input.h"

#include <gtest/gtest.h>

#include <functional>

#include "rig.h"

namespace screen {
namespace {

using testing_rig::End;
using testing_rig::Rig;

// What a run leaves behind, whether the field was closed or the script ran out. In the second case
// accepted keeps its false, so end is needed to tell that from Esc.
struct FieldRun {
  std::string text;
  bool accepted = false;
  End end = End::Returned;
  int cursorX = 0;
  std::string field;  // the 10 field cells as shown
};

// Runs a field of 10 columns (3..12 of row 8) on `initial` with the keys the script adds.
FieldRun RunField(const std::string& initial,
                  const std::function<void(testing_rig::HeadlessDevice&)>& keys, int x2 = 12) {
  Rig rig;
  keys(rig.device);
  FieldRun run;
  // In code page 866 a character is one byte, so the field's positions and lengths count
  // characters; the text goes back to UTF-8 below for comparing.
  run.text = platform::Cp866(initial);
  run.end = rig.Run([&] { run.accepted = LineInput(rig.ui, run.text, 3, x2, 8); });
  run.text = platform::Utf8(run.text);
  run.cursorX = rig.con.Screen().cursorX;
  // The field starts at column 3, so its width is x2 - 3 + 1 = x2 - 2, 10 for the usual x2 of 12.
  run.field = rig.Text(3, 8, x2 - 2);
  return run;
}

TEST(LineInput, FirstAcceptedKeyReplacesTheDefaultAMoveKeepsIt) {
  auto replaced = RunField("*.jmk", [](auto& d) { d.Type("a").Press("Enter"); });
  EXPECT_EQ(replaced.text, "a");
  EXPECT_TRUE(replaced.accepted);
  auto appended = RunField("*.jmk", [](auto& d) { d.Press("End").Type("a").Press("Enter"); });
  EXPECT_EQ(appended.text, "*.jmka");
  auto ignoredFirst = RunField("*.jmk", [](auto& d) { d.Type("Ж").Type("b").Press("Enter"); });
  // The cursor starts on the first character, so b goes in front of the default.
  EXPECT_EQ(ignoredFirst.text, "b*.jmk");  // a refused key still counts: the default stays
}

TEST(LineInput, EscapeGivesBackTheEntryText) {
  auto run = RunField("*.pas", [](auto& d) { d.Type("xyz").Press("Backspace").Press("Esc"); });
  EXPECT_EQ(run.text, "*.pas");
  EXPECT_FALSE(run.accepted);
  // Five Del take away the five characters of "*.pas"; an empty text can still be accepted with
  // Enter.
  auto empty = RunField("*.pas", [](auto& d) { d.Press("Del", 5).Press("Enter"); });
  EXPECT_EQ(empty.text, "");
  EXPECT_TRUE(empty.accepted);
}

TEST(LineInput, EditingKeys) {
  struct Case {
    std::function<void(testing_rig::HeadlessDevice&)> keys;
    std::string text;
  };
  // Each case starts from "abcd" with the cursor on a. Moves stop at both ends: nine Right leave
  // it behind d, and Left at the start does nothing. In the last case the keys before q count as
  // the first key, so q is inserted rather than replacing the text.
  for (const Case& c : std::vector<Case>{
           {[](auto& d) { d.Press("Right").Press("Del").Press("Enter"); }, "acd"},
           {[](auto& d) { d.Press("End").Press("Backspace", 2).Press("Enter"); }, "ab"},
           {[](auto& d) { d.Press("Backspace").Press("Enter"); }, "abcd"},         // at p = 1
           {[](auto& d) { d.Press("End").Press("Del").Press("Enter"); }, "abcd"},  // behind the end
           {[](auto& d) { d.Press("End").Press("Home").Type("x").Press("Enter"); }, "xabcd"},
           {[](auto& d) { d.Press("Right", 9).Type("x").Press("Enter"); }, "abcdx"},
           {[](auto& d) { d.Press("Left").Press("Up").Press("F1").Type("q").Press("Enter"); },
            "qabcd"},
       }) {
    EXPECT_EQ(RunField("abcd", c.keys).text, c.text);
  }
}

TEST(LineInput, FullFieldDropsCharactersAndOnlyClassCharactersEnter) {
  // Of twelve characters typed, K and L find the field full, as does z after End. There is no
  // Enter, so the script stops with the field still shown.
  auto full = RunField("", [](auto& d) { d.Type("abcdefghijKL").Press("End").Type("z"); });
  EXPECT_EQ(full.field, "abcdefghij");
  EXPECT_EQ(full.cursorX, 12);  // End on a full text: on column w
  auto refused = RunField("", [](auto& d) { d.Type("a\"?[]|`'Я!").Press("Enter"); });
  EXPECT_EQ(refused.text, "a!");
  auto shown = RunField("", [](auto& d) { d.Type("ab").Press("Left"); });
  EXPECT_EQ(shown.field, "ab░░░░░░░░");
  // Left goes from column 5, behind b, to column 4, on b.
  EXPECT_EQ(shown.cursorX, 4);
}

TEST(LineInput, TheCursorNeverLeavesAFullField) {
  auto typed = RunField("", [](auto& d) { d.Type("abcdefghij"); });
  EXPECT_EQ(typed.field, "abcdefghij");
  EXPECT_EQ(typed.cursorX, 12);  // on column w, not behind the field
  auto moved = RunField("abcdefghij", [](auto& d) { d.Press("Right", 12); });
  EXPECT_EQ(moved.cursorX, 12);
  // The cursor stays on j in the full field, so Del removes j. Nine characters remain, and the
  // place behind them is column 3 + 9 = 12.
  auto freed = RunField("", [](auto& d) { d.Type("abcdefghij").Press("Del").Press("End"); });
  EXPECT_EQ(freed.field, "abcdefghi░");
  EXPECT_EQ(freed.cursorX, 12);  // behind the last character again
}

// A default longer than the field (a full path after a load) is shown in the
// field, scrolled to keep the cursor in it; the row outside the field is
// never written.
TEST(LineInput, DefaultLongerThanTheFieldScrollsInsideTheField) {
  struct Case {
    std::function<void(testing_rig::HeadlessDevice&)> keys;
    std::string field;
    int cursorX;
  };
  const std::string def = "abcdefghijklmn";
  // The field shows 10 of 14 characters. End puts n, the 14th, on column 12, so the view starts at
  // the 5th, e. Eleven Right reach l, the 12th, and the view starts at c. After five Backspace
  // nine characters are left, which fit, so the view returns to a with the cursor on n at column
  // 11. Two Del at the end remove n and then m, the cursor falling back to the new last character
  // each time.
  for (const Case& c : std::vector<Case>{
           {[](auto&) {}, "abcdefghij", 3},
           {[](auto& d) { d.Press("End"); }, "efghijklmn", 12},
           {[](auto& d) { d.Press("Right", 11); }, "cdefghijkl", 12},
           {[](auto& d) { d.Press("End").Press("Home"); }, "abcdefghij", 3},
           {[](auto& d) { d.Press("End").Press("Left", 12); }, "bcdefghijk", 3},
           {[](auto& d) { d.Press("End").Press("Backspace", 5); }, "abcdefghn░", 11},
           {[](auto& d) { d.Press("End").Press("Del", 2); }, "cdefghijkl", 12},
       }) {
    // Uses its own rig instead of RunField, because the cells around the field are checked as
    // well.
    Rig rig;
    c.keys(rig.device);
    std::string text = platform::Cp866(def);
    rig.Run([&] { LineInput(rig.ui, text, 3, 12, 8); });
    EXPECT_EQ(rig.Text(3, 8, 10), c.field);
    EXPECT_EQ(rig.con.Screen().cursorX, c.cursorX) << c.field;
    // Columns 13 to 80 are the 68 cells to the right of the field; the next check covers the whole
    // row below.
    EXPECT_EQ(rig.Text(13, 8, 68), std::string(68, ' ')) << c.field;
    EXPECT_EQ(rig.Text(1, 9, 80), std::string(80, ' ')) << c.field;
  }
}

TEST(LineInput, DefaultLongerThanTheFieldTakesNothingUntilShortened) {
  auto run = RunField("abcdefghijklmn", [](auto& d) { d.Press("End").Type("x").Press("Enter"); });
  // With 14 characters in a field of 10, x is refused, yet Enter still accepts the long text
  // whole.
  EXPECT_EQ(run.text, "abcdefghijklmn");
  auto shortened = RunField("abcdefghijklmn", [](auto& d) {
    d.Press("End").Press("Backspace", 5).Type("x").Press("Enter");
  });
  // Five Backspace bring 14 characters down to 9, one below the limit, so x fits in front of n and
  // makes 10.
  EXPECT_EQ(shortened.text, "abcdefghxn");  // End stands on the last character: i..m go
}

}  // namespace
}  // namespace screen
