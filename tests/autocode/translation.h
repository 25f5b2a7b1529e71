// SPDX-License-Identifier: MIT
// A fresh text, machine and tables per case, and the texts that the tests
// compare: a cell's word as four bytes, and the messages in UTF-8.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "autocode/autocode.h"
#include "core/source_text.h"
#include "core/word.h"
#include "platform/cp866.h"

namespace autocode_test {

struct Translation {
  core::SourceText text;
  core::MachineState machine;
  autocode::Tables tables;
  std::string message;  // UTF-8, empty after success
  int line = 0;
  int column = 0;
  bool pascalMode = false;

  // Translates the text as it now stands.
  void Run() {
    const autocode::Failure failure =
        autocode::TranslateAutocode(text, pascalMode, machine, tables);
    message = platform::Utf8(autocode::MessageOf(failure.error));
    if (failure.error == autocode::Error::None) return;
    line = failure.line;
    column = failure.column;
  }

  // The word of cell n as «01 14 18 1C», or «.. .. .. ..» when undefined.
  std::string Word(int n) const {
    const core::Cell& cell = machine.memory[n - 1];
    std::string text = cell.IsDefined() ? core::RegisterText(cell) : core::kEmptyRegisterText;
    return text.substr(0, 11);
  }
};

// Translates lines given in UTF-8 (Cyrillic letters become code page 866).
inline Translation Translate(const std::vector<std::string>& lines, bool pascalMode = false) {
  Translation t;
  t.pascalMode = pascalMode;
  for (size_t i = 0; i < lines.size(); ++i) t.text.lines[i] = platform::Cp866(lines[i]);
  t.text.count = static_cast<int>(lines.size());
  t.Run();
  return t;
}

inline std::string ProgramText(const Translation& t) {
  std::string all;
  for (int i = 1; i <= std::clamp(t.text.count, 0, core::kMaxLines); ++i)
    all += "\n  " + platform::Utf8(t.text.Line(i));
  return all;
}

}  // namespace autocode_test
