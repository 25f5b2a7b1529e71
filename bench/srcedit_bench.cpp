// SPDX-License-Identifier: MIT
// The source editor's cost per key on a 64-line text (handling the key,
// redrawing the text area and the position indicator), the full redraw, and
// the Автокод translation of a 64-line program.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "autocode/autocode.h"
#include "headless_device.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/colors.h"
#include "srcedit/edit_source.h"
#include "srcedit/editor.h"
#include "srcedit/editor_view.h"

namespace {

using core::SourceText;

core::SourceText FullText() {
  core::SourceText text;
  for (int n = 1; n <= core::kMaxLines; ++n) {
    text.Line(n) = "L" + std::to_string(n) + ":  ADD COUNT" + std::to_string(n % 7) + ",<" +
                   std::to_string(n) + ">,TOTAL ; line " + std::to_string(n);
  }
  text.count = core::kMaxLines;
  return text;
}

// One round of editing keys: moves by line and page, typing, deleting.
void ScriptRound(testing_rig::HeadlessDevice& device) {
  device.Press("Down", 30).Press("End").Type("x").Press("Backspace");
  device.Press("PgDn").Press("Home").Type("ab").Press("Del").Press("Left").Press("Del");
  device.Press("Up", 30).Press("PgUp").Press("Ctrl+End").Press("Ctrl+Home");
}

// The script rounds queued for one timed run of the editor; more rounds spread the cost of opening
// the editor over more keys.
constexpr int kRounds = 20;

// The members are initialized in the order of declaration, and workspace is built from the four
// above it, so it has to stay last.
struct Stores {
  core::MachineState machine;
  core::SourceText autocodeText = FullText();
  autocode::Tables tables;
  std::string message;
  srcedit::Workspace workspace{autocodeText, machine, tables, message};
};

// Each iteration builds a new device, editor surroundings and text while the clock is paused, so
// an iteration neither inherits the edits of the one before nor times the setup.
void EditorKeys(benchmark::State& state) {
  long keys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testing_rig::HeadlessDevice device;
    platform::Console con(device);
    platform::Keyboard keyboard(device, con);
    screen::ColorScheme colors = screen::DefaultColors();
    screen::Ui ui{con, keyboard, colors};
    Stores stores;
    for (int i = 0; i < kRounds; ++i) ScriptRound(device);
    // Read before EditSource starts taking keys from the queue. The sum runs over all iterations,
    // as does the time it is later divided into.
    keys += static_cast<long>(device.KeysLeft());
    state.ResumeTiming();
    try {
      // The script is played until ScriptEnded leaves the editor; without the catch the exception
      // would end the whole benchmark program.
      srcedit::EditSource(ui, core::ProgramKind::Autocode, stores.autocodeText, stores.workspace);
    } catch (const testing_rig::ScriptEnded&) {
    }
  }
  // kIsRate divides the keys by the elapsed seconds and kInvert turns that over into seconds per
  // key: 1000 keys in 0.002 s give 2 microseconds.
  state.counters["per_key"] = benchmark::Counter(
      static_cast<double>(keys), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(EditorKeys)->Unit(benchmark::kMicrosecond);

// The text and the editor are prepared once, outside the loop, so that only the drawing is timed.
void FullRedraw(benchmark::State& state) {
  testing_rig::HeadlessDevice device;
  platform::Console con(device);
  platform::Keyboard keyboard(device, con);
  screen::ColorScheme colors = screen::DefaultColors();
  screen::Ui ui{con, keyboard, colors};
  core::SourceText text = FullText();
  srcedit::Editor ed(text, core::ProgramKind::Autocode);
  srcedit::MakeCurrent(ed);
  for (auto _ : state) srcedit::DrawEditorScreen(ui, ed, "");
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMicrosecond);

// 55 commands on 64 lines (9 empty), 6 variables and 2 constants: the 63 cells
// below the indicator.
core::SourceText FullProgram() {
  core::SourceText text;
  int n = 0;
  // The six INPUT lines name V1 to V6, and the ADD lines below cycle through the same six, so no
  // further variable takes a cell.
  for (int v = 1; v <= 6; ++v) text.Line(++n) = "        INPUT V" + std::to_string(v);
  text.Line(++n) = "LOOP:   SUB V1,<1>,V1";
  for (int i = 0; i < 45; ++i) {
    if (i % 6 == 5) ++n;  // an empty line: no command
    text.Line(++n) = "        ADD V" + std::to_string(i % 6 + 1) + ",<2>,V" +
                     std::to_string((i + 1) % 6 + 1) + " ; step " + std::to_string(i);
  }
  n += 2;
  text.Line(++n) = "        IFGO LOOP";
  text.Line(++n) = "        OUTPUT V2";
  text.Line(++n) = "        STOP";
  text.count = n;
  return text;
}

void TranslateFullProgram(benchmark::State& state) {
  core::SourceText text = FullProgram();
  Stores stores;
  // One untimed translation proves that the program is accepted and fills the memory. A failed one
  // would put a "?" into text, and the loop would then measure the error path.
  const autocode::Failure failure =
      autocode::TranslateAutocode(text, false, stores.machine, stores.tables);
  if (failure.error != autocode::Error::None || text.count != core::kMaxLines ||
      stores.machine.nextFreeCell != core::kCells) {
    state.SkipWithError("the benchmark program does not fill the memory");
    return;
  }
  // The result can be ignored here, since the same text has just been translated without error.
  for (auto _ : state) {
    autocode::TranslateAutocode(text, false, stores.machine, stores.tables);
  }
}
BENCHMARK(TranslateFullProgram)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
