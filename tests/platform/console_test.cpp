// SPDX-License-Identifier: MIT
#include "platform/console.h"

#include <gtest/gtest.h>

#include "headless_device.h"
#include "platform/cp866.h"
#include "platform/keyboard.h"

namespace platform {
namespace {

using testing_rig::HeadlessDevice;
using testing_rig::RowText;
using testing_rig::TextAt;

// Writes to a console backed by a headless device and reads the result back from its screen image:
// characters, attributes and cursor. Window positions are relative, while the image is addressed
// in whole-screen coordinates, both from 1. The last tests cover the character conversion and the
// keyboard, which shares the device and echoes through the console.
struct ConsoleRig {
  // Must stay above con, which is built from it: members are initialised in this order and
  // destroyed in reverse.
  HeadlessDevice device;
  Console con{device};
  std::string Row(int row) { return RowText(con.Screen(), row); }
};

TEST(Console, WindowRelativeCursorAndIgnoredPositions) {
  ConsoleRig rig;
  rig.con.SetWindow(11, 6, 70, 16);
  rig.con.GotoXY(3, 2);
  // Window column 3 of a window starting at 11 is 11 + 3 - 1 = 13; likewise 6 + 2 - 1 = 7.
  EXPECT_EQ(rig.con.Screen().cursorX, 13);
  EXPECT_EQ(rig.con.Screen().cursorY, 7);
  rig.con.GotoXY(61, 1);  // outside: ignored
  EXPECT_EQ(rig.con.WhereX(), 3);
  rig.con.SetWindow(5, 5, 4, 4);  // invalid: ignored
  EXPECT_EQ(rig.con.CurrentWindow().x1, 11);
}

TEST(Console, WritingWrapsAndScrollsInsideTheWindow) {
  ConsoleRig rig;
  rig.con.SetWindow(1, 1, 4, 2);
  rig.con.Write("abcdefgh");  // the bottom-right cell scrolls
  EXPECT_EQ(TextAt(rig.con.Screen(), 1, 1, 4), "efgh");
  EXPECT_EQ(TextAt(rig.con.Screen(), 1, 2, 4), "    ");
  EXPECT_EQ(rig.con.WhereY(), 2);
  EXPECT_EQ(TextAt(rig.con.Screen(), 5, 1, 1), " ");
}

TEST(Console, ControlCodes) {
  ConsoleRig rig;
  rig.con.Write("ab\bX\rY\nZ\a");
  // Backspace only moves, so X replaces b; after the return Y replaces a and leaves the cursor in
  // column 2, where Z lands one row down.
  EXPECT_EQ(TextAt(rig.con.Screen(), 1, 1, 3), "YX ");
  EXPECT_EQ(TextAt(rig.con.Screen(), 2, 2, 1), "Z");  // 10 moves down, keeps the column
  EXPECT_EQ(rig.device.Bells(), 1);
  rig.con.GotoXY(1, 3);
  rig.con.Write("\b\x01\x18\x1A\x1B");
  EXPECT_EQ(TextAt(rig.con.Screen(), 1, 3, 4), "☺↑→←");
}

TEST(Console, ColoursBlinkAndBackground) {
  ConsoleRig rig;
  rig.con.TextBackground(12);
  rig.con.TextColor(30);
  // Background 12 keeps its low three bits, 4; colour 30 is 16 + 14, and the 16 becomes the blink
  // bit.
  EXPECT_EQ(rig.con.TextAttr(), 0x80 | (4 << 4) | 14);
  rig.con.TextColor(3);
  EXPECT_EQ(rig.con.TextAttr(), (4 << 4) | 3);
}

TEST(Console, ScreenCopyComesBackWhole) {
  ConsoleRig rig;
  rig.con.TextColor(14);
  rig.con.Write(Cp866("Привет"));
  ScreenCopy copy = rig.con.SaveScreen();
  rig.con.TextMode();
  rig.con.RestoreScreen(copy);
  EXPECT_EQ(TextAt(rig.con.Screen(), 1, 1, 6), "Привет");
  EXPECT_EQ(rig.con.Screen().AttrAt(1, 1), 14 | 0);
}

TEST(CodePage, AllCodesRoundTrip) {
  for (int b = 1; b < 256; ++b) {
    auto glyph = GlyphOf(static_cast<uint8_t>(b));
    EXPECT_EQ(ByteOf(glyph), b) << b;
  }
  EXPECT_EQ(Utf8(Cp866("Ёё №░█")), "Ёё №░█");
  EXPECT_EQ(Cp866("a\xFF\xC0z"), "az");  // malformed UTF-8 is dropped, never read past
  EXPECT_EQ(Cp866("\xE2\x82"), "");
}

TEST(Keyboard, ExtendedKeysReadAsZeroThenScanAndLinesEcho) {
  HeadlessDevice device;
  Console con(device);
  Keyboard keys(device, con);
  device.Press("F1").Type("ab").Press("Backspace").Type("c").Press("Left").Press("Enter");
  EXPECT_TRUE(keys.KeyPressed());
  EXPECT_EQ(keys.ReadKey(), 0);
  EXPECT_EQ(keys.ReadKey(), scan::F1);
  // Backspace removes the b, and Left adds nothing to the line.
  EXPECT_EQ(ReadLine(con, keys), "ac");
  EXPECT_EQ(TextAt(con.Screen(), 1, 1, 3), "ac ");
  EXPECT_FALSE(keys.KeyPressed());
}

}  // namespace
}  // namespace platform
