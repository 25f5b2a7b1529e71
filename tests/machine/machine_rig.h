// SPDX-License-Identifier: MIT
// The headless rig with a machine, for the panel, run control and editor tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/word.h"
#include "rig.h"

namespace machine {

// The panel's texts of an address (11 characters) and a memory word (37).
inline std::string AddressText(int cell, int radix) {
  core::AddressChars text;
  core::FormatAddress(cell, radix, text);
  return std::string(text.data(), text.size());
}

inline std::string CellText(const core::Cell& cell, int radix) {
  core::CellChars text;
  core::FormatCell(cell, radix, text);
  return std::string(text.data(), text.size());
}

}  // namespace machine

namespace testing_rig {

struct MachineRig : Rig {
  core::MachineState m;

  void Set(int cell, uint32_t word) {
    core::CellOfWord(word, m.memory[cell - 1]);
    m.memory[cell - 1].defined = 1;
  }
  uint32_t At(int cell) const { return core::WordOfCell(m.memory[cell - 1]); }
  bool Defined(int cell) const { return m.memory[cell - 1].IsDefined(); }
  int CursorX() const { return con.Screen().cursorX; }
  int CursorY() const { return con.Screen().cursorY; }
};

// An 80-column row with UTF-8 texts placed at their columns, the rest blank.
inline std::string Placed(std::initializer_list<std::pair<int, std::string_view>> parts) {
  std::string row(80, ' ');
  for (auto [column, utf8] : parts) {
    std::string text = platform::Cp866(utf8);
    row.replace(column - 1, text.size(), text);
  }
  return platform::Utf8(row.substr(0, 80));
}

}  // namespace testing_rig
