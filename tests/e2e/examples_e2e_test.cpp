// SPDX-License-Identifier: MIT
// The example programs as a pupil finds them: walked to in the file browser,
// loaded into the Pascal editor with their Russian comments, translated and run.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "source_editor_steps.h"
#include "tmux_session.h"

namespace e2e {
namespace {

// Down in the browser, one entry at a time, until the path line names the
// file; false if it never does.
bool HighlightInBrowser(TmuxSession& tmux, const std::string& name) {
  std::string pathLine = tmux.Row(3);
  for (int presses = 0; presses < 30; ++presses) {
    if (pathLine.find("/" + name + " ") != std::string::npos) return true;
    tmux.Keys({"Down"});
    const std::string before = pathLine;
    PollUntil([&] {
      pathLine = tmux.Row(3);
      return pathLine != before;
    });
  }
  return false;
}

TEST(ExamplesEndToEnd, AnExampleLoadsThroughTheBrowserAndRuns) {
  TmuxSession tmux;
  std::filesystem::copy(RUDORO_EXAMPLES_DIR, tmux.Folder() + "/examples");
  tmux.Start();
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  tmux.Keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Выбор файла или диска"));
  ASSERT_TRUE(HighlightInBrowser(tmux, "examples"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("examples/.."));
  ASSERT_TRUE(HighlightInBrowser(tmux, "fact.pas"));  // on the second page: .pas after .jmk
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"Up", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("<F2>-Трансляция"));
  EXPECT_TRUE(
      RowReads(tmux, 3, PadRow("{ Факториал: ввести N, вывести N! = 1 * 2 * ... * N (0! = 1) }")));
  TranslateSuccessfully(tmux);
  StartAutomaticRun(tmux);
  tmux.Text("00000005");
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Прочтите индикатор, для продолжения нажмите <Enter>"));
  EXPECT_TRUE(RowHolds(tmux, 22, "│    00       00       00       78    │"));
  tmux.Keys({"Enter"});
  FinishRun(tmux);
  LeaveProgram(tmux);
}

}  // namespace
}  // namespace e2e
