// SPDX-License-Identifier: MIT
#include "grade/command.h"

#include <new>
#include <thread>

#include "batch/exit_codes.h"
#include "batch/usage_error.h"
#include "batch/visible_text.h"
#include "grade/paths.h"
#include "grade/pool.h"
#include "grade/reference.h"
#include "grade/report_file.h"
#include "grade/reports.h"
#include "platform/cp866.h"
#include "platform/host_files.h"

namespace grade {
namespace {

using platform::Utf8;
using platform::literals::operator""_cp;

constexpr size_t kMaxTaskBytes = 1 << 20;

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

// The writer of the format: into `out`, or for a workbook into the file at
// `path`.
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

int OutOfMemory(std::ostream& err) {
  err << "rudoro-batch: " << Utf8("не хватает памяти, проверка прервана"_cp) << '\n';
  return batch::kExitSystemFault;
}

int ReportNotWritten(std::ostream& err, const std::string& path) {
  err << "rudoro-batch: " << batch::VisibleText(path) << ": "
      << Utf8("файл отчета не записывается"_cp) << '\n';
  return batch::kExitWriteError;
}

// The report written row by row as the files are graded, into `out` (a
// workbook into the file at `path`); the exit code.
int GradeAndReport(const GradeCommand& command, const GradeTask& task,
                   const std::vector<ProgramPath>& files, platform::HostFiles& hostFiles,
                   std::ostream& out, std::ostream& err, bool colour, const std::string& path) {
  std::unique_ptr<ReportWriter> writer = WriterOf(command.format, out, path);
  writer->Head({task, command.task, files, command.details, colour, command.summary});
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
  if (end.outOfMemory) return OutOfMemory(err);
  writer->End(tally);
  out.flush();
  if (!writer->Written()) return batch::kExitWriteError;
  return tally.passedAll < tally.files ? batch::kExitSomeFailed : batch::kExitDone;
}

// The report into its file whole, or into none.
int GradeIntoFile(const GradeCommand& command, const GradeTask& task,
                  const std::vector<ProgramPath>& files, platform::HostFiles& hostFiles,
                  std::ostream& err) {
  ReportFile report;
  if (!report.Open(command.output)) return ReportNotWritten(err, command.output);
  int code = GradeAndReport(command, task, files, hostFiles, report.Stream(), err, false,
                            report.WritePath());
  if (code == batch::kExitWriteError) return ReportNotWritten(err, command.output);
  if (code != batch::kExitDone && code != batch::kExitSomeFailed) return code;
  return report.Commit() ? code : ReportNotWritten(err, command.output);
}

int ReadAndGrade(const GradeCommand& command, platform::HostFiles& hostFiles, std::ostream& out,
                 std::ostream& err, bool colour) {
  GradeTask task;
  int code = ReadTask(command.task, hostFiles, err, task);
  if (code != batch::kExitDone) return code;
  std::string referenceMistake;
  code = TakeExpectationsFromReference(hostFiles, command.task, task, referenceMistake);
  if (code != batch::kExitDone) {
    err << referenceMistake << '\n';
    return code;
  }
  std::vector<ProgramPath> files;
  code = CollectFiles(command, task, hostFiles, err, files);
  if (code != batch::kExitDone) return code;
  if (!command.output.empty()) return GradeIntoFile(command, task, files, hostFiles, err);
  return GradeAndReport(command, task, files, hostFiles, out, err, colour, "");
}

}  // namespace

bool ColourWanted(bool outIsTerminal, const char* noColor) {
  return outIsTerminal && (noColor == nullptr || noColor[0] == '\0');
}

// Want of memory anywhere ends the command with its message; the workers
// have met it on their own and ended by then.
int RunGrade(const GradeCommand& command, platform::HostFiles& hostFiles, std::ostream& out,
             std::ostream& err, bool colour) {
  try {
    return ReadAndGrade(command, hostFiles, out, err, colour);
  } catch (const std::bad_alloc&) {
    return OutOfMemory(err);
  }
}

}  // namespace grade
