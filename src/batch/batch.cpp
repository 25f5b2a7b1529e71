#include "batch/batch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "batch/command_line.h"
#include "batch/exit_codes.h"
#include "batch/grade_command.h"
#include "batch/program.h"
#include "batch/reports.h"
#include "batch/runner.h"
#include "batch/usage_error.h"
#include "platform/cp866.h"

namespace batch {
namespace {

using platform::Utf8;
using platform::literals::operator""_cp;

int Unreadable(std::ostream& err, const std::string& file) {
  err << file << ": " << Utf8("файл не читается"_cp) << '\n';
  return kExitUnreadable;
}

// The program file read into its store; an exit code when that fails.
int ReadProgramFile(const Command& command, std::ostream& err, Program& program) {
  std::optional<core::ProgramKind> language = LanguageOfFile(command.file);
  bool translatable = language && *language != core::ProgramKind::Yamk;
  if (!language || (command.action == Action::Translate && !translatable)) {
    return UsageError(err, command.action == Action::Translate
                               ? "translate ждет файл .avt или .pas"_cp
                               : "run ждет файл .jmk, .avt или .pas"_cp);
  }
  platform::SystemFiles files;
  if (!ReadProgram(files, command.file, *language, program)) return Unreadable(err, command.file);
  PrintBadLines(err, command.file, program);
  return kExitDone;
}

int TranslateProgram(const Command& command, std::ostream& err, Program& program) {
  if (program.language == core::ProgramKind::Yamk) return kExitDone;
  TranslationResult result = Translate(program);
  if (result.place == ErrorPlace::None) return kExitDone;
  PrintTranslationError(err, command.file, program, result);
  return kExitTranslationError;
}

int PrintTranslation(std::ostream& out, const Program& program) {
  if (program.language == core::ProgramKind::Pascal) {
    PrintText(out, program.autocodeText);
    out << '\n';
  }
  PrintMemoryDistribution(out, program);
  return kExitDone;
}

int ExitCodeOf(RunEnd end) {
  switch (end) {
    case RunEnd::Stopped:
      return kExitDone;
    case RunEnd::Fault:
      return kExitRunError;
    case RunEnd::StepLimit:
      return kExitStepLimit;
    case RunEnd::InputEnded:
    case RunEnd::NotANumber:
      return kExitInputEnded;
  }
  return kExitRunError;
}

int RunCommand(const Command& command, std::istream& in, std::ostream& out, std::ostream& err,
               Program& program) {
  std::ifstream inputFile;
  std::istream* input = nullptr;
  if (command.hasInput && command.input == "-") {
    input = &in;
  } else if (command.hasInput) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(command.input, ignored)) inputFile.open(command.input);
    if (!inputFile.is_open()) return Unreadable(err, command.input);
    input = &inputFile;
  }
  NumberInput numbers(input);
  RunLimits limits{command.maxSteps, command.trace};
  RunResult result = RunMachine(program.machine, numbers, out, limits);
  out.flush();
  if (result.end != RunEnd::Stopped) PrintRunEnd(err, command.file, program, result, limits);
  return ExitCodeOf(result.end);
}

}  // namespace

int RunBatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err, bool outIsTerminal) {
  Command command;
  std::string error;
  if (!ParseCommandLine(args, command, error)) return UsageError(err, error);
  if (command.action == Action::Help) {
    for (const std::string& line : HelpLines()) out << Utf8(line) << '\n';
    return kExitDone;
  }
  if (command.action == Action::Version) {
    out << VersionText();
    return kExitDone;
  }
  if (command.action == Action::Grade) {
    std::vector<std::string> gradeArgs(args.begin() + 1, args.end());
    return RunGrade(gradeArgs, out, err, ColourWanted(outIsTerminal, std::getenv("NO_COLOR")));
  }
  auto program = std::make_unique<Program>();  // 64 lines of text twice, tables: not for the stack
  int code = ReadProgramFile(command, err, *program);
  if (code == kExitDone) code = TranslateProgram(command, err, *program);
  if (code != kExitDone) return code;
  if (command.action == Action::Translate) return PrintTranslation(out, *program);
  return RunCommand(command, in, out, err, *program);
}

}  // namespace batch
