// SPDX-License-Identifier: MIT
#include "grade/command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>

#include "batch/exit_codes.h"
#include "batch/usage_error.h"
#include "batch/visible_text.h"
#include "grade/paths.h"
#include "grade/pool.h"
#include "grade/reference.h"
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
  constexpr std::pair<std::string_view, GradeFormat> kFormats[] = {{"table", GradeFormat::Table},
                                                                   {"csv", GradeFormat::Csv},
                                                                   {"json", GradeFormat::Json},
                                                                   {"xlsx", GradeFormat::Xlsx}};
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
    command.output = value;
    return true;
  }
  error = name == "--jobs" ? "--jobs ждет целое число от 1 до 1024, а не "_cp
          : name == "--format" ? "--format ждет table, csv, json или xlsx, а не "_cp
                               : "--output ждет имя файла, а не "_cp;
  error += DisplayName(value);
  return false;
}

// Reads the option at args[i] (advancing i past a separate value).
bool ParseOption(const std::vector<std::string>& args, size_t& i, GradeCommand& command,
                 std::string& error) {
  std::string_view arg = args[i];
  size_t equals = arg.find('=');
  std::string_view name = arg.substr(0, equals);
  bool* flag = name == "--details"     ? &command.details
               : name == "--summary"   ? &command.summary
               : name == "--recursive" ? &command.recursive
                                       : nullptr;
  if (flag != nullptr && equals == std::string_view::npos) {
    *flag = true;
    return true;
  }
  if (flag != nullptr || (name != "--jobs" && name != "--format" && name != "--output")) {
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

// The writer of the format: into `out`, or for a workbook into `path`.
std::unique_ptr<ReportWriter> WriterOf(GradeFormat format, std::ostream& out,
                                       const std::string& path) {
  switch (format) {
    case GradeFormat::Table:
      return TableWriter(out);
    case GradeFormat::Csv:
      return CsvWriter(out);
    case GradeFormat::Xlsx:
      return XlsxWriter(path);
    case GradeFormat::Json:
      break;
  }
  return JsonWriter(out);
}

// The report written row by row as the files are graded, into `out` (a
// workbook into `path`); the exit code.
int GradeAndReport(const GradeCommand& command, const GradeTask& task,
                   const std::vector<ProgramPath>& files, platform::HostFiles& hostFiles,
                   std::ostream& out, std::ostream& err, bool colour, const std::string& path) {
  std::unique_ptr<ReportWriter> writer = WriterOf(command.format, out, path);
  writer->Head({task, command.task, files, command.details, colour, command.summary});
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
  if (!out || !writer->Written()) return batch::kExitWriteError;
  return tally.passedAll < tally.files ? batch::kExitSomeFailed : batch::kExitDone;
}

// A new empty file beside `path` for the report to grow in, with the mode
// the report would have (that of the file it replaces, else what the umask
// allows); "" when none can be made.
std::string PartialBeside(const std::string& path) {
  std::string name = path + ".XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return "";
  struct stat old {};
  mode_t mode = 0;
  if (stat(path.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  fchmod(fd, mode);
  close(fd);
  return name;
}

// With --output: the report into its file, whole or not at all. It grows
// beside the file and is renamed into place once whole; a file that is no
// regular file (a device, a pipe) cannot be replaced and is written as it is.
int GradeIntoFile(const GradeCommand& command, const GradeTask& task,
                  const std::vector<ProgramPath>& files, platform::HostFiles& hostFiles,
                  std::ostream& err) {
  std::error_code ignored;
  const auto status = std::filesystem::status(command.output, ignored);
  const bool inPlace = std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
  const std::string partial = inPlace ? command.output : PartialBeside(command.output);
  int code = batch::kExitWriteError;
  if (!partial.empty()) {
    std::ofstream file;
    if (command.format != GradeFormat::Xlsx) file.open(partial, std::ios::binary | std::ios::trunc);
    if (command.format == GradeFormat::Xlsx || file.is_open()) {
      code = GradeAndReport(command, task, files, hostFiles, file, err, false, partial);
    }
    if (file.is_open()) file.close();
    if (file.fail() && code != batch::kExitSystemFault) code = batch::kExitWriteError;
  }
  const bool whole = code == batch::kExitDone || code == batch::kExitSomeFailed;
  if (whole && (inPlace || std::rename(partial.c_str(), command.output.c_str()) == 0)) return code;
  if (!inPlace && !partial.empty()) std::remove(partial.c_str());
  if (code == batch::kExitSystemFault) return code;
  err << batch::VisibleText(command.output) << ": " << Utf8("отчет не записан"_cp) << '\n';
  return batch::kExitWriteError;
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
  } else if (command.format == GradeFormat::Xlsx && command.output.empty()) {
    error = "--format xlsx пишет книгу только в файл: нужна --output ФАЙЛ"_cp;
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
  std::string referenceMistake;
  code = TakeExpectationsFromReference(hostFiles, command.task, task, referenceMistake);
  if (code != batch::kExitDone) {
    err << referenceMistake << '\n';
    return code;
  }
  std::vector<ProgramPath> files;
  PathsResult paths = CollectProgramFiles(command.paths, task, command.recursive, files);
  if (!paths.ok && paths.unreadable) {
    err << Utf8(paths.error) << '\n';
    return batch::kExitUnreadable;
  }
  if (!paths.ok) return batch::UsageError(err, paths.error);
  if (!command.output.empty()) return GradeIntoFile(command, task, files, hostFiles, err);
  return GradeAndReport(command, task, files, hostFiles, out, err, colour, "");
}

}  // namespace grade
