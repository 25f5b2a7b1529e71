// SPDX-License-Identifier: MIT
// The headless backend of the tests and benchmarks: keys come from a script,
// the screen is read back as rows of UTF-8 text and attributes, bells are
// counted. Scripted keys are pressed while the program waits for them; keys
// marked as typed ahead are already waiting, so a discard of waiting keys
// drops them. When the script runs out, or the program ends, control returns
// to the test by the exceptions below, which the rig catches (the system
// itself never throws).
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device.h"
#include "platform/text_screen.h"

namespace testing_rig {

struct ScriptEnded {};  // a key was wanted and the script had none left
struct ProgramEnded {   // the program ended (Ctrl+C at a prompt, F10)
  int code = 0;
};

class HeadlessDevice : public platform::Device {
 public:
  // Key names as KeyOfName knows them ("F1", "Down", "Ctrl+Home", "Enter").
  HeadlessDevice& Press(std::string_view name, int times = 1);
  // Literal text (UTF-8), each character one key in code page 866.
  HeadlessDevice& Type(std::string_view text);
  HeadlessDevice& Key(platform::KeyEvent key);
  // The next keys are typed ahead (until EndTypeAhead): a discard drops them.
  HeadlessDevice& TypeAhead() {
    typingAhead_ = true;
    return *this;
  }
  HeadlessDevice& EndTypeAhead() {
    typingAhead_ = false;
    return *this;
  }
  // The keys after this mark are pressed only once the program waits for a
  // key: until then a poll finds none (an automatic run goes on past them).
  HeadlessDevice& ThenWait();

  size_t KeysLeft() const { return script_.size(); }
  // The screen as the program last showed it waiting for a key, for a program
  // whose console the test cannot reach.
  const platform::TextScreen& LastShown() const { return lastShown_; }
  int Bells() const { return bells_; }
  // Polls answered "no key" in a row before the script counts as ended, so that
  // a program that only polls (an endless automatic run) gives control back.
  void SetPollLimit(long limit) { pollLimit_ = limit; }
  // How often a polling program looks at the keys (by default at every chance,
  // so that a script meets it after every instruction).
  void SetPollInterval(std::chrono::nanoseconds interval) { pollInterval_ = interval; }
  std::chrono::nanoseconds PollInterval() const override { return pollInterval_; }
  // A clock of its own, for tests without real time: each reading is `step`
  // later than the one before. Until this is called the clock is the real one.
  void SetClockStep(std::chrono::nanoseconds step) {
    clockStep_ = step;
    scriptedClock_ = true;
  }
  std::chrono::steady_clock::time_point Now() override;
  long Polls() const { return polls_; }  // PollKey calls so far

  platform::KeyEvent WaitKey(const platform::TextScreen& screen) override;
  std::optional<platform::KeyEvent> PollKey(const platform::TextScreen& screen) override;
  void DiscardWaiting() override;
  void Bell() override { ++bells_; }
  [[noreturn]] void Exit(int code) override;

 private:
  struct Scripted {
    platform::KeyEvent key;
    bool typedAhead;
    bool waitMark = false;
  };
  std::deque<Scripted> script_;
  platform::TextScreen lastShown_;
  bool typingAhead_ = false;
  int bells_ = 0;
  long pollLimit_ = 10'000'000;
  long emptyPolls_ = 0;
  std::chrono::nanoseconds pollInterval_{};
  bool scriptedClock_ = false;
  std::chrono::nanoseconds clockStep_{};
  std::chrono::steady_clock::time_point clock_{};
  long polls_ = 0;
};

// The screen as text and colours, for comparing with expected rows.
std::string RowText(const platform::TextScreen& screen, int row);  // 80 cells, UTF-8
std::string TextAt(const platform::TextScreen& screen, int x, int y, int length);  // UTF-8

}  // namespace testing_rig
