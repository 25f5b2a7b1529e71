// SPDX-License-Identifier: MIT
// Instructions per second of the execution core as the page builds it, with
// its translations into WebAssembly, under node: the Pascal loop of
// `make bench-web` in the stretches of an automatic run (16384 instructions,
// the thirteen cells of the memory view, up to the service). A benchmark,
// kept beside the tests of the page's build of the core as it is built with
// them; `make bench-web` runs it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "machine/execute.h"
#include "pascal_machine.h"

namespace {

struct NoServices : machine::ExecutionIo {
  bool ReadNumber(core::Cell&) override { return false; }
  void PauseToReadIndicator() override {}
};

core::MachineState PascalLoop() {
  const std::vector<std::string> lines = {
      "var i, s: integer;", "begin", "  s := 0;", "  for i := 1 to 20000000 do s := s + 1;",
      "  write(s)",         "end."};
  core::MachineState m;
  if (!testing_rig::TranslatePascal(lines, m)) std::printf("the Pascal loop does not translate\n");
  return m;
}

// Seconds for the loop up to its output, and the instructions run.
double RunOnce(const core::MachineState& start, uint64_t& instructions) {
  core::MachineState m = start;
  NoServices io;
  instructions = 0;
  const auto since = std::chrono::steady_clock::now();
  for (;;) {
    const machine::Stretch stretch = machine::ExecuteStretch(m, io, {16384, 1, 13, true});
    instructions += stretch.executed;
    if (stretch.executed == 0 || stretch.outcome.kind != machine::OutcomeKind::Continue) break;
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main() {
  const core::MachineState loop = PascalLoop();
  double best = 1e9;
  uint64_t instructions = 0;
  for (int round = 0; round < 5; ++round) best = std::min(best, RunOnce(loop, instructions));
  std::printf(
      "the page's core under node, the Pascal loop: %.0f M instructions/s "
      "(%llu instructions, best of 5 rounds %.0f ms)\n",
      instructions / best / 1e6, static_cast<unsigned long long>(instructions), best * 1e3);
}
