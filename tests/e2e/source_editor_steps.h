// SPDX-License-Identifier: MIT
// Steps through the source editors of the real program that the Автокод and
// the Pascal end-to-end tests share.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "tmux_session.h"

namespace e2e {

inline constexpr int kAutocodeItem = 2;  // main menu items
inline constexpr int kPascalItem = 3;

// From the main menu, highlight on its first item, through "Редактирование и
// исполнение" into an editor.
inline void OpenSourceEditor(TmuxSession& tmux, int mainMenuItem) {
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  for (int i = 1; i < mainMenuItem; ++i) tmux.Keys({"Down"});
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("<F2>-Трансляция"));
}

// Types the lines with Enter between them. tmux takes a ";" at the end of an
// argument for a command separator, so a final ";" goes as a raw byte.
inline void TypeLines(TmuxSession& tmux, std::initializer_list<std::string_view> lines) {
  bool first = true;
  for (std::string_view line : lines) {
    if (!first) tmux.Keys({"Enter"});
    first = false;
    bool semicolon = !line.empty() && line.back() == ';';
    if (semicolon) line.remove_suffix(1);
    if (!line.empty()) tmux.Text(line);
    if (semicolon) tmux.Hex("3b");
  }
}

// F2, the success box, Enter: the cursor is back at the start of the text.
inline void TranslateSuccessfully(TmuxSession& tmux) {
  tmux.Keys({"F2"});
  ASSERT_TRUE(tmux.WaitFor("Трансляция завершена успешно"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("строка : 1  колонка : 1"));
}

// F9 and an automatic run, up to the first number the program reads.
inline void StartAutomaticRun(TmuxSession& tmux) {
  tmux.Keys({"F9"});
  ASSERT_TRUE(tmux.WaitFor("Авт.Исп."));
  tmux.Keys({"F3"});
  ASSERT_TRUE(tmux.WaitFor("Введите число"));
}

// The stop prompt, Enter, and ESC from run control back to the editor.
inline void FinishRun(TmuxSession& tmux) {
  ASSERT_TRUE(tmux.WaitFor("Программный останов, для продолжения нажмите <Enter>"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Пошаг.Исп."));
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("<F9>-Исполнение"));
}

// The panel's indicator row with the four bytes of FC as they stand there.
inline std::string IndicatorRow(std::string_view bytes, std::string_view counter) {
  return PadRow("  │    F C    │    " + std::string(bytes) + "    │     │       " +
                std::string(counter) + "       │");
}

// ESC from the editor to the options menu, F10 there ends the program.
inline void LeaveProgram(TmuxSession& tmux) {
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"F10"});
  EXPECT_EQ(tmux.WaitExit(), 0);
}

}  // namespace e2e
