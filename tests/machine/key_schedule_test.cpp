// SPDX-License-Identifier: MIT
// When an automatic run looks at the keys: once the device's poll interval
// has passed on the device's clock, and after every instruction when the
// device has none. The clock here is the headless one, read in steps.
#include <gtest/gtest.h>

#include <chrono>

#include "machine/run_control.h"
#include "machine_rig.h"

namespace machine {
namespace {

using std::chrono::microseconds;

constexpr uint32_t kLoops = 400'000;  // 800 001 instructions to the stop

// The polls of the keys in an automatic run of the countdown.
long PollsOfACountdown(microseconds interval, microseconds clockStep) {
  testing_rig::MachineRig rig;
  rig.Set(1, 0x02202420);
  rig.Set(2, 0x0A000000);
  rig.Set(3, 0x77000000);
  rig.Set(9, kLoops);
  rig.Set(10, 1);
  rig.device.SetPollInterval(interval);
  rig.device.SetClockStep(clockStep);
  rig.device.Press("F3");
  rig.Run([&] { RunProgram(rig.ui, rig.m); });  // ends at the stop prompt
  EXPECT_EQ(rig.At(9), 0u);
  return rig.device.Polls();
}

TEST(KeyCheckSchedule, KeysAreLookedAtOnceAnIntervalOfTheDevicesClock) {
  // The clock is read about every 16384 instructions, 48 times in the run.
  struct Case {
    microseconds interval, clockStep;
    long lowest, highest;
  };
  const Case cases[] = {
      {microseconds(1000), microseconds(250), 12, 13},  // every fourth reading
      {microseconds(1000), microseconds(500), 24, 25},  // every second one
      {microseconds(1000), microseconds(1000), 48, 49},
      {microseconds(1000), microseconds(5000), 48, 49},  // once at each reading at the most
  };
  for (const Case& c : cases) {
    const long polls = PollsOfACountdown(c.interval, c.clockStep);
    EXPECT_GE(polls, c.lowest) << c.clockStep.count();
    EXPECT_LE(polls, c.highest) << c.clockStep.count();
  }
}

TEST(KeyCheckSchedule, WithoutAnIntervalTheKeysAreLookedAtAfterEveryInstruction) {
  EXPECT_EQ(PollsOfACountdown(microseconds(0), microseconds(250)), 2 * kLoops);
}

}  // namespace
}  // namespace machine
