// SPDX-License-Identifier: MIT
#include "translate/translate_program.h"

#include "pascal/pascal.h"

namespace translate {
namespace {

// Runs one or both translators and stops at the first error. A Pascal text is turned into Автокод,
// with the Pascal line of each generated line noted in origins; the Автокод is then assembled, and
// an error there is led back to its Pascal line through origins.
int PascalLineOf(const pascal::PascalLines& origins, int autocodeLine) {
  if (autocodeLine < 1 || autocodeLine > core::kMaxLines) return 0;
  return origins[autocodeLine - 1];
}

}  // namespace

std::optional<Error> TranslateProgram(core::ProgramKind kind, core::SourceText& text,
                                      core::SourceText& generated, core::MachineState& machine,
                                      autocode::Tables& tables, PascalOrigins* kept) {
  const bool pascalMode = kind == core::ProgramKind::Pascal;
  // Stays all zero for an Автокод text, so its errors carry pascalLine 0.
  pascal::PascalLines origins{};
  if (pascalMode) {
    const pascal::Failure failure = pascal::TranslatePascal(text, generated, &origins);
    // Copied before the failure test, so the caller's array is replaced even when the Pascal stage
    // fails.
    if (kept != nullptr) *kept = origins;
    if (failure.error != pascal::Error::None)
      return Error{failure.error, failure.line, failure.column};
  }
  core::SourceText& autocodeText = pascalMode ? generated : text;
  const autocode::Failure failure =
      autocode::TranslateAutocode(autocodeText, pascalMode, machine, tables);
  if (failure.error != autocode::Error::None)
    return Error{failure.error, failure.line, failure.column, PascalLineOf(origins, failure.line)};
  return std::nullopt;
}

}  // namespace translate
