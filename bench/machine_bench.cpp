// Instructions per second of the machine: the bare execution core on a long
// countdown loop, and an automatic run with the per-instruction panel redraw
// on the headless backend.
#include <chrono>
#include <cstdio>

#include "machine/execute.h"
#include "machine/run_control.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "screen/colors.h"
#include "screen/ui.h"

namespace {

struct NoPanel : machine::ExecutionIo {
  void ShowChanges(const machine::PanelChanges&, int) override {}
  bool ReadNumber(machine::Cell& indicator) override {
    indicator.defined = 1;
    return true;
  }
  void PauseToReadIndicator() override {}
};

void SetWord(machine::MachineState& m, int cell, uint32_t word) {
  machine::CellOfWord(word, m.memory[cell - 1]);
  m.memory[cell - 1].defined = 1;
}

// Counts cell 9 down to 0 by the 1 in cell 10, then stops: 2n + 1 instructions.
machine::MachineState Countdown(uint32_t n) {
  machine::MachineState m;
  SetWord(m, 1, 0x02202420);  // [20] - [24] -> [20]
  SetWord(m, 2, 0x0A000000);  // back to cell 1 while the result is above 0
  SetWord(m, 3, 0x77000000);
  SetWord(m, 9, n);
  SetWord(m, 10, 1);
  m.programLength = 3;
  return m;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Report(const char* what, double instructions, double seconds, double goal) {
  double rate = instructions / seconds;
  std::printf("%-46s %12.0f instructions in %6.3f s: %8.2f million/s (goal %.1f million/s) %s\n",
              what, instructions, seconds, rate / 1e6, goal / 1e6, rate >= goal ? "ok" : "BELOW");
}

void BareCore() {
  constexpr uint32_t kLoops = 50'000'000;
  machine::MachineState m = Countdown(kLoops);
  NoPanel io;
  long executed = 0;
  auto start = std::chrono::steady_clock::now();
  for (;;) {
    ++executed;
    if (machine::ExecuteInstruction(m, io).kind != machine::OutcomeKind::Continue) break;
  }
  Report("execution core, countdown loop", executed, Seconds(start), 50e6);
}

// F3 starts the run; the stop prompt then finds the script ended.
void AutomaticRun() {
  constexpr uint32_t kLoops = 1'000'000;
  machine::MachineState m = Countdown(kLoops);
  platform::HeadlessDevice device;
  device.SetPollLimit(0);
  device.Press("F3");
  platform::Console con(device);
  platform::Keyboard keys(device, con);
  screen::ColorScheme colors = screen::DefaultColors();
  screen::Ui ui{con, keys, colors};
  auto start = std::chrono::steady_clock::now();
  try {
    machine::RunProgram(ui, m);
  } catch (const platform::ScriptEnded&) {
  }
  double seconds = Seconds(start);
  if (machine::ValueOfCell(m.memory[8]) != 0) std::printf("the run did not finish\n");
  Report("automatic run with panel redraw, headless", 2.0 * kLoops + 1, seconds, 500e3);
}

}  // namespace

int main() {
  BareCore();
  AutomaticRun();
}
