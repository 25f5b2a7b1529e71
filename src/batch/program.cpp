#include "batch/program.h"

#include <algorithm>
#include <cctype>

#include "pascal/pascal.h"
#include "platform/cp866.h"
#include "shell/program_reading.h"

namespace batch {
namespace {

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  return std::equal(tail.begin(), tail.end(), text.end() - tail.size(), [](char t, char c) {
    return std::tolower(static_cast<unsigned char>(c)) == t;
  });
}

TranslationResult ErrorIn(ErrorPlace place, std::string message, int line, int column) {
  return TranslationResult{place, std::move(message), line, column};
}

}  // namespace

std::optional<Language> LanguageOfFile(std::string_view path) {
  if (EndsWithNoCase(path, ".jmk")) return Language::Yamk;
  if (EndsWithNoCase(path, ".avt")) return Language::Autocode;
  if (EndsWithNoCase(path, ".pas")) return Language::Pascal;
  return std::nullopt;
}

const srcedit::SourceText& AutocodeOf(const Program& program) {
  return program.language == Language::Pascal ? program.autocodeText : program.source;
}

bool ReadProgram(platform::HostFiles& files, const std::string& path, Language language,
                 Program& program) {
  std::vector<std::string> lines;
  if (!shell::ReadProgramLines(files, path, lines, &program.cuts)) return false;
  program.language = language;
  if (language == Language::Yamk) {
    program.badLines = shell::LoadCells(lines, program.machine);
  } else {
    shell::LoadText(lines, program.source);
  }
  return true;
}

TranslationResult Translate(Program& program) {
  std::string message;
  int line = 0;
  int column = 0;
  bool pascalMode = program.language == Language::Pascal;
  if (pascalMode) {
    pascal::TranslatePascal(program.source, program.autocodeText, message, line, column);
    if (!message.empty()) {
      return ErrorIn(line > 0 ? ErrorPlace::Source : ErrorPlace::NoPosition, message, line, column);
    }
  }
  srcedit::SourceText& autocodeText = pascalMode ? program.autocodeText : program.source;
  autocode::TranslateAutocode(autocodeText, pascalMode, program.machine, program.tables, message,
                              line, column);
  if (!message.empty()) {
    return ErrorIn(pascalMode ? ErrorPlace::GeneratedAutocode : ErrorPlace::Source, message, line,
                   column);
  }
  if (program.machine.programLength == 0) {
    return ErrorIn(ErrorPlace::NoPosition, platform::Cp866("Введите  программу"), 0, 0);
  }
  return {};
}

// Command k comes from the k-th line of non-zero length.
int AutocodeLineOfCell(const Program& program, int cell) {
  if (program.language == Language::Yamk || cell < 1 || cell > program.machine.programLength) {
    return 0;
  }
  const srcedit::SourceText& text = AutocodeOf(program);
  int commands = 0;
  for (int line = 1; line <= text.count; ++line) {
    if (!text.Line(line).empty() && ++commands == cell) return line;
  }
  return 0;
}

}  // namespace batch
