// SPDX-License-Identifier: MIT
// Random key sequences (F2 among them) never break the text or put the cursor
// outside the text area.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "editor_rig.h"

namespace srcedit {
namespace {

constexpr const char* kKeyNames[] = {"Left", "Right",     "Home",   "End",       "Up",
                                     "Down", "PgUp",      "PgDn",   "Ctrl+Home", "Ctrl+End",
                                     "Del",  "Backspace", "Ctrl+Y", "Enter",     "Enter",
                                     "F2",   "F3",        "F1",     "Tab"};

// ESC would leave the editor and Ctrl+C end the program at a box's prompt.
void PressRandomKeys(testing_rig::HeadlessDevice& device, std::mt19937& random, int count) {
  std::uniform_int_distribution<int> kind(0, 2);
  std::uniform_int_distribution<int> name(0, std::size(kKeyNames) - 1);
  std::uniform_int_distribution<int> code(1, 255);
  for (int i = 0; i < count; ++i) {
    if (kind(random) == 0) {
      device.Press(kKeyNames[name(random)]);
    } else if (int c = code(random); c != platform::key::Esc && c != platform::key::CtrlC) {
      device.Key({static_cast<uint8_t>(c), 0});
    }
  }
}

TEST(EditorRandomKeys, TheTextStaysWithinItsLimits) {
  std::mt19937 random(1234);
  for (int round = 0; round < 300; ++round) {
    EditorRig rig;
    rig.NumberedText(round % 65);
    if (round % 3 == 0) rig.autocodeText.Line(1) = std::string(200, 'x');
    PressRandomKeys(rig.device, random, 400);
    rig.device.Press("Enter");  // closes a box that F2 may have left open
    ASSERT_EQ(rig.Edit(), testing_rig::End::ScriptEnded) << round;
    const core::SourceText& text = rig.autocodeText;
    ASSERT_GE(text.count, 1) << round;
    ASSERT_LE(text.count, core::kMaxLines) << round;
    for (int n = 1; n <= core::kMaxLines; ++n) {
      ASSERT_LE(text.Line(n).size(), static_cast<size_t>(core::kMaxLineLength)) << round;
      if (n > text.count) {
        ASSERT_EQ(text.Line(n), "") << round << " line " << n;
      }
    }
    // The editor waits for the next key with the cursor on the text area.
    ASSERT_GE(rig.CursorY(), 3) << round;
    ASSERT_LE(rig.CursorY(), 24) << round;
    ASSERT_GE(rig.CursorX(), 1) << round;
    ASSERT_LE(rig.CursorX(), 80) << round;
  }
}

}  // namespace
}  // namespace srcedit
