// SPDX-License-Identifier: MIT
#include "batch/batch.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "batch/command_line.h"
#include "batch/exit_codes.h"
#include "batch/program.h"
#include "batch/reports.h"
#include "batch/runner.h"
#include "batch/usage_error.h"
#include "batch/visible_text.h"
#include "grade/command.h"
#include "platform/cp866.h"

namespace batch {
namespace {

using platform::Utf8;
using platform::literals::operator""_cp;

int Unreadable(std::ostream& err, const std::string& file) {
  err << VisibleText(file) << ": " << Utf8("файл не читается"_cp) << '\n';
  return kExitUnreadable;
}

// Errors of use are found before any file is read.
bool KnownLanguages(const Command& command) {
  for (const std::string& file : command.files) {
    std::optional<core::ProgramKind> language = LanguageOfFile(file);
    if (!language) return false;
    if (command.action == Action::Translate && *language == core::ProgramKind::Yamk) return false;
  }
  return true;
}

// The program file read into its store; an exit code when that fails.
int ReadProgramFile(platform::HostFiles& files, const std::string& file, std::ostream& err,
                    Program& program) {
  platform::ReadFailure failure = platform::ReadFailure::None;
  if (!ReadProgram(files, file, *LanguageOfFile(file), program, &failure)) {
    if (!WantsResources(failure)) return Unreadable(err, file);
    err << "rudoro-batch: " << VisibleText(file) << ": " << Utf8(WantText(failure)) << '\n';
    return kExitSystemFault;
  }
  PrintCuts(err, file, program);
  PrintBadLines(err, file, program);
  return kExitDone;
}

int TranslateProgram(const std::string& file, std::ostream& err, Program& program) {
  if (program.language == core::ProgramKind::Yamk) return kExitDone;
  TranslationResult result = Translate(program);
  if (result.place == ErrorPlace::None) return kExitDone;
  PrintTranslationError(err, file, program, result);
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
    case RunEnd::OutputRefused:
      return kExitWriteError;
  }
  return kExitRunError;
}

// The numbers and trace lines of a run on the standard output, in UTF-8; a
// failed write ends the run at once, whatever the step limit.
class StreamOutput : public RunOutput {
 public:
  explicit StreamOutput(std::ostream& out) : out_(out) {}

  bool Number(int32_t value) override {
    out_ << value << '\n';
    return static_cast<bool>(out_);
  }
  bool TraceLine(const std::string& cp866) override {
    out_ << Utf8(cp866) << '\n';
    return static_cast<bool>(out_);
  }
  void BeforeInput() override { out_.flush(); }

 private:
  std::ostream& out_;
};

// The numbers of --input for one program, each program from the start: a
// file is opened again, the standard input is read once and its words kept.
class InputOfRuns {
 public:
  InputOfRuns(const Command& command, std::istream& in)
      : command_(command), standard_(command.hasInput && command.input == "-" ? &in : nullptr) {
    if (command.files.size() > 1) standard_.KeepWords();
  }

  // The numbers for the next program; null when the input file cannot be read.
  NumberInput* Next() {
    if (!command_.hasInput) {
      none_ = NumberInput(nullptr);
      return &none_;
    }
    if (command_.input == "-") {
      standard_.Rewind();
      return &standard_;
    }
    file_ = std::ifstream();
    std::error_code ignored;
    if (!std::filesystem::is_directory(command_.input, ignored)) file_.open(command_.input);
    if (!file_.is_open()) return nullptr;
    fromFile_ = NumberInput(&file_);
    return &fromFile_;
  }

 private:
  const Command& command_;
  NumberInput standard_;
  NumberInput none_{nullptr};
  std::ifstream file_;
  NumberInput fromFile_{nullptr};
};

int RunProgram(const Command& command, const std::string& file, InputOfRuns& inputs,
               std::ostream& out, std::ostream& err, Program& program) {
  NumberInput* numbers = inputs.Next();
  if (numbers == nullptr) return Unreadable(err, command.input);
  RunLimits limits{command.maxSteps, command.trace};
  StreamOutput output(out);
  RunResult result = RunMachine(program.machine, *numbers, output, limits);
  out.flush();
  if (!out) return kExitWriteError;  // told once, by RunBatch
  if (result.end != RunEnd::Stopped) PrintRunEnd(err, file, program, result, limits);
  return ExitCodeOf(result.end);
}

int ProcessFile(const Command& command, platform::HostFiles& files, const std::string& file,
                InputOfRuns& inputs, std::ostream& out, std::ostream& err, Program& program) {
  int code = ReadProgramFile(files, file, err, program);
  if (code == kExitDone) code = TranslateProgram(file, err, program);
  if (code != kExitDone) return code;
  if (command.action == Action::Translate) return PrintTranslation(out, program);
  return RunProgram(command, file, inputs, out, err, program);
}

// Several files are done one after another in this process; the exit code
// is the highest of theirs.
int RunAction(const std::vector<std::string>& args, platform::HostFiles& files, std::istream& in,
              std::ostream& out, std::ostream& err, bool outIsTerminal) {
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
    return grade::RunGrade(command.grade, files, out, err,
                           grade::ColourWanted(outIsTerminal, std::getenv("NO_COLOR")));
  }
  if (!KnownLanguages(command)) {
    return UsageError(err, command.action == Action::Translate
                               ? "translate ждет файл .avt или .pas"_cp
                               : "run ждет файл .jmk, .avt или .pas"_cp);
  }
  InputOfRuns inputs(command, in);
  int worst = kExitDone;
  for (const std::string& file : command.files) {
    if (command.files.size() > 1) out << "==> " << VisibleText(file) << " <==\n";
    auto program =
        std::make_unique<Program>();  // 64 lines of text twice, tables: not for the stack
    worst = std::max(worst, ProcessFile(command, files, file, inputs, out, err, *program));
    if (!out) break;  // the first failed write ends the command
  }
  return worst;
}

}  // namespace

// Whatever the action ended with, output that could not be written is
// reported, so that a script never takes a lost result for a good one.
int RunBatch(const std::vector<std::string>& args, platform::HostFiles& files, std::istream& in,
             std::ostream& out, std::ostream& err, bool outIsTerminal) {
  int code = RunAction(args, files, in, out, err, outIsTerminal);
  out.flush();
  if (out) return code;
  err << "rudoro-batch: " << Utf8("ошибка записи в стандартный вывод"_cp) << '\n';
  return kExitWriteError;
}

}  // namespace batch
