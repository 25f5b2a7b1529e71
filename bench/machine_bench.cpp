// SPDX-License-Identifier: MIT
// Instructions per second of the machine: the bare execution core on a long
// countdown loop beside a plain `switch` interpreter of the same machine
// written here (64 plain words, the same checks), and an automatic run with
// the live panel on the headless backend. The three take turns for several
// rounds and the best round of each counts, as other work on the machine
// only ever slows a round down.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "headless_device.h"
#include "machine/execute.h"
#include "machine/run_control.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/colors.h"
#include "screen/ui.h"

namespace {

struct NoServices : machine::ExecutionIo {
  bool ReadNumber(core::Cell& indicator) override {
    indicator.defined = 1;
    return true;
  }
  void PauseToReadIndicator() override {}
};

constexpr uint32_t kLoops = 50'000'000;

// Counts cell 9 down to 0 by the 1 in cell 10, then stops: 2n + 1 instructions.
constexpr uint32_t kCountdown[] = {0x02202420, 0x0A000000, 0x77000000};
constexpr int kCounterCell = 9, kOneCell = 10;

void SetWord(core::MachineState& m, int cell, uint32_t word) {
  core::CellOfWord(word, m.memory[cell - 1]);
  m.memory[cell - 1].defined = 1;
}

core::MachineState Countdown(uint32_t n) {
  core::MachineState m;
  for (int k = 0; k < 3; ++k) SetWord(m, k + 1, kCountdown[k]);
  SetWord(m, kCounterCell, n);
  SetWord(m, kOneCell, 1);
  m.programLength = 3;
  return m;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Rate(double instructions, double seconds) {
  return instructions / seconds;
}

// The same machine as a plain interpreter: words and defined flags in two
// arrays, a switch on the operation code, the same undefined-word, range and
// division checks. It stands for what an interpreter loop costs at the least.
struct PlainMachine {
  uint32_t words[64] = {};
  bool defined[64] = {};
  int pc = 0, w = 0;

  static bool InRange(int64_t r) { return r >= -2147483647 && r <= 2147483646; }

  // 0 while running, 1 at a stop, 2 at a fault.
  int Step() {
    if (pc < 0 || pc >= 64 || !defined[pc]) return 2;
    uint32_t word = words[pc];
    int code = static_cast<int>(word >> 24);
    int a1 = (word >> 18) & 63, a2 = (word >> 10) & 63, a3 = (word >> 2) & 63;
    int64_t x = 0, y = 0, r = 0;
    switch (code) {
      case 0x77:
        return 1;
      case 0xFF:
        ++pc;
        return 0;
      case 0x0A:
        pc = w == 1 ? a3 : pc + 1;
        return 0;
      case 0x0B:
        pc = a3;
        return 0;
      case 0x00:
        if (!defined[a1]) return 2;
        r = static_cast<int32_t>(words[a1]);
        break;
      case 0x01:
      case 0x02:
      case 0x03:
      case 0x04:
      case 0x05:
        if (!defined[a1] || !defined[a2]) return 2;
        x = static_cast<int32_t>(words[a1]);
        y = static_cast<int32_t>(words[a2]);
        if (code == 0x01) r = x + y;
        if (code == 0x02) r = x - y;
        if (code == 0x03) r = x * y;
        if (code >= 0x04 && y == 0) return 2;
        if (code == 0x04) r = x / y;
        if (code == 0x05) r = x % y;
        if (code <= 0x03 && !InRange(r)) return 2;
        break;
      default:
        return 2;
    }
    w = r > 0 ? 1 : 0;
    words[a3] = static_cast<uint32_t>(r);
    defined[a3] = true;
    ++pc;
    return 0;
  }
};

double PlainSwitch() {
  PlainMachine plain;
  for (int k = 0; k < 3; ++k) {
    plain.words[k] = kCountdown[k];
    plain.defined[k] = true;
  }
  plain.words[kCounterCell - 1] = kLoops;
  plain.words[kOneCell - 1] = 1;
  plain.defined[kCounterCell - 1] = plain.defined[kOneCell - 1] = true;
  long executed = 0;
  auto start = std::chrono::steady_clock::now();
  for (;;) {
    ++executed;
    if (plain.Step() != 0) break;
  }
  double seconds = Seconds(start);
  if (plain.words[kCounterCell - 1] != 0) std::printf("the plain loop did not finish\n");
  return Rate(executed, seconds);
}

double BareCore() {
  core::MachineState m = Countdown(kLoops);
  NoServices io;
  auto start = std::chrono::steady_clock::now();
  machine::Stretch stretch = machine::ExecuteStretch(m, io, {});
  return Rate(static_cast<double>(stretch.executed), Seconds(start));
}

// F3 starts the run; the stop prompt then finds the script ended. The
// keyboard is looked at once a millisecond, as a terminal has it.
double AutomaticRun() {
  constexpr uint32_t kRunLoops = 5'000'000;
  core::MachineState m = Countdown(kRunLoops);
  testing_rig::HeadlessDevice device;
  device.SetPollLimit(0);
  device.SetPollInterval(std::chrono::milliseconds(1));
  device.Press("F3");
  platform::Console con(device);
  platform::Keyboard keys(device, con);
  screen::ColorScheme colors = screen::DefaultColors();
  screen::Ui ui{con, keys, colors};
  auto start = std::chrono::steady_clock::now();
  try {
    machine::RunProgram(ui, m);
  } catch (const testing_rig::ScriptEnded&) {
  }
  double seconds = Seconds(start);
  if (core::ValueOfCell(m.memory[kCounterCell - 1]) != 0) std::printf("the run did not finish\n");
  return Rate(2.0 * kRunLoops + 1, seconds);
}

void Report(const char* what, double rate) {
  std::printf("%-52s %8.2f million instructions/s\n", what, rate / 1e6);
}

}  // namespace

int main() {
  constexpr int kRounds = 5;
  double plain = 0, core = 0, run = 0;
  for (int round = 0; round < kRounds; ++round) {
    plain = std::max(plain, PlainSwitch());
    core = std::max(core, BareCore());
    run = std::max(run, AutomaticRun());
  }
  std::printf("best of %d rounds, countdown loop:\n", kRounds);
  Report("plain switch interpreter", plain);
  Report("execution core", core);
  Report("automatic run with the live panel, headless", run);
  std::printf("core / plain switch: %.2f (goal at least 0.5)\n", core / plain);
  std::printf("automatic run / core: %.2f\n", run / core);
}
