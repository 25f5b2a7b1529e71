// The real program in a pseudo-terminal running an endless counting loop
// automatically: how many screen updates a second the terminal receives, how
// many bytes, and how soon Esc ends the run.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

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

}  // namespace

int main(int, char** argv) {
  std::string program = std::string(argv[0]);
  program = program.substr(0, program.rfind('/')) + "/../rudoro";
  winsize size{25, 80, 0, 0};
  int master = -1;
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (child < 0) {
    std::printf("no pseudo-terminal available\n");
    return 0;
  }
  ReadFor(master, std::chrono::milliseconds(400));
  Send(master, "\r");  // ЯМК
  ReadFor(master, std::chrono::milliseconds(150));
  Send(master, "\r");  // the machine-code editor
  ReadFor(master, std::chrono::milliseconds(150));
  // An endless loop that counts: ADD 08,0C,08 and GO 00, the counter at 08
  // and the one at 0C, so the memory view changes with every turn.
  Send(master, "01080C08\r0B000000\r00000000\r00000001\r");
  ReadFor(master, std::chrono::milliseconds(150));
  Send(master, "\033[20~");  // F9
  ReadFor(master, std::chrono::milliseconds(150));
  Send(master, "\033OR");  // F3: automatic run
  ReadFor(master, std::chrono::milliseconds(300));
  int bursts = 0;
  std::string running = ReadFor(master, std::chrono::milliseconds(2000), &bursts);
  std::printf("endless automatic run: %.0f screen updates a second, %.0f bytes a second\n",
              bursts / 2.0, running.size() / 2.0);
  Send(master, "\033");  // Esc
  double ms = MillisecondsUntil(master, "Авт.Исп.", std::chrono::milliseconds(2000));
  std::printf("Esc to the run-mode menu: %.1f ms (the Esc delay of 25 ms included)\n", ms);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  close(master);
}
