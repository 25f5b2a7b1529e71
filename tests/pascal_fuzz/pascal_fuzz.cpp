// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes, split into lines, as a Pascal text. Whatever the
// text, the translation ends with success or one of the listed errors, marks
// only the faulty line, and writes Автокод that the Автокод translator reads.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_checks.h"
#include "pascal/errors.h"
#include "translate/translate_program.h"

namespace {

using fuzz::CheckMarkedError;
using fuzz::Require;
using fuzz::TextOf;

bool SameLines(const core::SourceText& a, const core::SourceText& b) {
  return a.count == b.count && a.lines == b.lines;
}

// The Pascal stage passed: at most 64 lines of label field, mnemonic field
// and operands, the last one STOP; and the Автокод stage accepts them unless a
// name of the Pascal text breaks its rules (more than 6 characters, or "_") or
// its memory or tables overflow. An Автокод error has marked its line: the
// mark is taken out again before the lines are read.
void CheckAutocode(core::SourceText autocodeText, const std::optional<translate::Error>& error) {
  if (error) {
    Require(error->line >= 1 && error->line <= autocodeText.count, "Автокод error line");
    std::string& marked = autocodeText.Line(error->line);
    Require(error->column >= 1 && error->column <= static_cast<int>(marked.size()) &&
                marked[error->column - 1] == '?',
            "no mark at the Автокод error");
    marked.erase(error->column - 1, 1);
  }
  Require(autocodeText.count >= 1 && autocodeText.count <= 64, "Автокод line count");
  bool longNames = false;
  for (int i = 1; i <= autocodeText.count; ++i) {
    const std::string& line = autocodeText.Line(i);
    Require(line.size() >= 15 && line.size() <= 255, "Автокод line length");
    std::string_view operands = std::string_view(line).substr(15);
    while (!operands.empty()) {
      const std::string_view name = operands.substr(0, operands.find(','));
      Require(!name.empty(), "an empty operand");
      if (name[0] != '$' && name[0] != '<')
        longNames |= name.size() > 6 || name.find('_') != std::string_view::npos;
      operands.remove_prefix(std::min(name.size() + 1, operands.size()));
    }
  }
  Require(std::string_view(autocodeText.Line(autocodeText.count)).substr(8, 7) == "STOP   ",
          "the last line is no STOP");
  if (!error) return;
  const autocode::Error code = std::get<autocode::Error>(error->error);
  const bool overflow =
      code == autocode::Error::VariableTableFull || code == autocode::Error::ConstantTableFull ||
      code == autocode::Error::LabelTableFull || code == autocode::Error::MemoryFull;
  Require(overflow || longNames, "the Автокод translator refuses the output");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const core::SourceText before =
      TextOf(std::string_view(reinterpret_cast<const char*>(data), size));
  core::SourceText pascalText = before;
  core::SourceText autocodeText;
  autocodeText.lines[0] = "untouched";
  const core::SourceText autocodeBefore = autocodeText;
  core::MachineState machine;
  autocode::Tables tables;
  const std::optional<translate::Error> error = translate::TranslateProgram(
      core::ProgramKind::Pascal, pascalText, autocodeText, machine, tables);

  if (!error || translate::StageOf(*error) == translate::Stage::Autocode) {
    Require(SameLines(pascalText, before), "the Pascal text changed after its stage passed");
    CheckAutocode(autocodeText, error);
    return 0;
  }
  const int code = static_cast<int>(std::get<pascal::Error>(error->error));
  Require(code >= 0 && code < pascal::kErrorCount && code != 15 && code != 20 && code != 22,
          "an unknown error");
  Require(!translate::MessageOf(*error).empty(), "an error without a message");
  if (error->line == 0) {
    Require(error->column == 0, "column without line");
    Require(code == 28 || code == 29 || code == 30, "an error without position from pass 1");
    Require(SameLines(pascalText, before), "the Pascal text changed by pass 2");
    Require(autocodeText.count >= 0 && autocodeText.count <= 64, "Автокод line count");
    return 0;
  }
  CheckMarkedError(before, pascalText, error->line, error->column);
  Require(SameLines(autocodeText, autocodeBefore), "the Автокод text changed after pass 1 failed");
  return 0;
}
