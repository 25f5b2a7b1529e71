// SPDX-License-Identifier: MIT
// The Автокод translator: turns the Автокод program text into machine words in
// memory, in two passes (labels, then commands), and leaves the tables that the
// memory distribution view shows.
#pragma once

#include <array>
#include <string>

#include "autocode/errors.h"
#include "core/source_text.h"
#include "core/word.h"

namespace autocode {

inline constexpr int kTableSize = 20;

struct VariableEntry {
  std::string name;  // upper case, 1..6 characters
  int cell = 0;
};

struct ConstantEntry {
  std::string text;  // an optional "-" and 1..10 digits; a "+" is not kept
  int cell = 0;
};

struct LabelEntry {
  std::string name;  // upper case, 1..6 characters
  int cell = 0;      // the cell of the command it marks
};

struct Tables {
  std::array<VariableEntry, kTableSize> variables{};
  int variableCount = 0;
  std::array<ConstantEntry, kTableSize> constants{};
  int constantCount = 0;
  std::array<LabelEntry, kTableSize> labels{};
  int labelCount = 0;
  std::array<std::string, core::kCells> listing{};  // listing[k-1] for command cell k
};

// Translates `text` into machine words and returns the first error, if any
// (Error::None after success). After an error, its line is the text line of
// the error and its column the column of the "?" that has been inserted into
// that line of `text` (line cut at 255 characters).
Failure TranslateAutocode(core::SourceText& text, bool pascalMode, core::MachineState& machine,
                          Tables& tables);

}  // namespace autocode
