// SPDX-License-Identifier: MIT
// The real program in a pseudo-terminal. A countdown loop run automatically
// with the live panel: its instructions per second beside those of the bare
// execution core on the same program in this process. An endless counting
// loop: how many screen updates a second the terminal receives, how many
// bytes, and how soon Esc ends the run.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "machine/execute.h"

namespace {

using Clock = std::chrono::steady_clock;

void Send(int fd, const std::string& bytes) {
  ssize_t written = write(fd, bytes.data(), bytes.size());
  (void)written;
}

// Reads what the program sends for `duration`; returns the bytes, and counts
// bursts (output separated by a pause of at least 4 ms) as screen updates.
std::string ReadFor(int fd, std::chrono::milliseconds duration, int* bursts = nullptr) {
  std::string output;
  auto end = Clock::now() + duration;
  bool inBurst = false;
  char buffer[65536];
  while (Clock::now() < end) {
    pollfd watch{fd, POLLIN, 0};
    if (poll(&watch, 1, 4) <= 0) {
      inBurst = false;
      continue;
    }
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, static_cast<size_t>(n));
    if (!inBurst && bursts != nullptr) ++*bursts;
    inBurst = true;
  }
  return output;
}

// Waits until the text appears in what the program sends; the time it took.
double MillisecondsUntil(int fd, const std::string& text, std::chrono::milliseconds limit) {
  auto start = Clock::now();
  std::string output;
  char buffer[65536];
  while (Clock::now() - start < limit) {
    pollfd watch{fd, POLLIN, 0};
    if (poll(&watch, 1, 1) <= 0) continue;
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, static_cast<size_t>(n));
    if (output.find(text) != std::string::npos) {
      return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
  }
  return -1;
}

struct Program {
  pid_t pid = -1;
  int master = -1;
};

// The program started in an 80 x 25 pseudo-terminal, the words typed into
// the machine-code editor from cell 1, and F9 pressed.
Program StartWithWords(const std::string& binary, const std::string& words) {
  Program program;
  winsize size{25, 80, 0, 0};
  program.pid = forkpty(&program.master, nullptr, nullptr, &size);
  if (program.pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (program.pid < 0) return program;
  ReadFor(program.master, std::chrono::milliseconds(400));
  Send(program.master, "\r");  // ЯМК
  ReadFor(program.master, std::chrono::milliseconds(150));
  Send(program.master, "\r");  // the machine-code editor
  ReadFor(program.master, std::chrono::milliseconds(150));
  Send(program.master, words);
  ReadFor(program.master, std::chrono::milliseconds(150));
  Send(program.master, "\033[20~");  // F9
  ReadFor(program.master, std::chrono::milliseconds(150));
  return program;
}

void Stop(Program& program) {
  kill(program.pid, SIGTERM);
  waitpid(program.pid, nullptr, 0);
  close(program.master);
}

// SUB 10,14,10 and IFGO 00 count cell 5 down by the 1 in cell 6, then STOP:
// 2 n + 1 instructions.
constexpr uint32_t kCountdown[] = {0x02101410, 0x0A000000, 0x77000000, 0};
constexpr uint32_t kLoops = 100'000'000;

std::string CountdownWords() {
  std::string words;
  char word[16];
  for (uint32_t w : kCountdown) {
    std::snprintf(word, sizeof word, "%08X\r", w);
    words += word;
  }
  std::snprintf(word, sizeof word, "%08X\r", kLoops);
  return words + word + "00000001\r";
}

struct NoServices : machine::ExecutionIo {
  bool ReadNumber(core::Cell& indicator) override {
    indicator.defined = true;
    return true;
  }
  void PauseToReadIndicator() override {}
};

// The bare core on the same countdown.
double CoreRate() {
  core::MachineState m;
  for (int k = 0; k < 4; ++k) core::CellOfValue(static_cast<int32_t>(kCountdown[k]), m.memory[k]);
  core::CellOfValue(kLoops, m.memory[4]);
  core::CellOfValue(1, m.memory[5]);
  NoServices io;
  auto start = Clock::now();
  machine::Stretch stretch = machine::ExecuteStretch(m, io, {});
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return stretch.executed / seconds;
}

// F3 to the stop prompt in the terminal.
double LiveRate(const std::string& binary) {
  Program program = StartWithWords(binary, CountdownWords());
  if (program.pid < 0) return 0;
  Send(program.master, "\033OR");  // F3: automatic run
  double ms = MillisecondsUntil(program.master, "останов", std::chrono::milliseconds(60000));
  Stop(program);
  return ms > 0 ? (2.0 * kLoops + 1) / (ms / 1000) : 0;
}

}  // namespace

int main(int, char** argv) {
  std::string binary = std::string(argv[0]);
  binary = binary.substr(0, binary.rfind('/')) + "/../rudoro";
  // The two take turns; the best round of each counts.
  double live = 0, core = 0;
  for (int round = 0; round < 4; ++round) {
    live = std::max(live, LiveRate(binary));
    core = std::max(core, CoreRate());
  }
  std::printf(
      "countdown loop, best of 4 rounds each: automatic run in the terminal %.2f million "
      "instructions/s, bare core %.2f million/s: %.2f of it (goal at least 0.9)\n",
      live / 1e6, core / 1e6, live / core);
  // An endless loop that counts: ADD 08,0C,08 and GO 00, the counter at 08
  // and the one at 0C, so the memory view changes with every turn.
  Program program = StartWithWords(binary, "01080C08\r0B000000\r00000000\r00000001\r");
  if (program.pid < 0) {
    std::printf("no pseudo-terminal available\n");
    return 0;
  }
  int master = program.master;
  Send(master, "\033OR");  // F3: automatic run
  ReadFor(master, std::chrono::milliseconds(300));
  int bursts = 0;
  std::string running = ReadFor(master, std::chrono::milliseconds(2000), &bursts);
  std::printf(
      "endless automatic run: %.0f screen updates a second (goal at most 60), %.0f bytes a "
      "second\n",
      bursts / 2.0, running.size() / 2.0);
  Send(master, "\033");  // Esc
  double ms = MillisecondsUntil(master, "Авт.Исп.", std::chrono::milliseconds(2000));
  std::printf(
      "Esc to the run-mode menu: %.1f ms (the Esc delay of 25 ms included; goal at most 50)\n", ms);
  Stop(program);
}
