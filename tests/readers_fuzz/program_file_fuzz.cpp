// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as a program file on disk, read through the
// real reader. The lines read are exactly those of the line conventions
// within the limits; as program lines they are at most 64 of at most 255
// characters; as ЯМК lines every cell they define writes and reads back alike.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.h"
#include "platform/host_files.h"
#include "shell/program_files_jmk.h"
#include "shell/program_reading.h"

namespace {

using fuzz::Require;
using Lines = std::vector<std::string>;

// The line conventions, spelt out plainly: byte 1A ends the file, CR or LF
// ends a line, an LF right after a CR belongs to it; each line keeps its
// first bytes; no more lines than the limit.
Lines ExpectedLines(std::string_view data, platform::LineLimits limits) {
  data = data.substr(0, data.find('\x1A'));
  Lines lines;
  std::string line;
  bool started = false;
  bool afterCr = false;
  for (char c : data) {
    if (lines.size() == limits.maxLines) break;
    if (c == '\n' && afterCr) {
      afterCr = false;
      continue;
    }
    afterCr = c == '\r';
    if (c == '\r' || c == '\n') {
      lines.push_back(line.substr(0, limits.maxLineBytes));
      line.clear();
      started = false;
    } else {
      line += c;
      started = true;
    }
  }
  if (started && lines.size() < limits.maxLines)
    lines.push_back(line.substr(0, limits.maxLineBytes));
  return lines;
}

const std::string& FilePath() {
  static const std::string path = [] {
    char pattern[] = "/tmp/rudoro-fuzz-XXXXXX";
    int fd = mkstemp(pattern);
    Require(fd >= 0, "no scratch file");
    close(fd);
    return std::string(pattern);
  }();
  return path;
}

void WriteFile(std::string_view data) {
  int fd = open(FilePath().c_str(), O_WRONLY | O_TRUNC);
  Require(fd >= 0, "scratch file not writable");
  Require(write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size()), "short write");
  close(fd);
}

void CheckJmkCells(const Lines& lines) {
  core::MachineState machine;
  std::vector<int> bad = shell::LoadCells(lines, machine);
  Require(machine.programLength == static_cast<int>(lines.size()), "program length");
  Require(machine.nextFreeCell == machine.programLength + 1, "next free cell");
  for (size_t i = 0; i < bad.size(); ++i) {
    Require(bad[i] >= 1 && bad[i] <= machine.programLength, "bad line outside the file");
    Require(i == 0 || bad[i] > bad[i - 1], "bad lines out of order");
    Require(!machine.memory[bad[i] - 1].IsDefined(), "a bad line left its cell defined");
  }
  for (int cell = 1; cell <= machine.programLength; ++cell) {
    if (!machine.memory[cell - 1].IsDefined()) continue;
    const std::string written = shell::JmkLine(machine.memory[cell - 1]);
    core::Cell again;
    Require(shell::ReadJmkLine(written, again), "a written ЯМК line does not read");
    Require(shell::JmkLine(again) == written, "a ЯМК line reads back otherwise");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const platform::LineLimits limits{1u + data[0] % 70u, 1u + data[1] % 300u};
  const std::string_view content(reinterpret_cast<const char*>(data) + 2, size - 2);
  WriteFile(content);
  platform::SystemFiles files;
  Lines lines;
  Require(files.ReadLines(FilePath(), limits, lines), "a regular file does not read");
  Require(lines == ExpectedLines(content, limits), "lines differ from the line conventions");

  Require(shell::ReadProgramLines(files, FilePath(), lines), "a program file does not read");
  Require(lines.size() <= 64, "more than 64 program lines");
  for (const std::string& line : lines) Require(line.size() <= 255, "a line over 255 characters");
  core::SourceText text;
  shell::LoadText(lines, text);
  Require(text.count == static_cast<int>(lines.size()), "line count of the text");
  CheckJmkCells(lines);
  return 0;
}
