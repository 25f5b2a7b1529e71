// SPDX-License-Identifier: MIT
#include "platform/frame_limit.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// A program that polls every `poll` for a second of a clock of its own, and
// paints whenever a frame is announced: how many frames are shown.
int FramesInASecond(microseconds poll, bool announce) {
  FrameLimit frames(microseconds(16667));
  FrameLimit::TimePoint now{};
  int shown = 0;
  for (microseconds t{}; t < milliseconds(1000); t += poll) {
    now = FrameLimit::TimePoint{} + milliseconds(5000) + t;
    if (announce) frames.Announce(now);
    if (frames.TakeDue(now)) {
      frames.Shown(now);
      ++shown;
    }
  }
  return shown;
}

TEST(FrameLimit, AtMostSixtyFramesASecondHoweverOftenTheProgramPolls) {
  for (bool announce : {false, true}) {
    EXPECT_EQ(FramesInASecond(microseconds(1), announce), 60) << announce;
    EXPECT_EQ(FramesInASecond(milliseconds(1), announce), 59) << announce;   // 17 ms apart
    EXPECT_EQ(FramesInASecond(milliseconds(40), announce), 25) << announce;  // every poll
  }
}

TEST(FrameLimit, ThePollShowsTheFrameThatWasAnnouncedAndNoOther) {
  FrameLimit frames(milliseconds(16));
  const FrameLimit::TimePoint start{milliseconds(100)};
  frames.Shown(start);
  EXPECT_FALSE(frames.Announce(start + milliseconds(15)));
  EXPECT_FALSE(frames.TakeDue(start + milliseconds(30)));  // not painted for: not shown
  EXPECT_TRUE(frames.TakeDue(start + milliseconds(30)));   // no announcement: due by the clock
  EXPECT_TRUE(frames.Announce(start + milliseconds(16)));
  frames.Shown(start + milliseconds(16));
  EXPECT_TRUE(frames.TakeDue(start + milliseconds(16)));  // announced before it was shown
  EXPECT_FALSE(frames.TakeDue(start + milliseconds(31)));
  EXPECT_TRUE(frames.TakeDue(start + milliseconds(32)));
}

}  // namespace
}  // namespace platform
