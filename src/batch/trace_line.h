// SPDX-License-Identifier: MIT
// One line of a --trace: the instruction's address and word and what the
// panel's registers and w show once it is done, in the panel's hexadecimal
// form; a register the instruction did not show reads ".. .. .. ..":
//   04  01 14 18 1C  РОН1 00 00 00 02  РОН2 00 00 00 03  РР 00 00 00 05  w 1
#pragma once

#include <array>
#include <string>

#include "machine/execute.h"

namespace batch {

// The registers as one instruction showed them (indexed by machine::Register).
struct ShownRegisters {
  std::array<bool, 4> shown{};
  std::array<core::Cell, 4> words{};
};

// Code page 866, without a line end. `cell` is the instruction's cell; the
// address of a cell past memory (65, after the indicator) reads 100.
std::string TraceLine(int cell, const ShownRegisters& registers, int w);

// The address of a cell in hexadecimal, at least two digits.
std::string AddressOfCellText(int cell);

}  // namespace batch
