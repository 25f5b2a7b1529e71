// SPDX-License-Identifier: MIT
#include "machine/word_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "rig.h"

namespace machine {
namespace {

using testing_rig::Rig;
using namespace screen;

// Feeds characters one at a time to a WordEntry on a drawn panel and checks the field, the cursor
// and the digits it gathers. The constructor starts the field in the chosen radix, Keys() plays
// the typing and reports whether a word was completed, and Digits() is read after that. In either
// radix the word fills the same 37 columns and gives eight hexadecimal digits.
struct EntryRig : Rig {
  core::MachineState m;
  Panel panel{ui, m};
  WordEntry entry{panel};

  explicit EntryRig(int radix = 16) {
    m.displayRadix = radix;
    panel.Draw();
    ui.Colors(PanelBack, PanelText);
    entry.Start();
  }
  // Hands each character to the field; true if one of them completed the word.
  bool Keys(const std::string& codes) {
    bool done = false;
    // Key() stands on the left of || so that it still runs for the characters after one that
    // completed the word. The cast keeps a code such as 80 from turning negative where char is
    // signed.
    for (char c : codes) done = entry.Key(static_cast<uint8_t>(c)) || done;
    return done;
  }
  int CursorX() const { return con.Screen().cursorX; }
  std::string Field() const { return Text(16, 22, 37); }
};

TEST(WordEntry, HexadecimalDigitsLineUpWithTheBytes) {
  EntryRig rig;
  EXPECT_EQ(rig.CursorX(), 20);
  EXPECT_EQ(rig.con.Screen().cursorY, 22);
  rig.Keys("123");
  // The digits have columns 20, 21, 29, 30, 38, 39, 47 and 48, so the cursor jumps the gap between
  // bytes and waits for the fourth digit in column 30.
  EXPECT_EQ(rig.Field(), "    12       3.       ..       ..    ");
  EXPECT_EQ(rig.CursorX(), 30);
  EXPECT_EQ(rig.Attr(29, 22), rig.AttrOf(PanelBack, PanelText));
  rig.Keys("\b");
  EXPECT_EQ(rig.Field(), "    12       ..       ..       ..    ");
  EXPECT_EQ(rig.CursorX(), 29);
  rig.Keys("\b\b\b");  // the third Backspace finds the field empty
  EXPECT_EQ(rig.Field(), "    ..       ..       ..       ..    ");
  EXPECT_EQ(rig.CursorX(), 20);
}

TEST(WordEntry, EnterCompletesOnlyAFullWord) {
  EntryRig rig;
  EXPECT_FALSE(rig.Keys("00fC00\r"));
  EXPECT_FALSE(rig.Keys("1\r"));  // seven digits
  // The refused Enter changes nothing: the cursor is still on the eighth place. Once that is
  // filled it rests in column 49, just past the field.
  EXPECT_EQ(rig.CursorX(), 48);
  EXPECT_FALSE(rig.Keys("0"));
  EXPECT_EQ(rig.CursorX(), 49);
  EXPECT_FALSE(rig.Keys("7"));  // the field is full
  EXPECT_EQ(rig.Field(), "    00       FC       00       10    ");
  EXPECT_TRUE(rig.Keys("\r"));
  EXPECT_EQ(rig.entry.Digits(), (std::array<uint16_t, 8>{0, 0, 15, 12, 0, 0, 1, 0}));
}

TEST(WordEntry, BackspaceOnAFullFieldErasesTheLastDigitInPlace) {
  EntryRig rig;
  rig.Keys("12345678\b");
  EXPECT_EQ(rig.Field(), "    12       34       56       7.    ");
  EXPECT_EQ(rig.CursorX(), 48);
  rig.Keys("9");
  EXPECT_EQ(rig.CursorX(), 49);
  EXPECT_TRUE(rig.Keys("\r"));
  EXPECT_EQ(rig.entry.Digits(), (std::array<uint16_t, 8>{1, 2, 3, 4, 5, 6, 7, 9}));
}

TEST(WordEntry, KeysTheFieldIgnores) {
  EntryRig rig;
  // "/" and ":" border the decimal digits in ASCII, and "G" and "g" follow the last hexadecimal
  // letters. The "C" typed next lands in the first place, which shows that none of these took one.
  rig.Keys("gG;:/ \x1b\x09\x80");
  rig.Keys("C");
  EXPECT_EQ(rig.Field(), "    C.       ..       ..       ..    ");
  EntryRig binary(2);
  binary.Keys("2A9a1");
  EXPECT_EQ(binary.Field(), " 1....... ........ ........ ........ ");
}

TEST(WordEntry, BinaryBitsAndTheirColumns) {
  EntryRig rig(2);
  EXPECT_EQ(rig.CursorX(), 17);
  EXPECT_EQ(rig.Text(4, 22, 11), " 1111 1100 ");
  rig.Keys("0000000");
  // Bit n is in column 16 + n + (n - 1) / 8, with the division rounded down: 24 for n = 8, 26 for
  // n = 9 and 51 for n = 32.
  EXPECT_EQ(rig.CursorX(), 24);  // the 8th bit
  rig.Keys("0");
  EXPECT_EQ(rig.CursorX(), 26);  // the 9th bit
  rig.Keys("\b");
  EXPECT_EQ(rig.CursorX(), 24);  // back on the 8th
  // Seven bits remain after the Backspace, and these 24 bring the count to 31.
  rig.Keys(
      "0"
      "00000001"
      "11111100"
      "0000100");
  EXPECT_EQ(rig.CursorX(), 51);  // the 32nd bit
  EXPECT_FALSE(rig.Keys("0"));
  EXPECT_EQ(rig.CursorX(), 52);
  EXPECT_EQ(rig.Field(), " 00000000 00000001 11111100 00001000 ");
  EXPECT_TRUE(rig.Keys("\r"));
  EXPECT_EQ(rig.entry.Digits(), (std::array<uint16_t, 8>{0, 0, 0, 1, 15, 12, 0, 8}));
}

TEST(WordEntry, RestartKeepsTheLabel) {
  EntryRig rig;
  rig.Keys("AB");
  // Restart() must clear the digits alone, so a label that differs from the one the panel draws
  // has to survive it.
  rig.ui.con.WriteAt(4, 22, "  label    ");
  rig.entry.Restart();
  EXPECT_EQ(rig.Text(4, 22, 11), "  label    ");
  EXPECT_EQ(rig.Field(), "    ..       ..       ..       ..    ");
  EXPECT_EQ(rig.CursorX(), 20);
}

}  // namespace
}  // namespace machine
