// SPDX-License-Identifier: MIT
// What the memory distribution view (and rudoro-batch's memory map) writes for
// one memory cell: what the last translation put there, its address and its
// contents.
#pragma once

#include <string>

#include "autocode/autocode.h"
#include "core/word.h"

namespace autocode {

inline constexpr int kMapTypeWidth = 32;
inline constexpr int kMapNameWidth = 13;

// The four fields of a row, in code page 866: type (32 characters), name (13),
// address (5) and contents (13).
struct MapRow {
  std::string type;
  std::string name;
  std::string address;
  std::string contents;
};

// cell is 1..64.
MapRow MapRowOfCell(const core::MachineState& machine, const Tables& tables, int cell);

}  // namespace autocode
