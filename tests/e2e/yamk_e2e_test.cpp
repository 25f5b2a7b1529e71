// SPDX-License-Identifier: MIT
// The real program in a real terminal: a ЯМК program typed in the
// machine-code editor through the menus, run automatically, with the two
// numbers typed at the indicator and the sum read there.
#include <gtest/gtest.h>

#include "tmux_session.h"

namespace e2e {
namespace {

// A word typed on the indicator line and stored with Enter; the counter then
// names the next cell.
void StoreWord(TmuxSession& tmux, std::string_view word, std::string_view nextCounter) {
  tmux.Text(word);
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitForRow(22, nextCounter)) << word;
}

// The program started and the editor opened through the two menus.
void OpenEditor(TmuxSession& tmux) {
  tmux.Start();
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  tmux.Keys({"Enter"});  // Программирование на ЯМК
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"Enter"});  // Редактирование и исполнение
  ASSERT_TRUE(tmux.WaitFor("<F3>-Просмотр"));
}

TEST(YamkEndToEnd, AddTwoNumbersTypedAtTheIndicator) {
  TmuxSession tmux;
  ASSERT_NO_FATAL_FAILURE(OpenEditor(tmux));
  EXPECT_TRUE(RowReads(tmux, 2, PadRow("                      П А М Я Т Ь")));

  StoreWord(tmux, "00FC0020", "│       0 4       │");  // FC -> 20
  StoreWord(tmux, "00FC0024", "│       0 8       │");  // FC -> 24
  StoreWord(tmux, "01202428", "│       0 C       │");  // 20 + 24 -> 28
  StoreWord(tmux, "002800FC", "│       1 0       │");  // 28 -> FC
  StoreWord(tmux, "77000000", "│       1 4       │");  // stop
  EXPECT_TRUE(RowBegins(tmux, 8, "  │    0 8    │    01       20       24       28    │"));

  tmux.Keys({"F9"});
  ASSERT_TRUE(tmux.WaitFor("Авт.Исп."));
  tmux.Keys({"F3"});
  ASSERT_TRUE(tmux.WaitForRow(25, "Введите число"));
  tmux.Text("00000005");
  tmux.Keys({"Enter"});
  // The second request comes with cell 2 marked and the first number stored in 20.
  ASSERT_TRUE(tmux.WaitForRow(22, "│       0 4       │"));
  ASSERT_TRUE(tmux.WaitForRow(25, "Введите число"));
  tmux.Text("0000000a");
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitForRow(25, "Прочтите индикатор, для продолжения нажмите <Enter>"));
  EXPECT_TRUE(RowBegins(tmux, 22, "  │    F C    │    00       00       00       0F    │"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitForRow(25, "Программный останов, для продолжения нажмите <Enter>"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Пошаг.Исп."));
  EXPECT_TRUE(RowHolds(tmux, 16, "00       00       00       0F"));  // cell 11

  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("<F3>-Просмотр"));
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  tmux.Keys({"F10"});
  EXPECT_EQ(tmux.WaitExit(), 0);
}

TEST(YamkEndToEnd, EscAbandonsAnEndlessAutomaticRun) {
  TmuxSession tmux;
  ASSERT_NO_FATAL_FAILURE(OpenEditor(tmux));
  StoreWord(tmux, "0B000000", "│       0 4       │");  // cell 1 jumps to itself
  tmux.Keys({"F9"});
  ASSERT_TRUE(tmux.WaitFor("Авт.Исп."));
  tmux.Keys({"F3"});
  ASSERT_TRUE(tmux.WaitForRow(25, "  <ESC>   - Выход"));
  ASSERT_TRUE(tmux.WaitForRow(8, "0B 00 00 00"));  // the jump has run
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("Пошаг.Исп."));
  EXPECT_TRUE(RowHolds(tmux, 22, "│       0 0       │"));
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("<F3>-Просмотр"));
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
}

// A program that reads into FC without end: Esc at the number entry leads
// back to the run-mode menu instead of holding the pupil.
TEST(YamkEndToEnd, EscAtTheNumberEntryLeavesAnEndlessInput) {
  TmuxSession tmux;
  ASSERT_NO_FATAL_FAILURE(OpenEditor(tmux));
  StoreWord(tmux, "00FC0008", "│       0 4       │");  // FC -> 08
  StoreWord(tmux, "0B000000", "│       0 8       │");  // back to cell 1
  tmux.Keys({"F9"});
  ASSERT_TRUE(tmux.WaitFor("Авт.Исп."));
  tmux.Keys({"F3"});
  ASSERT_TRUE(tmux.WaitForRow(25, "Введите число"));
  tmux.Text("00000005");
  tmux.Keys({"Enter", "Escape"});
  ASSERT_TRUE(tmux.WaitFor("Пошаг.Исп."));
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("<F3>-Просмотр"));
  EXPECT_TRUE(RowHolds(tmux, 8, "00       00       00       05"));  // cell 3
}

}  // namespace
}  // namespace e2e
