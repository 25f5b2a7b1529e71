// SPDX-License-Identifier: MIT
// The Автокод editor in the real program: typing a program, translating it,
// the memory distribution, running it, and a program with an error.
#include <gtest/gtest.h>

#include <string>

#include "source_editor_steps.h"
#include "tmux_session.h"

namespace e2e {
namespace {

// Drives the program through tmux, waiting for a screen text after most key presses so that the
// next key or row check doesn't race the redraw.
TEST(AutocodeEndToEnd, CountdownTranslatedViewedAndRun) {
  TmuxSession tmux;
  tmux.Start();
  OpenSourceEditor(tmux, kAutocodeItem);
  TypeLines(tmux, {"        INPUT N", "L1:     OUTPUT N", "        SUB N,<1>,N", "        IFGO L1",
                   "        STOP"});
  ASSERT_TRUE(tmux.WaitFor("строка : 5  колонка : 13"));
  // Source line n is on screen row n + 2.
  EXPECT_TRUE(RowReads(tmux, 4, PadRow("L1:     OUTPUT N")));
  EXPECT_TRUE(RowReads(tmux, 7, PadRow("        STOP")));
  TranslateSuccessfully(tmux);

  tmux.Keys({"F3"});
  ASSERT_TRUE(tmux.WaitFor("Р А С П Р Е Д Е Л Е Н И Е  П А М Я Т И"));
  // Each instruction takes 4 bytes, so the third starts at 08. Its operand bytes 14 18 14 are the
  // addresses of N, <1> and N checked below; five instructions end at hexadecimal 14.
  EXPECT_TRUE(RowReads(
      tmux, 13,
      PadRow("           │        SUB    N,<1>,N          │      3      │  08 │ 02 14 18 14 │")));
  EXPECT_TRUE(RowReads(
      tmux, 16,
      PadRow("           │           переменная           │      N      │  14 │ .. .. .. .. │")));
  EXPECT_TRUE(RowReads(
      tmux, 17,
      PadRow("           │           константа            │     <1>     │  18 │ 00 00 00 01 │")));
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("<F9>-Исполнение"));

  StartAutomaticRun(tmux);
  tmux.Text("00000003");
  tmux.Keys({"Enter"});
  // OUTPUT comes before SUB, so 3 is shown first; once N is 0, IFGO falls through to STOP and 00
  // is never shown.
  for (const char* count : {"03", "02", "01"}) {
    // The prompt reads the same on every pass; only the count tells a new pass from the old
    // screen.
    ASSERT_TRUE(tmux.WaitForRow(
        22, IndicatorRow(std::string("00       00       00       ") + count, "0 4")))
        << count;
    ASSERT_TRUE(tmux.WaitFor("Прочтите индикатор, для продолжения нажмите <Enter>")) << count;
    tmux.Keys({"Enter"});
  }
  FinishRun(tmux);
  EXPECT_TRUE(RowReads(tmux, 3, PadRow("        INPUT N")));
  LeaveProgram(tmux);
}

TEST(AutocodeEndToEnd, AnErrorIsMarkedAndRunningIsRefused) {
  TmuxSession tmux;
  tmux.Start();
  OpenSourceEditor(tmux, kAutocodeItem);
  // ADD has two operands here, where SUB above has three. The line is 17 characters long, so the
  // error is reported, and the ? drawn, in column 18.
  TypeLines(tmux, {"        INPUT N", "        ADD N,<1>", "        STOP"});
  tmux.Keys({"F2"});
  ASSERT_TRUE(tmux.WaitFor("Синтаксическая ошибка"));
  EXPECT_TRUE(RowReads(tmux, 2,
                       PadRow("  Синтаксическая ошибка                           "
                              "строка : 2  колонка : 18")));
  EXPECT_TRUE(RowReads(tmux, 4, PadRow("        ADD N,<1>?")));

  tmux.Keys({"F9"});
  ASSERT_TRUE(tmux.WaitFor("Выполните трансляцию"));
  tmux.Keys({"Enter"});
  // The legend is awaited so that row 2 is read after the box has closed.
  ASSERT_TRUE(tmux.WaitFor("<F9>-Исполнение"));
  // The mark is shown again after the box.
  EXPECT_TRUE(RowBegins(tmux, 2, "  Синтаксическая ошибка "));
  tmux.Keys({"F10"});  // the editor is left with ESC alone
  LeaveProgram(tmux);
}

}  // namespace
}  // namespace e2e
