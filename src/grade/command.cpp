// SPDX-License-Identifier: MIT
#include "grade/command.h"

#include <charconv>
#include <string_view>
#include <thread>
#include <utility>

#include "batch/exit_codes.h"
#include "batch/usage_error.h"
#include "batch/visible_text.h"
#include "grade/paths.h"
#include "grade/pool.h"
#include "grade/report_file.h"
#include "grade/reports.h"
#include "platform/cp866.h"
#include "platform/host_files.h"

namespace grade {
namespace {

using platform::DisplayName;
using platform::Utf8;
using platform::literals::operator""_cp;

constexpr size_t kMaxTaskBytes = 1 << 20;
constexpr unsigned kMaxJobs = 1024;

bool ParseJobs(std::string_view text, unsigned& jobs) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  return status == std::errc() && end == text.data() + text.size() && jobs >= 1 && jobs <= kMaxJobs;
}

bool ParseFormat(std::string_view text, GradeFormat& format) {
  constexpr std::pair<std::string_view, GradeFormat> kFormats[] = {
      {"table", GradeFormat::Table}, {"csv", GradeFormat::Csv}, {"json", GradeFormat::Json}};
  for (const auto& [name, value] : kFormats) {
    if (text == name) {
      format = value;
      return true;
    }
  }
  return false;
}

bool ParseValue(std::string_view name, std::string_view value, GradeCommand& command,
                std::string& error) {
  if (name == "--jobs" && ParseJobs(value, command.jobs)) return true;
  if (name == "--format" && ParseFormat(value, command.format)) return true;
  if (name == "--output" && !value.empty()) {
    command.output = std::string(value);
    return true;
  }
  if (name == "--output") {
    error = "пустое имя файла в --output"_cp;
    return false;
  }
  error = name == "--jobs" ? "--jobs ждет целое число от 1 до 1024, а не "_cp
                           : "--format ждет table, csv или json, а не "_cp;
  error += DisplayName(value);
  return false;
}

// Reads the option at args[i] (advancing i past a separate value).
bool ParseOption(const std::vector<std::string>& args, size_t& i, GradeCommand& command,
                 std::string& error) {
  std::string_view arg = args[i];
  size_t equals = arg.find('=');
  std::string_view name = arg.substr(0, equals);
  bool flag = name == "--details" || name == "--recursive";
  if (flag && equals == std::string_view::npos) {
    (name == "--details" ? command.details : command.recursive) = true;
    return true;
  }
  if (flag || (name != "--jobs" && name != "--format" && name != "--output")) {
    error = flag ? "опция "_cp + DisplayName(name) + " без значения"_cp
                 : "неизвестная опция "_cp + DisplayName(name) + " команды grade"_cp;
    return false;
  }
  if (equals == std::string_view::npos && i + 1 == args.size()) {
    error = "нет значения опции "_cp + DisplayName(name);
    return false;
  }
  std::string_view value = equals != std::string_view::npos ? arg.substr(equals + 1) : args[++i];
  return ParseValue(name, value, command, error);
}

// "rudoro-batch: class/a.pas: нет свободных дескрипторов файлов", and the
// exit code of the system's fault.
int SystemFault(std::ostream& err, const std::string& path, platform::ReadFailure failure) {
  err << "rudoro-batch: " << batch::VisibleText(path) << ": " << Utf8(batch::WantText(failure))
      << '\n';
  return batch::kExitSystemFault;
}

// The task, or the exit code of why there is none. One byte more than the
// limit is read, to tell a task that is too long.
int ReadTask(const std::string& path, platform::HostFiles& files, std::ostream& err,
             GradeTask& task) {
  std::string text;
  platform::ReadFailure failure = files.TryReadBytes(path, kMaxTaskBytes + 1, text);
  if (batch::WantsResources(failure)) return SystemFault(err, path, failure);
  if (failure != platform::ReadFailure::None) {
    err << batch::VisibleText(path) << ": " << Utf8("файл задания не читается"_cp) << '\n';
    return batch::kExitUnreadable;
  }
  TaskMistake mistake;
  bool tooLong = text.size() > kMaxTaskBytes;
  if (tooLong) mistake.message = "файл задания длиннее 1 МБ"_cp;
  if (!tooLong && ParseTask(text, task, mistake)) return batch::kExitDone;
  err << batch::VisibleText(path);
  if (mistake.line > 0) err << ':' << mistake.line << ':' << mistake.column;
  err << ": " << Utf8(mistake.message) << '\n';
  return batch::kExitUsage;
}

// The files to grade, or the exit code of why there are none; each folder
// that cannot be listed is told on `err` as well as in its row.
int CollectFiles(const GradeCommand& command, const GradeTask& task, platform::HostFiles& files,
                 std::ostream& err, std::vector<ProgramPath>& found) {
  PathsResult paths = CollectProgramFiles(command.paths, task, command.recursive, files, found);
  switch (paths.end) {
    case PathsEnd::Done:
      break;
    case PathsEnd::Usage:
      return batch::UsageError(err, paths.error);
    case PathsEnd::ClassUnreadable:
      err << Utf8(paths.error) << '\n';
      return batch::kExitUnreadable;
    case PathsEnd::SystemFault:
      err << "rudoro-batch: " << Utf8(paths.error) << '\n';
      return batch::kExitSystemFault;
  }
  for (const ProgramPath& path : found) {
    if (path.problem == FileProblem::FolderUnreadable) {
      err << batch::VisibleText(path.path) << ": " << Utf8("папка не читается"_cp) << '\n';
    }
  }
  return batch::kExitDone;
}

unsigned JobsOf(const GradeCommand& command) {
  if (command.jobs > 0) return command.jobs;
  return std::max(1u, std::thread::hardware_concurrency());
}

std::unique_ptr<ReportWriter> WriterOf(GradeFormat format, std::ostream& out) {
  switch (format) {
    case GradeFormat::Table:
      return TableWriter(out);
    case GradeFormat::Csv:
      return CsvWriter(out);
    case GradeFormat::Json:
      break;
  }
  return JsonWriter(out);
}

int ReportNotWritten(std::ostream& err, const std::string& path) {
  err << "rudoro-batch: " << batch::VisibleText(path) << ": "
      << Utf8("файл отчета не записывается"_cp) << '\n';
  return batch::kExitWriteError;
}

// The report written row by row as the files are graded; the exit code.
int GradeAndReport(const GradeCommand& command, const GradeTask& task,
                   const std::vector<ProgramPath>& files, platform::HostFiles& hostFiles,
                   std::ostream& out, std::ostream& err, bool colour) {
  std::unique_ptr<ReportWriter> writer = WriterOf(command.format, out);
  writer->Head({task, command.task, files, command.details, colour});
  ClassTally tally;
  bool faulted = false;
  std::string faultPath;
  platform::ReadFailure faultCause = platform::ReadFailure::None;
  auto row = [&](const FileResult& file) {
    if (file.problem == FileProblem::SystemFault) {  // no grade for want of resources
      faultPath = file.path;
      faultCause = file.readFailure;
      faulted = true;
      return false;
    }
    writer->Row(file);
    tally.Add(file);
    return static_cast<bool>(out);  // the first failed write ends the grading
  };
  PoolEnd end = GradeFiles(task, files, hostFiles, JobsOf(command), row);
  if (faulted) return SystemFault(err, faultPath, faultCause);
  if (end.stopped) return batch::kExitWriteError;
  if (end.outOfMemory) {
    err << "rudoro-batch: " << Utf8("не хватает памяти, проверка прервана"_cp) << '\n';
    return batch::kExitSystemFault;
  }
  writer->End(tally);
  out.flush();
  return tally.passedAll < tally.files ? batch::kExitSomeFailed : batch::kExitDone;
}

// The report into its file whole, or into none.
int GradeIntoFile(const GradeCommand& command, const GradeTask& task,
                  const std::vector<ProgramPath>& files, platform::HostFiles& hostFiles,
                  std::ostream& err) {
  ReportFile report;
  if (!report.Open(command.output)) return ReportNotWritten(err, command.output);
  int code = GradeAndReport(command, task, files, hostFiles, report.Stream(), err, false);
  if (code == batch::kExitWriteError) return ReportNotWritten(err, command.output);
  if (code != batch::kExitDone && code != batch::kExitSomeFailed) return code;
  return report.Commit() ? code : ReportNotWritten(err, command.output);
}

}  // namespace

bool ParseGradeCommand(const std::vector<std::string>& args, GradeCommand& command,
                       std::string& error) {
  command = GradeCommand{};
  bool optionsEnded = false;
  bool taskGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
      if (!ParseOption(args, i, command, error)) return false;
    } else if (!taskGiven) {
      command.task = arg;
      taskGiven = true;
    } else {
      command.paths.push_back(arg);
    }
  }
  if (!taskGiven) {
    error = "grade ждет файл задания и файлы или папки программ"_cp;
  } else if (command.paths.empty()) {
    error = "grade: не указаны файлы или папки программ"_cp;
  }
  return error.empty();
}

bool ColourWanted(bool outIsTerminal, const char* noColor) {
  return outIsTerminal && (noColor == nullptr || noColor[0] == '\0');
}

int RunGrade(const std::vector<std::string>& args, platform::HostFiles& hostFiles,
             std::ostream& out, std::ostream& err, bool colour) {
  GradeCommand command;
  std::string error;
  if (!ParseGradeCommand(args, command, error)) return batch::UsageError(err, error);
  GradeTask task;
  int code = ReadTask(command.task, hostFiles, err, task);
  if (code != batch::kExitDone) return code;
  std::vector<ProgramPath> files;
  code = CollectFiles(command, task, hostFiles, err, files);
  if (code != batch::kExitDone) return code;
  if (!command.output.empty()) return GradeIntoFile(command, task, files, hostFiles, err);
  return GradeAndReport(command, task, files, hostFiles, out, err, colour);
}

}  // namespace grade
