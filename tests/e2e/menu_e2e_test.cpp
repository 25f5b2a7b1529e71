// SPDX-License-Identifier: MIT
// The real program in a real terminal: the main menu, the options menu, the
// exit, and a terminal that is too small.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <utility>
#include <vector>

#include "tmux_session.h"

namespace e2e {
namespace {

TEST(MenuEndToEnd, MainMenuOptionsMenuAndExit) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  EXPECT_TRUE(RowReads(tmux, 1, PadRow("                             У К   \"R U D O R O\"")));
  EXPECT_TRUE(
      RowReads(tmux, 8, PadRow("                   ╔════════════════════════════════════════╗")));
  EXPECT_TRUE(RowReads(tmux, 16,
                       PadRow("                     ██████████████████████████████████████████")));
  EXPECT_TRUE(RowHolds(tmux, 25, "<ESC> - Возврат   <F1> - Помощь   <F10> - Выход"));
  EXPECT_TRUE(tmux.WaitForWithColors("\033[41m"));  // red title bar
  EXPECT_TRUE(tmux.WaitForWithColors("\033[46m"));  // cyan highlight and legend

  tmux.Keys({"Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  EXPECT_TRUE(RowHolds(tmux, 11, "Редактирование и исполнение"));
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
  EXPECT_TRUE(RowBegins(tmux, 8, std::string(19, ' ') + "╔"));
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
  // Every signal whose default action ends the process, and the status it ends with.
  const std::vector<std::pair<const char*, int>> signals = {
      {"TERM", SIGTERM}, {"HUP", SIGHUP},   {"INT", SIGINT},   {"QUIT", SIGQUIT},
      {"SEGV", SIGSEGV}, {"ABRT", SIGABRT}, {"BUS", SIGBUS},   {"FPE", SIGFPE},
      {"ILL", SIGILL},   {"TRAP", SIGTRAP}, {"USR1", SIGUSR1}, {"USR2", SIGUSR2},
      {"PIPE", SIGPIPE}, {"ALRM", SIGALRM}, {"XCPU", SIGXCPU}, {"VTALRM", SIGVTALRM},
      {"PROF", SIGPROF}, {"SYS", SIGSYS}};
  for (const auto& [signal, number] : signals) {
    TmuxSession tmux;
    tmux.Start();
    ASSERT_TRUE(tmux.WaitFor("Главное Меню")) << signal;
    EXPECT_EQ(tmux.PaneModes(), "1 1 1 1") << signal;
    tmux.Signal(signal);
    EXPECT_EQ(tmux.WaitExit(), 128 + number) << signal;
    EXPECT_TRUE(tmux.WaitForRow(1, std::string(TmuxSession::kMarker))) << signal;
    EXPECT_TRUE(SaneModes(tmux.TerminalModesAfterExit())) << signal;
    EXPECT_EQ(tmux.PaneModes(), kModesOfTheShell) << signal;
  }
}

// A file-size limit must fail a save, so that signal is ignored.
TEST(MenuEndToEnd, AFileSizeSignalLeavesTheProgramRunning) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  tmux.Signal("XFSZ");
  tmux.Keys({"Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"F10"});
  EXPECT_EQ(tmux.WaitExit(), 0);
}

// Polls the pane's terminal settings until they are sane (or raw, `sane` false).
bool WaitForTtyModes(TmuxSession& tmux, bool sane) {
  return PollUntil([&] { return SaneModes(tmux.TtyModes()) == sane; });
}

// Started as a job of a job-control shell, so that a stop stops it.
std::string OwnForeground() {
  return std::filesystem::absolute(BinaryDir() + "/own_foreground").string();
}

TEST(MenuEndToEnd, AStopFromOutsideGivesTheTerminalBackAndGoingOnRedraws) {
  TmuxSession tmux;
  tmux.Start(OwnForeground());
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  tmux.Signal("TSTP");
  EXPECT_TRUE(WaitForTtyModes(tmux, true));
  EXPECT_TRUE(tmux.WaitFor(std::string(TmuxSession::kMarker)));  // the shell's screen
  tmux.Signal("CONT");
  EXPECT_TRUE(tmux.WaitFor("Главное Меню"));
  EXPECT_TRUE(WaitForTtyModes(tmux, false));
  tmux.Keys({"F10"});
  EXPECT_EQ(tmux.WaitExit(), 0);
  EXPECT_TRUE(SaneModes(tmux.TerminalModesAfterExit()));
}

// Stops while the program ends after F10 must not leave the shell raw.
TEST(MenuEndToEnd, StopsDuringTheEndLeaveTheTerminalSane) {
  TmuxSession tmux;
  tmux.Start(OwnForeground());
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  tmux.Keys({"F10"});
  for (int i = 0; i < 200 && tmux.WaitExit(std::chrono::milliseconds(0)) == -1; ++i) {
    tmux.Signal("TSTP");
    tmux.Signal("CONT");
  }
  EXPECT_EQ(tmux.WaitExit(), 0);
  EXPECT_TRUE(SaneModes(tmux.TerminalModesAfterExit()));
}

}  // namespace
}  // namespace e2e
