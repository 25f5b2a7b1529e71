// SPDX-License-Identifier: MIT
// At most one frame an interval while a program only polls the keys. The
// program asks before a poll whether that poll will show the screen (so that
// it paints first), and the poll shows the frame it announced and no other.
#pragma once

#include <chrono>
#include <optional>

namespace platform {

class FrameLimit {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  explicit FrameLimit(std::chrono::nanoseconds interval) : interval_(interval) {}

  // Asked before a poll: whether it will show the screen.
  bool Announce(TimePoint now) {
    announced_ = Due(now);
    return *announced_;
  }
  // At the poll: what was announced for it, else whether a frame is due now.
  bool TakeDue(TimePoint now) {
    const bool due = announced_ ? *announced_ : Due(now);
    announced_.reset();
    return due;
  }
  void Shown(TimePoint now) { lastShown_ = now; }

 private:
  bool Due(TimePoint now) const { return now - lastShown_ >= interval_; }

  std::chrono::nanoseconds interval_;
  TimePoint lastShown_{};
  std::optional<bool> announced_;
};

}  // namespace platform
