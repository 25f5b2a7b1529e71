// SPDX-License-Identifier: MIT
// The peak memory of rudoro-batch grade, each class graded by the real
// program in a process of its own with one worker per core: a large class
// of heavy output, one program that prints for ever under huge limits, and
// a task of the most cases a 1 MB file holds on a class of 1000.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Prints n, n - 1, ..., 1 for the n it reads.
const char kCountdown[] = "INPUT N\r\nL1: OUTPUT N\r\nSUB N,<1>,N\r\nIFGO L1\r\nSTOP\r\n";
const char kEcho[] = "INPUT N\r\nOUTPUT N\r\nSTOP\r\n";
const char kForever[] = "L1: OUTPUT <7>\r\nGO L1\r\n";

void WriteClass(const fs::path& dir, int count, const char* program) {
  fs::create_directories(dir);
  for (int i = 0; i < count; ++i)
    WriteFile(dir / ("p" + std::to_string(10000 + i) + ".avt"), program);
}

// Ten cases, each 10 000 numbers printed and expected.
std::string HeavyTask() {
  std::string numbers;
  for (int n = 10000; n >= 1; --n) numbers += std::to_string(n) + (n > 1 ? ", " : "");
  std::string task = "max_steps = 100000\n";
  for (int k = 0; k < 10; ++k) task += "[[case]]\ninput = [10000]\noutput = [" + numbers + "]\n";
  return task;
}

std::string HugeLimitsTask() {
  return "max_steps = 300000000\nmax_outputs = 1000000000\n[[case]]\noutput = [7]\n";
}

// As many cases as a task file under 1 MB holds.
std::string ManyCasesTask() {
  std::string task;
  for (int k = 0; k < 32767; ++k) task += "[[case]]\ninput=[1]\noutput=[1]\n";
  return task;
}

struct Peak {
  double megabytes = 0;
  double seconds = 0;
  int code = -1;
};

// rudoro-batch grade TASK CLASS in a child process, its report thrown away.
Peak GradeInChild(const fs::path& task, const fs::path& folder) {
  std::fflush(stdout);  // the child's copy of the buffer is thrown away
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    std::freopen("/dev/null", "w", stdout);
    execl(RUDORO_BATCH_BINARY, "rudoro-batch", "grade", task.c_str(), folder.c_str(), "--format",
          "csv", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  wait4(child, &status, 0, &usage);
  Peak peak;
  peak.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  peak.megabytes = static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
  peak.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return peak;
}

void Report(const char* what, const Peak& peak) {
  std::printf("grade peak memory, %-58s %7.1f MB  (%5.1f s, exit %d)\n", what, peak.megabytes,
              peak.seconds, peak.code);
}

}  // namespace

int main() {
  std::string pattern = (fs::temp_directory_path() / "rudoro-grade-memory-XXXXXX").string();
  fs::path dir = mkdtemp(pattern.data());
  std::printf("one worker per core: %u\n", std::max(1u, std::thread::hardware_concurrency()));

  WriteFile(dir / "heavy.toml", HeavyTask());
  WriteClass(dir / "heavy", 10000, kCountdown);
  Report("10 000 files x 10 cases x 10 000 numbers printed:",
         GradeInChild(dir / "heavy.toml", dir / "heavy"));

  WriteFile(dir / "huge.toml", HugeLimitsTask());
  WriteClass(dir / "forever", 1, kForever);
  Report("1 file printing for ever, max_outputs 10^9, 3*10^8 steps:",
         GradeInChild(dir / "huge.toml", dir / "forever"));

  WriteFile(dir / "many.toml", ManyCasesTask());
  WriteClass(dir / "echo", 1000, kEcho);
  Report("1000 files x 32 767 cases (a 1 MB task):", GradeInChild(dir / "many.toml", dir / "echo"));
  fs::remove_all(dir);
}
