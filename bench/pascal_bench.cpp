// SPDX-License-Identifier: MIT
// Time to translate the largest Pascal program that fits: 64 lines whose
// tables are full or nearly so (20 constants, 20 numbers, 20 labels, 20
// variables and temporaries) and whose Автокод takes nearly all 64 lines; and
// the time from Pascal to memory (both translators, what F2 does) for a
// 64-line program whose Автокод fits the machine's memory.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "autocode/autocode.h"
#include "pascal/pascal.h"
#include "pascal/statements.h"
#include "pascal/translation.h"
#include "translate/translate_program.h"

namespace {

core::SourceText TextOf(const std::vector<std::string>& lines) {
  core::SourceText text;
  text.count = static_cast<int>(lines.size());
  for (size_t i = 0; i < lines.size() && i < text.lines.size(); ++i) text.lines[i] = lines[i];
  return text;
}

// Comment lines until the text has 64 lines, kept before the final END.
void FillTo64Lines(std::vector<std::string>& lines) {
  const std::string last = lines.back();
  lines.pop_back();
  while (lines.size() < 63) lines.push_back("  { " + std::to_string(lines.size()) + " }");
  lines.push_back(last);
}

// Nine variables and a FOR whose body holds nine IFs: the FOR's three
// temporaries, the conditions' three and five of pass 2 make 20 variable
// entries; the FOR and the IFs take all 20 labels; the conditions, the FOR and
// its step take all 20 numbers; the Автокод has 63 lines.
core::SourceText LargestProgram() {
  std::vector<std::string> lines = {"program largest; { every table full }", "const"};
  for (int i = 1; i <= 20; i += 4) {
    std::string line = " ";
    for (int k = i; k < i + 4; ++k)
      line += " c" + std::to_string(k) + " = " + std::to_string(k % 2 ? -k : k * 100) + ";";
    lines.push_back(line);
  }
  lines.push_back("var a, b, c, d, e, f, g, h, s: integer;");
  lines.push_back("begin");
  lines.push_back("  read(a, b);");
  lines.push_back("  for s := 0 to c19 do");
  lines.push_back("  begin");
  for (int k = 0; k < 9; ++k) {
    const std::string v(1, "abcdefgha"[k]);
    const std::string condition = "if " + v + " + " + std::to_string(2 * k + 2) + " <= c" +
                                  std::to_string(2 * k + 1) + " + " + std::to_string(2 * k + 3);
    const std::string c = "c" + std::to_string(2 * k + 2);
    const std::string body = k < 5 ? v + " * " + c + " + s" : k < 8 ? c + " - " + v : c + " - c20";
    lines.push_back("    " + condition + " then " + v + " := " + body + ";");
  }
  lines.push_back("  end;");
  lines.push_back("  write(a)");
  lines.push_back("end.");
  FillTo64Lines(lines);
  return TextOf(lines);
}

// Sums and a maximum over numbers read in a loop: its Автокод, variables and
// constants take fewer than the 64 cells.
core::SourceText ProgramThatFitsMemory() {
  std::vector<std::string> lines = {"program fits; { sum, count and maximum of the numbers read }",
                                    "const limit = 100;",
                                    "var x, n, k, s, m: integer;",
                                    "begin",
                                    "  read(n);",
                                    "  s := 0;",
                                    "  m := -limit;",
                                    "  for k := 1 to n do",
                                    "  begin",
                                    "    read(x);",
                                    "    s := s + x;",
                                    "    if x > m then m := x;",
                                    "  end;",
                                    "  write(s, m)",
                                    "end."};
  FillTo64Lines(lines);
  return TextOf(lines);
}

// The program stores of one translation and whether it failed.
struct Stores {
  core::SourceText pascalText;
  core::SourceText autocodeText;
  core::MachineState machine;
  autocode::Tables tables;
  bool failed = false;

  void TranslatePascal() {
    failed = pascal::TranslatePascal(pascalText, autocodeText).error != pascal::Error::None;
  }
  void TranslateToMemory() {
    failed = translate::TranslateProgram(core::ProgramKind::Pascal, pascalText, autocodeText,
                                         machine, tables)
                 .has_value();
  }
};

void TranslateLargestProgram(benchmark::State& state) {
  Stores stores;
  stores.pascalText = LargestProgram();
  for (auto _ : state) {
    stores.TranslatePascal();
    benchmark::DoNotOptimize(stores.autocodeText);
  }
  if (stores.failed) {
    state.SkipWithError("the program did not translate");
    return;
  }
  pascal::Translation t;
  pascal::StartTranslation(t, stores.pascalText);
  pascal::ParseProgram(t);
  state.counters["pascalLines"] = stores.pascalText.count;
  state.counters["autocodeLines"] = stores.autocodeText.count;
  state.counters["variablesOfPass1"] = t.tables.variables.count;
  state.counters["constants"] = t.tables.constants.count;
  state.counters["numbers"] = t.tables.numbers.count;
  state.counters["labels"] = t.tables.labels.count;
  state.counters["items"] = t.code.count;
}
BENCHMARK(TranslateLargestProgram)->Unit(benchmark::kMicrosecond);

void TranslatePascalToMemory(benchmark::State& state) {
  Stores stores;
  stores.pascalText = ProgramThatFitsMemory();
  for (auto _ : state) {
    stores.TranslateToMemory();
    benchmark::DoNotOptimize(stores.machine.memory);
  }
  if (stores.failed) {
    state.SkipWithError("the program did not translate");
    return;
  }
  state.counters["autocodeLines"] = stores.autocodeText.count;
  state.counters["cellsUsed"] = stores.machine.nextFreeCell - 1;
}
BENCHMARK(TranslatePascalToMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
