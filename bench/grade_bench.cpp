// SPDX-License-Identifier: MIT
// rudoro-batch grade at work: 1000 generated programs in the three
// languages graded against a task of 10 cases, in the process, with one job
// and with one job per core: programs per second, the best of five rounds.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "grade/command.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Each case reads n and expects 1 + 2 + ... + n.
std::string Task() {
  std::string task = "title = \"sum\"\n";
  for (int n = 10; n <= 100; n += 10) {
    task += "[[case]]\ninput = [" + std::to_string(n) + "]\noutput = [" +
            std::to_string(n * (n + 1) / 2) + "]\n";
  }
  return task;
}

// A third of each language; every tenth program is wrong by one.
void WriteClass(const fs::path& dir, int count) {
  fs::create_directories(dir);
  for (int i = 0; i < count; ++i) {
    std::string start = i % 10 == 9 ? "1" : "0";
    std::string name = "p" + std::to_string(1000 + i);
    if (i % 3 == 0) {
      WriteFile(dir / (name + ".pas"),
                "var i, n, s: integer;\r\nbegin read(n); s := " + start +
                    ";\r\n  for i := 1 to n do s := s + i; write(s) end.\r\n");
    } else if (i % 3 == 1) {
      WriteFile(dir / (name + ".avt"), "INPUT N\r\nADD <" + start +
                                           ">,<0>,S\r\nL1: ADD S,N,S\r\nSUB N,<1>,N\r\n"
                                           "IFGO L1\r\nOUTPUT S\r\nSTOP\r\n");
    } else {
      // The same program in machine words: N in cell 10, S in 11, the constants after.
      WriteFile(dir / (name + ".jmk"),
                "0  0  15  12  0  0  2  4  1\r\n"  // INPUT N      00FC0024
                "0  1  3  0  3  4  2  8  1\r\n"    // ADD <s>,<0>,S  01303428 (cells 13, 14)
                "0  1  2  8  2  4  2  8  1\r\n"    // L1: ADD S,N,S 01282428
                "0  2  2  4  3  8  2  4  1\r\n"    // SUB N,<1>,N   02243824
                "0  10  0  0  0  0  0  8  1\r\n"   // IFGO L1       0A000008
                "0  0  2  8  0  0  15  12  1\r\n"  // OUTPUT S      002800FC
                "7  7  0  0  0  0  0  0  1\r\n"    // STOP
                "0  0  0  0  0  0  0  0  1\r\n"    // cells 8..12 unused
                "0  0  0  0  0  0  0  0  1\r\n"
                "0  0  0  0  0  0  0  0  1\r\n"
                "0  0  0  0  0  0  0  0  1\r\n"
                "0  0  0  0  0  0  0  0  1\r\n"
                "0  0  0  0  0  0  0  " +
                    start +
                    "  1\r\n"                          // <s>
                    "0  0  0  0  0  0  0  0  1\r\n"    // <0>
                    "0  0  0  0  0  0  0  1  1\r\n");  // <1>
    }
  }
}

// The best of five rounds: a round is short, and the machine is shared.
void Grade(const fs::path& dir, unsigned jobs, int count) {
  double best = 0;
  int code = -1;
  std::string table;
  grade::GradeCommand command;
  command.task = (dir / "task.toml").string();
  command.paths = {(dir / "class").string()};
  command.jobs = jobs;
  for (int round = 0; round < 5; ++round) {
    std::ostringstream out, err;
    platform::SystemFiles disk;
    auto start = std::chrono::steady_clock::now();
    code = grade::RunGrade(command, disk, out, err, false);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (round == 0 || seconds < best) best = seconds;
    table = out.str();
  }
  std::string summary = table.substr(table.rfind('\n', table.size() - 2) + 1);
  std::printf("grade, %4d programs x 10 cases, --jobs %-3u %6.3f s: %8.0f programs/s (exit %d): %s",
              count, jobs, best, count / best, code, summary.c_str());
}

}  // namespace

int main() {
  std::string pattern = (fs::temp_directory_path() / "rudoro-grade-bench-XXXXXX").string();
  fs::path dir = mkdtemp(pattern.data());
  const int kPrograms = 1000;
  WriteFile(dir / "task.toml", Task());
  WriteClass(dir / "class", kPrograms);
  Grade(dir, 1, kPrograms);
  Grade(dir, std::max(1u, std::thread::hardware_concurrency()), kPrograms);
  fs::remove_all(dir);
}
