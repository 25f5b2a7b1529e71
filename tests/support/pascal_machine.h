// SPDX-License-Identifier: MIT
// The machine a Pascal text translates into, for the benchmarks that run
// generated code.
#pragma once

#include <string>
#include <vector>

#include "core/source_text.h"
#include "core/word.h"
#include "translate/translate_program.h"

namespace testing_rig {

// False when the text does not translate.
inline bool TranslatePascal(const std::vector<std::string>& lines, core::MachineState& m) {
  core::SourceText text, generated;
  text.count = static_cast<int>(lines.size());
  for (size_t k = 0; k < lines.size(); ++k) text.lines[k] = lines[k];
  autocode::Tables tables;
  return !translate::TranslateProgram(core::ProgramKind::Pascal, text, generated, m, tables);
}

}  // namespace testing_rig
