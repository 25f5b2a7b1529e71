// SPDX-License-Identifier: MIT
// rudoro-batch at work: instructions per second of `run` on a long loop (with
// and without --trace), and a folder of 1000 programs in the three languages
// translated and run: in this process, by the real program once per file,
// and by the real program once for all of them.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "batch/batch.h"

// Handed to posix_spawn below so that a child gets this process's environment; POSIX leaves the
// declaration to the program that uses it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Output that costs only the formatting.
struct NullBuffer : std::streambuf {
  // Returning an ordinary character tells the stream it was accepted; reporting failure would set
  // the stream's error state and later output would skip its formatting, which is the cost to be
  // kept.
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The temporary stream closes at the end of the statement, so the content is on file before a
// following run opens it. Binary mode keeps the \r\n line ends as given.
void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// 1 + 2 n + 2 instructions for the input n.
const char kSilentCountdown[] = "INPUT N\r\nL1: SUB N,<1>,N\r\nIFGO L1\r\nOUTPUT N\r\nSTOP\r\n";

// The exit code is the only result kept; `input` stands in for standard input.
int RunInProcess(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  NullBuffer discard;
  std::ostream out(&discard), err(&discard);
  platform::SystemFiles disk;
  return batch::RunBatch(args, disk, in, out, err);
}

void LongLoop(const fs::path& dir, const char* what, long loops, bool trace) {
  fs::path program = dir / "loop.avt";
  WriteFile(program, kSilentCountdown);
  std::vector<std::string> args = {"run", program.string(), "--max-steps", "0", "--input", "-"};
  if (trace) args.push_back("--trace");
  auto start = std::chrono::steady_clock::now();
  int code = RunInProcess(args, std::to_string(loops));
  double seconds = Seconds(start);
  // Worked out, not measured: INPUT, OUTPUT and STOP run once, SUB and IFGO once per loop, so
  // 25,000,000 loops give 50,000,003. The figure holds only for a run that reaches STOP, hence the
  // exit code in the row.
  double instructions = 2.0 * loops + 3;
  std::printf("%-44s %11.0f instructions in %6.3f s: %7.2f million/s (exit %d)\n", what,
              instructions, seconds, instructions / seconds / 1e6, code);
}

// 1000 small programs, the three languages in turn: ЯМК, Автокод and
// Pascal, each reading a number and printing results.
std::vector<fs::path> WriteFolder(const fs::path& dir) {
  std::vector<fs::path> files;
  for (int i = 0; i < 1000; ++i) {
    std::string n = std::to_string(i);
    // The remainder picks the language: 334 files of machine words, then 333 each of the other
    // two.
    if (i % 3 == 0) {
      files.push_back(dir / ("p" + n + ".jmk"));
      WriteFile(files.back(),
                "0  0  15  12  0  0  0  12  1\r\n0  0  0  12  0  0  15  12  1\r\n"
                "7  7  0  0  0  0  0  0  1\r\n");
    } else if (i % 3 == 1) {
      files.push_back(dir / ("p" + n + ".avt"));
      // The step is i + 1 and IFGO jumps while the result is positive. With input 300 and i = 100
      // it prints 300, 199 and 98, reaches -3, adds 1 and prints -2.
      WriteFile(files.back(), "INPUT N\r\nL1: OUTPUT N\r\nSUB N,<" + std::to_string(i + 1) +
                                  ">,N\r\nIFGO L1\r\nADD N,<1>,N\r\nOUTPUT N\r\nSTOP\r\n");
    } else {
      files.push_back(dir / ("p" + n + ".pas"));
      // For input 300 the multiples of 3 sum to 15150, so file 2 writes 30300.
      WriteFile(files.back(),
                "program p; var i, n, s: integer;\r\nbegin read(n); s := 0;\r\n"
                "  for i := 1 to n do if i mod 3 = 0 then s := s + i * " +
                    n + ";\r\n  write(s) end.\r\n");
    }
  }
  return files;
}

void FolderInProcess(const std::vector<fs::path>& files, const fs::path& input) {
  int failed = 0;
  auto start = std::chrono::steady_clock::now();
  for (const fs::path& file : files) {
    // The .jmk files are already machine words and are only run. Other files make two calls, so
    // one bad program can add 2 to `failed`.
    if (file.extension() != ".jmk") failed += RunInProcess({"translate", file.string()}, "") != 0;
    failed += RunInProcess({"run", file.string(), "--input", input.string()}, "") != 0;
  }
  double seconds = Seconds(start);
  std::printf("%-44s %5zu programs in %6.3f s: %8.0f programs/s (%d failed)\n",
              "folder: translate and run, in the process", files.size(), seconds,
              files.size() / seconds, failed);
}

// Runs one child and waits for it. The argument pointers borrow from `binary` and `args`, which
// stay alive throughout.
int Spawn(const std::string& binary, const std::vector<std::string>& args) {
  std::vector<char*> argv = {const_cast<char*>(binary.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // On Linux -1 does not read as a normal exit, so a failed spawn returns -1, as does a child
  // ended by a signal.
  int status = -1;
  if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Children run one after another, so the time includes a process start for each file.
void FolderByTheProgram(const std::string& binary, const std::vector<fs::path>& files,
                        const fs::path& input) {
  int failed = 0;
  auto start = std::chrono::steady_clock::now();
  for (const fs::path& file : files) {
    failed += Spawn(binary, {"run", file.string(), "--input", input.string()}) != 0;
  }
  double seconds = Seconds(start);
  std::printf("%-44s %5zu programs in %6.3f s: %8.0f programs/s (%d failed)\n",
              "folder: build/rudoro-batch run, one per file", files.size(), seconds,
              files.size() / seconds, failed);
}

// Arguments are gathered before the clock starts. One process yields one exit code, so no count of
// failures is printed.
void FolderInOneRun(const std::string& binary, const std::vector<fs::path>& files,
                    const fs::path& input) {
  std::vector<std::string> args = {"run", "--input", input.string()};
  for (const fs::path& file : files) args.push_back(file.string());
  auto start = std::chrono::steady_clock::now();
  int code = Spawn(binary, args);
  double seconds = Seconds(start);
  std::printf("%-44s %5zu programs in %6.3f s: %8.0f programs/s (exit %d)\n",
              "folder: build/rudoro-batch run, all in one", files.size(), seconds,
              files.size() / seconds, code);
}

}  // namespace

int main() {
  // mkdtemp overwrites the X's in place, so it needs this writable string.
  std::string pattern = (fs::temp_directory_path() / "rudoro-bench-XXXXXX").string();
  fs::path dir = mkdtemp(pattern.data());
  LongLoop(dir, "run, long loop", 25'000'000, false);
  LongLoop(dir, "run --trace, long loop", 500'000, true);
  std::vector<fs::path> files = WriteFolder(dir);
  fs::path input = dir / "input.txt";
  WriteFile(input, "300\n");
  FolderInProcess(files, input);
  // The bench programs are built in build/bench, the program in build.
  fs::path binary = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "rudoro-batch";
  // Without a built program the last two rows are left out.
  if (fs::exists(binary)) {
    FolderByTheProgram(binary.string(), files, input);
    FolderInOneRun(binary.string(), files, input);
  }
  fs::remove_all(dir);
}
