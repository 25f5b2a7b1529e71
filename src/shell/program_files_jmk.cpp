// SPDX-License-Identifier: MIT
#include "shell/program_files_jmk.h"

#include <algorithm>
#include <array>

namespace shell {
namespace {

constexpr int kMaxDigit = 15;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\b';
}

bool IsDecimal(char c) {
  return c >= '0' && c <= '9';
}

// One number of the line at `pos`, which moves past it and its terminator.
bool ReadNumber(std::string_view line, size_t& pos, uint16_t& value) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  // Covers a line that ends too early as well as a sign or a letter where a number should start.
  if (pos >= line.size() || !IsDecimal(line[pos])) return false;
  int number = 0;
  for (; pos < line.size() && IsDecimal(line[pos]); ++pos) {
    number = number * 10 + (line[pos] - '0');
    // Checked after each digit, so `number` never passes 15 * 10 + 9 = 159 and a long run cannot
    // overflow: "0015" gives 15, "16" fails.
    if (number > kMaxDigit) return false;
  }
  // Without this step the comma in "3,4" would make the next call fail.
  if (pos < line.size()) ++pos;  // the terminator
  value = static_cast<uint16_t>(number);
  return true;
}

}  // namespace

std::string JmkLine(const core::Cell& cell) {
  std::string line;
  for (uint16_t digit : core::DigitsOfCell(cell)) line += std::to_string(digit) + "  ";
  line += cell.IsDefined() ? "1" : "0";
  return line;
}

// The digits are gathered aside, so a failure at the eighth still leaves the cell as it was.
bool ReadJmkLine(std::string_view line, core::Cell& cell) {
  core::Digits digits{};
  size_t pos = 0;
  for (uint16_t& digit : digits) {
    if (!ReadNumber(line, pos, digit)) return false;
  }
  core::SetDigits(cell, digits);
  cell.defined = true;
  return true;
}

std::vector<std::string> JmkLines(const core::MachineState& machine) {
  std::vector<std::string> lines;
  // With the next free cell at 1, `last` is 0 and no line is made.
  int last = std::min(machine.nextFreeCell - 1, core::kCells);
  for (int cell = 1; cell <= last; ++cell) lines.push_back(JmkLine(machine.memory[cell - 1]));
  return lines;
}

}  // namespace shell
