// SPDX-License-Identifier: MIT
// Console figures: full-screen redraws per second on the headless backend,
// and the bytes the terminal backend sends for one changed cell, for 13 rows
// of the memory view and for a full repaint (the real backend in a pty).
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "headless_device.h"
#include "platform/console.h"
#include "platform/terminal.h"

namespace {

void FillScreen(platform::Console& con, int salt) {
  con.SetWindow(1, 1, 80, 25);
  for (int row = 1; row <= 25; ++row) {
    con.TextBackground((row + salt) % 8);
    con.TextColor((row * 3 + salt) % 16);
    for (int x = 1; x <= 80; ++x)
      con.PokeChar(x, row, static_cast<uint8_t>(0x80 + (x + row + salt) % 64));
  }
}

void HeadlessRedraws() {
  testing_rig::HeadlessDevice device;
  platform::Console con(device);
  constexpr int kFrames = 20000;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) {
    con.TextMode();
    FillScreen(con, i);
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("headless full-screen redraws: %.0f per second\n", kFrames / seconds);
}

// The child: the real terminal backend showing four pictures, each until a key comes.
[[noreturn]] void ShowPictures() {
  platform::OpenFailure failure{};
  auto terminal = platform::TerminalDevice::Open(failure);
  if (!terminal) _exit(1);
  platform::Console con(*terminal);
  FillScreen(con, 0);
  terminal->WaitKey(con.Screen());  // first paint
  con.TextColor(15);
  con.PokeChar(40, 12, 'X');
  terminal->WaitKey(con.Screen());  // one cell
  con.TextBackground(1);
  for (int row = 6; row <= 18; ++row)
    con.WriteAt(4, row, std::string(49, static_cast<char>('0' + row % 10)));
  terminal->WaitKey(con.Screen());  // 13 memory rows
  FillScreen(con, 5);
  terminal->WaitKey(con.Screen());  // everything changed
  terminal->Exit(0);
  _exit(0);
}

size_t DrainUntilQuiet(int fd) {
  size_t bytes = 0;
  char buffer[65536];
  pollfd watch{fd, POLLIN, 0};
  while (poll(&watch, 1, 150) > 0) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes += static_cast<size_t>(n);
  }
  return bytes;
}

void TerminalBytes() {
  winsize size{25, 80, 0, 0};
  int master = -1;
  setenv("TERM", "xterm-256color", 1);
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) ShowPictures();
  if (child < 0) {
    std::printf("terminal bytes: no pty available\n");
    return;
  }
  const char* steps[] = {"first full paint", "one changed cell", "13 memory rows", "full repaint"};
  for (const char* step : steps) {
    std::printf("terminal bytes, %s: %zu\n", step, DrainUntilQuiet(master));
    ssize_t written = write(master, "x", 1);
    (void)written;
  }
  DrainUntilQuiet(master);
  waitpid(child, nullptr, 0);
  close(master);
}

}  // namespace

int main() {
  HeadlessRedraws();
  TerminalBytes();
}
