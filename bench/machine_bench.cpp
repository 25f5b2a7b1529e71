// SPDX-License-Identifier: MIT
// Instructions per second of the machine: the execution core beside a plain
// `switch` interpreter of the same machine written here (64 plain words, the
// same checks) on five loops (a countdown, multiplications and divisions,
// transfers, a loop that rewrites its own code, a translated Pascal
// program), and an automatic run with the live panel on the headless
// backend. They take turns for several rounds and the best round of each
// counts, as other work on the machine only ever slows a round down.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "headless_device.h"
#include "machine/execute.h"
#include "machine/run_control.h"
#include "pascal_machine.h"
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

void SetWord(core::MachineState& m, int cell, uint32_t word) {
  m.memory[cell - 1] = core::Cell{word, true};
}

core::MachineState WithWords(const std::vector<std::pair<int, uint32_t>>& cells) {
  core::MachineState m;
  for (auto [cell, word] : cells) SetWord(m, cell, word);
  return m;
}

// Counts cell 9 down to 0 by the 1 in cell 10, then stops: 2n + 1 instructions.
constexpr int kCounterCell = 9;
core::MachineState Countdown(uint32_t n) {
  return WithWords({{1, 0x02202420}, {2, 0x0A000000}, {3, 0x77000000}, {9, n}, {10, 1}});
}

// x = x * 3 / 3 and x = x * 3 mod 1000003, n times: 5n + 1 instructions.
core::MachineState MultiplyDivide(uint32_t n) {
  return WithWords({{1, 0x03202830},  // cell 13 = cell 9 * cell 11
                    {2, 0x04302820},  // cell 9 = cell 13 / cell 11
                    {3, 0x05302C24},  // cell 10 = cell 13 mod cell 12
                    {4, 0x02383C38},  // cell 15 -= cell 16
                    {5, 0x0A000000},
                    {6, 0x77000000},
                    {9, 12345},
                    {11, 3},
                    {12, 1000003},
                    {15, n},
                    {16, 1}});
}

// Words passed along four cells and back, n times: 6n + 1 instructions.
core::MachineState Transfers(uint32_t n) {
  return WithWords({{1, 0x00200030},  // cell 9 to cell 13
                    {2, 0x00300034},  // cell 13 to cell 14
                    {3, 0x00340038},  // cell 14 to cell 15
                    {4, 0x00380020},  // cell 15 to cell 9
                    {5, 0x02282C28},  // cell 11 -= cell 12
                    {6, 0x0A000000},
                    {7, 0x77000000},
                    {9, 77},
                    {11, n},
                    {12, 1}});
}

// A loop that writes its count down and its jump back into cells 3 and 4
// before it runs them, so that both are decoded afresh every time: 4n + 1
// instructions.
core::MachineState RewritesItsCode(uint32_t n) {
  return WithWords({{1, 0x00380008},  // cell 15 to cell 3
                    {2, 0x0034000C},  // cell 14 to cell 4
                    {3, 0x022C302C},  // cell 12 -= cell 13
                    {4, 0x0A000000},  // back to cell 1 while positive
                    {5, 0x77000000},
                    {12, n},
                    {13, 1},
                    {14, 0x0A000000},
                    {15, 0x022C302C}});
}

// A Pascal loop as the translator makes it.
core::MachineState PascalLoop(uint32_t n) {
  const std::vector<std::string> lines = {"VAR I, S, N: INTEGER;",
                                          "BEGIN",
                                          "  READ(N); I := 0; S := 0;",
                                          "  WHILE I < N DO",
                                          "  BEGIN",
                                          "    I := I + 1;",
                                          "    IF I MOD 3 = 0 THEN S := S + 1 ELSE S := S - 1",
                                          "  END;",
                                          "  WRITE(S)",
                                          "END."};
  core::MachineState m;
  if (!testing_rig::TranslatePascal(lines, m)) std::printf("the Pascal loop does not translate\n");
  SetWord(m, core::kIndicatorCell, n);  // the number READ takes
  return m;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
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

// The plain loop on a memory: instructions a second.
double PlainRate(const core::MachineState& m) {
  PlainMachine plain;
  for (int k = 0; k < 64; ++k) {
    plain.words[k] = m.memory[k].word;
    plain.defined[k] = m.memory[k].defined;
  }
  double executed = 0;
  auto start = std::chrono::steady_clock::now();
  for (;;) {
    ++executed;
    if (plain.Step() != 0) break;
  }
  return executed / Seconds(start);
}

// The execution core on a memory (unobserved stretches to the stop).
double CoreRate(core::MachineState m) {
  NoServices io;
  double executed = 0;
  auto start = std::chrono::steady_clock::now();
  for (;;) {
    machine::Stretch stretch = machine::ExecuteStretch(m, io, {});
    executed += static_cast<double>(stretch.executed);
    if (stretch.outcome.kind != machine::OutcomeKind::Continue) break;
  }
  double seconds = Seconds(start);
  if (m.memory[m.registers.pc].word >> 24 != 0x77) std::printf("a loop did not reach its stop\n");
  return executed / seconds;
}

// F3 starts the run; the stop prompt then finds the script ended. The
// keyboard is looked at once a millisecond, as a terminal has it.
double AutomaticRun() {
  constexpr uint32_t kRunLoops = 20'000'000;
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
  return (2.0 * kRunLoops + 1) / seconds;
}

struct Loop {
  const char* name;
  core::MachineState memory;
  double plain = 0, core = 0;
};

}  // namespace

int main() {
  constexpr int kRounds = 5;
  std::vector<Loop> loops = {{"countdown", Countdown(50'000'000)},
                             {"multiply/divide", MultiplyDivide(20'000'000)},
                             {"transfers (store-heavy)", Transfers(15'000'000)},
                             {"rewrites its own code", RewritesItsCode(20'000'000)},
                             {"generated Pascal", PascalLoop(5'000'000)}};
  double run = 0, countdownCore = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (Loop& loop : loops) {
      loop.plain = std::max(loop.plain, PlainRate(loop.memory));
      loop.core = std::max(loop.core, CoreRate(loop.memory));
    }
    run = std::max(run, AutomaticRun());
  }
  countdownCore = loops[0].core;
  std::printf("best of %d rounds, million instructions/s:\n", kRounds);
  std::printf("%-26s %10s %10s %8s %s\n", "loop", "plain", "core", "ratio", "goal");
  for (const Loop& loop : loops) {
    const double goal = &loop == &loops[0] ? 2.0 : 1.5;
    std::printf("%-26s %10.1f %10.1f %8.2f at least %.1f%s\n", loop.name, loop.plain / 1e6,
                loop.core / 1e6, loop.core / loop.plain, goal,
                loop.core / loop.plain >= goal ? "" : "  (not met)");
  }
  std::printf("automatic run with the live panel, headless: %.1f million/s, %.2f of the core\n",
              run / 1e6, run / countdownCore);
}
