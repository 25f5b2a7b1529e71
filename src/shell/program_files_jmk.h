// SPDX-License-Identifier: MIT
// The ЯМК file line: the eight digits of a cell and its defined flag as
// decimal numbers separated by two spaces ("0  0  15  12  0  0  0  8  1").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/word.h"

namespace shell {

std::string JmkLine(const core::Cell& cell);

// Reads the eight digits of a line leniently: before each number any blanks
// (space, tab, code 8) are skipped, the number is the run of decimal digits
// that follows, and the one character after it, whatever it is, is dropped;
// what follows the eighth number (the flag) is ignored. On success the cell
// gets the digits and becomes defined. False, the cell untouched, when a
// number is missing, does not start with a digit or is above 15.
bool ReadJmkLine(std::string_view line, core::Cell& cell);

// The lines of cells 1 .. next free cell - 1 (none below 2, at most 64).
std::vector<std::string> JmkLines(const core::MachineState& machine);

}  // namespace shell
