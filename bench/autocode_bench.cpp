// SPDX-License-Identifier: MIT
// Time to translate a full 64-line Автокод program: 60 commands with 20
// labels, jumps back and forth and comments, the variables and the constant
// that fill memory up to the indicator, and an empty line after each part.
#include <benchmark/benchmark.h>

#include <string>

#include "autocode/autocode.h"

namespace {

core::SourceText FullProgram() {
  core::SourceText text;
  int n = 0;
  for (int part = 0; part < 4; ++part) {
    for (int k = 0; k < 15; ++k) {
      int command = part * 15 + k;
      std::string label = command % 3 == 0 ? "L" + std::to_string(command / 3) + ":" : "";
      label.resize(8, ' ');
      std::string body;
      switch (command % 5) {
        case 0:
          body = "ADD    SUM,<1>,SUM   ; count";
          break;
        case 1:
          body = "SUB    COUNT,<1>,COUNT";
          break;
        case 2:
          body = "IFGO   L" + std::to_string((command + 7) % 20);
          break;
        case 3:
          body = "MUL    SUM,COUNT,SUM";
          break;
        default:
          body = "GO     L" + std::to_string(command % 20) + " % onwards";
      }
      text.lines[n++] = label + body;
    }
    text.lines[n++] = "";
  }
  text.count = n;
  return text;
}

void TranslateFullProgram(benchmark::State& state) {
  core::SourceText text = FullProgram();
  core::MachineState machine;
  autocode::Tables tables;
  autocode::Failure failure;
  for (auto _ : state) {
    failure = autocode::TranslateAutocode(text, false, machine, tables);
    benchmark::DoNotOptimize(machine.memory);
  }
  if (failure.error != autocode::Error::None) state.SkipWithError("the program did not translate");
}
BENCHMARK(TranslateFullProgram)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
