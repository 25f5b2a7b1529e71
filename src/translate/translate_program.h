// SPDX-License-Identifier: MIT
// The one translation of a program text into memory: a Pascal text into
// Автокод first, then the Автокод into machine words and the tables of the
// memory distribution view. No screen and no files: it changes only its
// arguments, so the editor, rudoro-batch, the tests and the fuzzer share it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "autocode/autocode.h"
#include "autocode/errors.h"
#include "core/program_kind.h"
#include "core/source_text.h"
#include "core/word.h"
#include "pascal/errors.h"

namespace translate {

// The translator that found the error.
enum class Stage { Pascal, Autocode };

// The first error of a translation: the error of the translator that found
// it (its stage, StageOf). `line` 0 is an
// error without a position (a limit of the Pascal emission); otherwise the
// line of the stage's text in which a "?" now stands at `column`. For an
// error of the Автокод stage in a Pascal program's generated text,
// `pascalLine` is the Pascal line that generated line was emitted for (0
// otherwise).
struct Error {
  std::variant<pascal::Error, autocode::Error> error;
  int line = 0;
  int column = 0;
  int pascalLine = 0;
};

inline Stage StageOf(const Error& error) {
  return std::holds_alternative<pascal::Error>(error.error) ? Stage::Pascal : Stage::Autocode;
}

// For each line of a Pascal program's generated Автокод (index 0 is line 1),
// the Pascal line it was emitted for; 0 past the lines written.
using PascalOrigins = std::array<int, core::kMaxLines>;

// Translates `text` of the kind Autocode or Pascal. A Pascal text's Автокод
// is written into `generated` (replacing it) and then assembled; an Автокод
// text is assembled itself and `generated` is left alone. After an error of
// the Pascal stage `machine` and `tables` are as they were. When `origins`
// is given, a Pascal translation fills it (a run-time fault can then be
// traced to its Pascal line); an Автокод one leaves it alone.
std::optional<Error> TranslateProgram(core::ProgramKind kind, core::SourceText& text,
                                      core::SourceText& generated, core::MachineState& machine,
                                      autocode::Tables& tables, PascalOrigins* origins = nullptr);

// The error's message (code page 866), as the editor and rudoro-batch show it.
std::string MessageOf(const Error& error);

}  // namespace translate
