// SPDX-License-Identifier: MIT
// The real program in a real terminal: the main menu, the options menu, the
// exit, and a terminal that is too small.
#include <gtest/gtest.h>

#include "tmux_session.h"

namespace e2e {
namespace {

TEST(MenuEndToEnd, MainMenuOptionsMenuAndExit) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  EXPECT_EQ(tmux.Row(1), PadRow("                             У К   \"R U D O R O\""));
  EXPECT_EQ(tmux.Row(8), PadRow("                   ╔════════════════════════════════════════╗"));
  EXPECT_EQ(tmux.Row(16),
            PadRow("                     ██████████████████████████████████████████"));
  EXPECT_NE(tmux.Row(25).find("<ESC> - Возврат   <F1> - Помощь   <F10> - Выход"),
            std::string::npos);
  std::string colours = tmux.ScreenWithColors();
  EXPECT_NE(colours.find("\033[41m"), std::string::npos);  // red title bar
  EXPECT_NE(colours.find("\033[46m"), std::string::npos);  // cyan highlight and legend

  tmux.Keys({"Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  EXPECT_NE(tmux.Row(11).find("Редактирование и исполнение"), std::string::npos);
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  tmux.Keys({"F10"});
  EXPECT_EQ(tmux.WaitExit(), 0);
  EXPECT_TRUE(tmux.WaitForRow(1, std::string(TmuxSession::kMarker)));
}

TEST(MenuEndToEnd, SmallTerminalShowsANoticeUntilItGrows) {
  TmuxSession tmux(60, 20);
  tmux.Start();
  ASSERT_TRUE(tmux.WaitFor("80 × 25"));
  tmux.Resize(80, 25);
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  EXPECT_EQ(tmux.Row(8).substr(19, 3), "╔");
  tmux.Keys({"F10"});
  EXPECT_EQ(tmux.WaitExit(), 0);
}

// Keypad transmit off, cursor shown, main screen back: as before the start.
constexpr const char* kModesOfTheShell = "0 0 1 0";

// Line editing, echo and signals are back on for the shell.
bool SaneModes(const std::string& modes) {
  for (std::string mode : {"icanon", "echo", "isig"}) {
    if (modes.find(mode) == std::string::npos ||
        modes.find("-" + mode + " ") != std::string::npos) {
      return false;
    }
  }
  return true;
}

TEST(MenuEndToEnd, F10LeavesTheTerminalAsItWas) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  tmux.Keys({"F10"});
  ASSERT_EQ(tmux.WaitExit(), 0);
  EXPECT_TRUE(SaneModes(tmux.TerminalModesAfterExit()));
  EXPECT_EQ(tmux.PaneModes(), kModesOfTheShell);
}

TEST(MenuEndToEnd, CtrlCAtAPressEnterPromptEndsTheProgram) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("-Исполнение"));
  tmux.Keys({"F9"});  // an empty program: the box waits for Enter
  ASSERT_TRUE(tmux.WaitFor("Введите  программу"));
  tmux.Keys({"C-c"});
  EXPECT_EQ(tmux.WaitExit(), 0);
  EXPECT_TRUE(tmux.WaitForRow(1, std::string(TmuxSession::kMarker)));
  EXPECT_TRUE(SaneModes(tmux.TerminalModesAfterExit()));
}

TEST(MenuEndToEnd, SignalsAndCrashesRestoreTheTerminal) {
  for (const char* signal : {"TERM", "HUP", "INT", "QUIT", "SEGV", "ABRT", "BUS", "FPE"}) {
    TmuxSession tmux;
    tmux.Start();
    ASSERT_TRUE(tmux.WaitFor("Главное Меню")) << signal;
    EXPECT_EQ(tmux.PaneModes(), "1 1 1 1") << signal;
    tmux.Signal(signal);
    EXPECT_NE(tmux.WaitExit(), -1) << signal;
    EXPECT_TRUE(tmux.WaitForRow(1, std::string(TmuxSession::kMarker))) << signal;
    EXPECT_TRUE(SaneModes(tmux.TerminalModesAfterExit())) << signal;
    EXPECT_EQ(tmux.PaneModes(), kModesOfTheShell) << signal;
  }
}

}  // namespace
}  // namespace e2e
