// SPDX-License-Identifier: MIT
// The Pascal editor in the real program: typing a program, translating it
// into Автокод and machine words, running it, and the generated Автокод in the
// Автокод editor afterwards.
#include <gtest/gtest.h>

#include <string>

#include "source_editor_steps.h"
#include "tmux_session.h"

namespace e2e {
namespace {

TEST(PascalEndToEnd, LargerOfTwoNumbers) {
  TmuxSession tmux;
  tmux.Start();
  OpenSourceEditor(tmux, kPascalItem);
  TypeLines(tmux, {"program max;", "var x, y, m: integer;", "begin", "  read(x, y);",
                   "  if x > y then m := x else m := y;", "  write(m)", "end."});
  ASSERT_TRUE(tmux.WaitFor("строка : 7  колонка : 5"));
  EXPECT_TRUE(RowReads(tmux, 7, PadRow("  if x > y then m := x else m := y;")));
  TranslateSuccessfully(tmux);

  StartAutomaticRun(tmux);
  tmux.Text("0000000C");  // x = 12
  tmux.Keys({"Enter"});
  // The second READ clears the indicator and asks again.
  ASSERT_TRUE(tmux.WaitForRow(22, IndicatorRow("..       ..       ..       ..", "0 4")));
  tmux.Text("00000007");  // y = 7
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Прочтите индикатор, для продолжения нажмите <Enter>"));
  EXPECT_TRUE(RowHolds(tmux, 22, "│    F C    │    00       00       00       0C    │"));
  tmux.Keys({"Enter"});
  FinishRun(tmux);

  // Back to the main menu and into the Автокод editor: the generated program.
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"Escape", "Up", "Up"});  // the main menu reopens on Pascal
  OpenSourceEditor(tmux, kAutocodeItem);
  const char* generated[] = {"        INPUT  X",
                             "        INPUT  Y",
                             "        MOV    X,$wr4",
                             "        MOV    Y,$wr5",
                             "        SUB    $wr4,$wr5,$wr6",
                             "        IFGO   $L1",
                             "        GO     $L2",
                             "$L1:    MOV    X,M",
                             "        GO     $L3",
                             "$L2:    MOV    Y,M",
                             "$L3:    OUTPUT M",
                             "        STOP"};
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(RowReads(tmux, 3 + i, PadRow(generated[i]))) << i + 1;
  EXPECT_TRUE(RowReads(tmux, 15, PadRow("")));

  // Outside the Pascal editor the "$" names are no Автокод.
  tmux.Keys({"F2"});
  ASSERT_TRUE(tmux.WaitFor("Ошибка в записи операнда"));
  EXPECT_TRUE(RowReads(tmux, 5, PadRow("        MOV    X,?$wr4")));
  LeaveProgram(tmux);
}

}  // namespace
}  // namespace e2e
