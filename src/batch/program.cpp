// SPDX-License-Identifier: MIT
#include "batch/program.h"

#include <algorithm>
#include <cctype>

#include "platform/cp866.h"
#include "shell/program_reading.h"
#include "translate/translate_program.h"

namespace batch {

using platform::literals::operator""_cp;
namespace {

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  return std::equal(tail.begin(), tail.end(), text.end() - tail.size(), [](char t, char c) {
    return std::tolower(static_cast<unsigned char>(c)) == t;
  });
}

TranslationResult ErrorIn(ErrorPlace place, std::string message, int line, int column,
                          int pascalLine = 0) {
  return TranslationResult{place, std::move(message), line, column, pascalLine};
}

// The text an error was found in: an Автокод error of a .pas program lies in
// the generated Автокод.
ErrorPlace PlaceOf(const translate::Error& error, core::ProgramKind language) {
  if (error.line == 0) return ErrorPlace::NoPosition;
  if (translate::StageOf(error) == translate::Stage::Autocode &&
      language == core::ProgramKind::Pascal)
    return ErrorPlace::GeneratedAutocode;
  return ErrorPlace::Source;
}

}  // namespace

std::optional<core::ProgramKind> LanguageOfFile(std::string_view path) {
  if (EndsWithNoCase(path, ".jmk")) return core::ProgramKind::Yamk;
  if (EndsWithNoCase(path, ".avt")) return core::ProgramKind::Autocode;
  if (EndsWithNoCase(path, ".pas")) return core::ProgramKind::Pascal;
  return std::nullopt;
}

const core::SourceText& AutocodeOf(const Program& program) {
  return program.language == core::ProgramKind::Pascal ? program.autocodeText : program.source;
}

bool ReadProgram(platform::HostFiles& files, const std::string& path, core::ProgramKind language,
                 Program& program, platform::ReadFailure* failure) {
  std::vector<std::string> lines;
  if (!shell::ReadProgramLines(files, path, lines, &program.cuts, failure)) return false;
  program.language = language;
  if (language == core::ProgramKind::Yamk) {
    program.badLines = shell::LoadCells(lines, program.machine);
  } else {
    shell::LoadText(lines, program.source);
  }
  return true;
}

bool WantsResources(platform::ReadFailure failure) {
  return failure == platform::ReadFailure::NoDescriptors ||
         failure == platform::ReadFailure::NoMemory;
}

std::string WantText(platform::ReadFailure failure) {
  return failure == platform::ReadFailure::NoMemory ? "системе не хватает памяти"_cp
                                                    : "нет свободных дескрипторов файлов"_cp;
}

TranslationResult Translate(Program& program) {
  const std::optional<translate::Error> error =
      translate::TranslateProgram(program.language, program.source, program.autocodeText,
                                  program.machine, program.tables, &program.pascalLines);
  if (error) {
    return ErrorIn(PlaceOf(*error, program.language), translate::MessageOf(*error), error->line,
                   error->column, error->pascalLine);
  }
  if (program.machine.programLength == 0) {
    return ErrorIn(ErrorPlace::NoPosition, "Введите  программу"_cp, 0, 0);
  }
  return {};
}

// Command k comes from the k-th line of non-zero length.
int AutocodeLineOfCell(const Program& program, int cell) {
  if (program.language == core::ProgramKind::Yamk || cell < 1 ||
      cell > program.machine.programLength) {
    return 0;
  }
  const core::SourceText& text = AutocodeOf(program);
  int commands = 0;
  for (int line = 1; line <= text.count; ++line) {
    if (!text.Line(line).empty() && ++commands == cell) return line;
  }
  return 0;
}

int PascalLineOfCell(const Program& program, int cell) {
  if (program.language != core::ProgramKind::Pascal) return 0;
  const int line = AutocodeLineOfCell(program, cell);
  return line > 0 ? program.pascalLines[line - 1] : 0;
}

}  // namespace batch
