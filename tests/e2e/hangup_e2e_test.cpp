// SPDX-License-Identifier: MIT
// A terminal that goes away without a hang-up signal reaching the program:
// started in its own session (no controlling terminal), the terminal then
// closed. The program must end at once, as a hang-up ends it, not spin on
// the end of its input.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tmux_session.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Reads what the program sends until the text appears or the time is up;
// `unread` keeps what came after the text, for the next text looked for.
bool ReadUntil(int fd, std::string& unread, const std::string& text,
               std::chrono::milliseconds limit) {
  char buffer[65536];
  for (auto end = Clock::now() + limit;;) {
    if (size_t at = unread.find(text); at != std::string::npos) {
      unread.erase(0, at + text.size());
      return true;
    }
    if (Clock::now() >= end) return false;
    pollfd watch{fd, POLLIN, 0};
    if (poll(&watch, 1, 10) <= 0) continue;
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    unread.append(buffer, static_cast<size_t>(n));
  }
}

// The child's wait status, or nothing when it still runs after the limit.
std::optional<int> WaitChild(pid_t child, std::chrono::milliseconds limit) {
  std::optional<int> ended;
  PollUntil(
      [&] {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) != child) return false;
        ended = status;
        return true;
      },
      limit);
  return ended;
}

// Starts the program in a new session on the slave side of a fresh pty.
pid_t StartWithoutControllingTerminal(int& master, const std::string& folder) {
  winsize size{25, 80, 0, 0};
  int slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return -1;
  std::string program = std::filesystem::absolute(BinaryDir() + "/rudoro").string();
  pid_t child = fork();
  if (child == 0) {
    setsid();  // a session of its own: the pty never becomes its controlling terminal
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    dup2(slave, STDERR_FILENO);
    close(master);
    close(slave);
    if (chdir(folder.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(slave);
  return child;
}

// Keys sent once the screen shows a text.
struct Step {
  std::string shown;
  std::string keys;
};

TEST(HangUpEndToEnd, ClosedTerminalWithoutSignalEndsTheProgram) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  // An endless loop run automatically: ADD 08,0C,08 and GO 00; F9, and F3
  // once the menu of the run is drawn to the last word of its legend. The run
  // has begun when the legend of the run comes; the main menu waits for a key
  // once it is drawn to the last word of its legend.
  const std::vector<Step> endlessRun = {
      {"Главное Меню", "\r"},
      {"Меню опций", "\r"},
      {"П А М Я Т Ь", "01080C08\r0B000000\r00000000\r00000001\r\033[20~"},
      {"Авт.Исп.", ""},
      {"Выход", "\033OR"},
      {"Выход", ""}};
  const Case cases[] = {{"waiting for a key in the main menu", {{"Выход", ""}}},
                        {"polling the keys in an automatic run", endlessRun}};
  for (const Case& c : cases) {
    char pattern[] = "/tmp/rudoro-hangup-XXXXXX";
    std::string folder = mkdtemp(pattern);
    int master = -1;
    pid_t child = StartWithoutControllingTerminal(master, folder);
    ASSERT_GT(child, 0);
    std::string unread;
    for (const Step& step : c.steps) {
      EXPECT_TRUE(ReadUntil(master, unread, step.shown, kWaitLimit)) << c.what;
      ssize_t sent = write(master, step.keys.data(), step.keys.size());
      EXPECT_EQ(sent, static_cast<ssize_t>(step.keys.size())) << c.what;
    }
    close(master);
    std::optional<int> status = WaitChild(child, kWaitLimit);
    if (!status) kill(child, SIGKILL), waitpid(child, nullptr, 0);
    ASSERT_TRUE(status) << c.what << ": the program still runs after its terminal was closed";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGHUP) << c.what;
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.what;  // nothing saved
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace e2e
