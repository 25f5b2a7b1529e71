// SPDX-License-Identifier: MIT
#include "grade/command.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <thread>
#include <utility>

#include "batch/exit_codes.h"
#include "batch/usage_error.h"
#include "batch/visible_text.h"
#include "grade/paths.h"
#include "grade/pool.h"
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
  if (flag || (name != "--jobs" && name != "--format")) {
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

// The task file's text; false when it cannot be read or is too long.
bool ReadTaskText(const std::string& path, std::string& text, bool& tooLong) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return false;  // no wait on a pipe
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return false;
  text.resize(kMaxTaskBytes + 1);
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(file.gcount()));
  tooLong = text.size() > kMaxTaskBytes;
  return !file.bad();
}

// The task, or the exit code of why there is none.
int ReadTask(const std::string& path, std::ostream& err, GradeTask& task) {
  std::string text;
  bool tooLong = false;
  if (!ReadTaskText(path, text, tooLong)) {
    err << batch::VisibleText(path) << ": " << Utf8("файл задания не читается"_cp) << '\n';
    return batch::kExitUnreadable;
  }
  TaskMistake mistake;
  if (tooLong) mistake.message = "файл задания длиннее 1 МБ"_cp;
  if (!tooLong && ParseTask(text, task, mistake)) return batch::kExitDone;
  err << batch::VisibleText(path);
  if (mistake.line > 0) err << ':' << mistake.line << ':' << mistake.column;
  err << ": " << Utf8(mistake.message) << '\n';
  return batch::kExitUsage;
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

// The report written row by row as the files are graded; the exit code.
int GradeAndReport(const GradeCommand& command, const GradeTask& task,
                   const std::vector<ProgramPath>& files, platform::HostFiles& hostFiles,
                   std::ostream& out, std::ostream& err, bool colour) {
  std::unique_ptr<ReportWriter> writer = WriterOf(command.format, out);
  writer->Head({task, command.task, files, command.details, colour});
  ClassTally tally;
  auto row = [&](const FileResult& file) {
    writer->Row(file);
    tally.Add(file);
    return static_cast<bool>(out);  // the first failed write ends the grading
  };
  PoolEnd end = GradeFiles(task, files, hostFiles, JobsOf(command), row);
  if (end.stopped) return batch::kExitWriteError;
  if (end.outOfMemory) {
    err << "rudoro-batch: " << Utf8("не хватает памяти, проверка прервана"_cp) << '\n';
    return batch::kExitSystemFault;
  }
  writer->End(tally);
  out.flush();
  return tally.passedAll < tally.files ? batch::kExitSomeFailed : batch::kExitDone;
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
  int code = ReadTask(command.task, err, task);
  if (code != batch::kExitDone) return code;
  std::vector<ProgramPath> files;
  PathsResult paths = CollectProgramFiles(command.paths, task, command.recursive, files);
  if (!paths.ok && paths.unreadable) {
    err << Utf8(paths.error) << '\n';
    return batch::kExitUnreadable;
  }
  if (!paths.ok) return batch::UsageError(err, paths.error);
  return GradeAndReport(command, task, files, hostFiles, out, err, colour);
}

}  // namespace grade
