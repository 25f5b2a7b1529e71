// SPDX-License-Identifier: MIT
// An automatic run that looks at the keys only now and then paints the panel
// only when the screen is shown; at every prompt and box the screen must be
// exactly the one that painting after every instruction gives.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include "machine/run_control.h"
#include "machine_rig.h"

namespace machine {
namespace {

using Cells = std::vector<std::pair<int, uint32_t>>;
using Script = std::function<void(testing_rig::HeadlessDevice&)>;

constexpr uint32_t kLoops = 20000;

// The screen at the end of the script, the keys looked at after every
// instruction (no interval) or every few microseconds of the device's clock.
platform::TextScreen ScreenAfter(const Cells& cells, const Script& script,
                                 std::chrono::nanoseconds interval) {
  testing_rig::MachineRig rig;
  for (auto [cell, word] : cells) rig.Set(cell, word);
  rig.device.SetPollInterval(interval);
  rig.device.SetClockStep(std::chrono::microseconds(12));  // read every 16384 instructions
  script(rig.device);
  rig.Run([&] { RunProgram(rig.ui, rig.m); });
  return rig.con.Screen();
}

void ExpectSameScreens(const Cells& cells, const Script& script) {
  platform::TextScreen eager = ScreenAfter(cells, script, {});
  platform::TextScreen lazy = ScreenAfter(cells, script, std::chrono::microseconds(10));
  for (int row = 1; row <= platform::kScreenHeight; ++row) {
    EXPECT_EQ(testing_rig::RowText(lazy, row), testing_rig::RowText(eager, row)) << "row " << row;
    for (int x = 1; x <= platform::kScreenWidth; ++x) {
      ASSERT_EQ(lazy.AttrAt(x, row), eager.AttrAt(x, row)) << x << ", " << row;
    }
  }
  EXPECT_EQ(lazy.cursorX, eager.cursorX);
  EXPECT_EQ(lazy.cursorY, eager.cursorY);
}

// A countdown in cells 1 and 2 over cell 9, then the rest.
Cells Countdown(Cells rest) {
  Cells cells = {{1, 0x02202420}, {2, 0x0A000000}, {9, kLoops}, {10, 1}};
  cells.insert(cells.end(), rest.begin(), rest.end());
  return cells;
}

TEST(Painting, AnErrorBoxShowsTheRegistersAndIndicatorTheLastInstructionsLeft) {
  // ADD into cell 13, then an ADD whose second operand (38) is undefined: its
  // РОН2 and РР still show what the first ADD put there.
  Cells kept = Countdown({{3, 0x01202430}, {4, 0x0120382C}});
  // ADD into FC (shown without a pause), a jump out of the view to cell 40,
  // which fails there: the indicator still shows the sum.
  Cells shown = Countdown({{3, 0x012024FC}, {4, 0x0B00009C}, {40, 0x0120382C}});
  for (const Cells& cells : {kept, shown}) {
    ExpectSameScreens(cells, [](auto& device) { device.Press("F3"); });
    ExpectSameScreens(cells, [](auto& device) { device.Press("F3").Press("Enter"); });
  }
}

TEST(Painting, ThePauseShowsTheIndicatorCellAsItWasInTheView) {
  // Cell 1 jumps to the countdown at 53; 55 adds into FC the word 0B0000E0,
  // 56 jumps to FC, whose word jumps to 57; so the view shows cells 52..64
  // when 57 transfers 5 into FC and pauses; 58 stops.
  Cells cells = {{1, 0x0B0000D0},  {53, 0x02E8ECE8}, {54, 0x0A0000D0}, {55, 0x01F0F4FC},
                 {56, 0x0B0000FC}, {57, 0x00F800FC}, {58, 0x77000000}, {59, kLoops},
                 {60, 1},          {61, 0x0B000000}, {62, 0xE0},       {63, 5}};
  ExpectSameScreens(cells, [](auto& device) { device.Press("F3"); });
  ExpectSameScreens(cells, [](auto& device) { device.Press("F3").Press("Enter"); });
}

TEST(Painting, NumberEntriesPausesAndTheStop) {
  // After the countdown: a number into cell 13, its sum with 1 into FC
  // without a pause, a number read into FC and shown with a pause, a stop.
  Cells cells = Countdown({{3, 0x00FC0030}, {4, 0x013024FC}, {5, 0x00FC00FC}, {6, 0x77000000}});
  ExpectSameScreens(cells, [](auto& device) { device.Press("F3"); });
  ExpectSameScreens(cells, [](auto& device) { device.Press("F3").Type("00000007\r"); });
  ExpectSameScreens(cells, [](auto& device) { device.Press("F3").Type("00000007\r00000002\r"); });
  ExpectSameScreens(cells, [](auto& device) { device.Press("F3").Type("00000007\r00000002\r\r"); });
}

}  // namespace
}  // namespace machine
