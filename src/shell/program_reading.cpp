// SPDX-License-Identifier: MIT
#include "shell/program_reading.h"

#include <algorithm>

#include "platform/cp866.h"
#include "shell/program_files_jmk.h"
#include "shell/text_file_decode.h"

namespace shell {

using platform::literals::operator""_cp;

// One line more than a store holds is read, so that a longer file is seen.
bool ReadProgramLines(platform::HostFiles& files, const std::string& hostPath,
                      std::vector<std::string>& lines, ProgramFileCuts* cuts,
                      platform::ReadFailure* failure) {
  platform::LineLimits limits{core::kMaxLines + 1, kRawLineBytes};
  platform::ReadFailure read = files.TryReadLines(hostPath, limits, lines);
  // Stored before the return below, so the caller gets None on success too.
  if (failure != nullptr) *failure = read;
  if (read != platform::ReadFailure::None) return false;
  // The limit above lets one extra line in: a file of 65 lines or more arrives as 65, sets this
  // flag and is cut to 64.
  bool moreLines = lines.size() > static_cast<size_t>(core::kMaxLines);
  if (moreLines) lines.resize(core::kMaxLines);
  // Decoding comes after the cut, so only lines that are kept can be reported as too long.
  std::vector<int> longLines = DecodeProgramLines(lines);
  if (cuts != nullptr) *cuts = ProgramFileCuts{moreLines, std::move(longLines)};
  return true;
}

std::vector<int> LoadCells(const std::vector<std::string>& lines, core::MachineState& machine) {
  std::vector<int> badLines;
  int count = 0;
  for (const std::string& line : lines) {
    if (count == core::kCells) break;
    // The increment makes `count` the line's number from 1: the third line fills memory[2] and is
    // reported as 3.
    core::Cell& cell = machine.memory[count++];
    if (!ReadJmkLine(line, cell)) {
      // ReadJmkLine leaves the cell alone when it fails, so without this the previous program's
      // command would stay there.
      core::ClearCell(cell);
      badLines.push_back(count);
    }
  }
  // Bad lines count towards the length too, so later commands keep their cell numbers.
  machine.programLength = count;
  machine.nextFreeCell = count + 1;
  return badLines;
}

std::string BadLineMessage(int lineNumber) {
  return "Ошибка : команда с номером "_cp + std::to_string(lineNumber) + " неверна"_cp;
}

// An empty list sets the count to 0 and leaves the old lines in place beyond it.
void LoadText(const std::vector<std::string>& lines, core::SourceText& text) {
  size_t count = std::min(lines.size(), text.lines.size());
  for (size_t i = 0; i < count; ++i) text.lines[i] = lines[i];
  text.count = static_cast<int>(count);
}

}  // namespace shell
