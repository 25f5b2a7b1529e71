// SPDX-License-Identifier: MIT
// Whatever fails while a class is read, no pupil goes missing from the
// report and no pupil is graded wrongly: a folder or a file that cannot be
// read is a row of its own, and the system's want of resources ends the run
// with its own message and code. All on files in memory that fail on request.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "batch/exit_codes.h"
#include "batch_rig.h"
#include "memory_files.h"

namespace grade_test {
namespace {

using testing_rig::FileCall;
using testing_rig::FileFault;

// One small class held in memory is graded again and again, each time with at most one file
// operation set to fail, and the exit code, the CSV rows and the error text are compared with what
// that failure should give. Class() builds the files, Fail() plants the fault, RunBatch() works on
// them through string streams, and RowsOf() cuts the report into rows. A pupil's file or a
// subfolder that is denied or has vanished costs a row, a task or class folder that is denied ends
// the run as unreadable, and a lack of descriptors or memory ends it as a system fault. Each case
// runs with one worker and with four, and both must give the same result.
struct Fault {
  FileCall call;
  const char* path;
  FileFault fault;
};

// An empty fault means that nothing fails. The rows are compared as a whole list, so a missing,
// extra or misplaced row fails the case.
struct FaultCase {
  const char* name;
  std::vector<std::string> args;  // after "grade task.toml"
  std::optional<Fault> fault;
  int code;
  std::vector<std::string> rows;  // the CSV report's, in order
  std::string err;
};

// The class: b.avt passes, c.avt does not, sub/d.avt passes.
testing_rig::MemoryFiles Class() {
  testing_rig::MemoryFiles files("/work");
  files.File("task.toml", "[[case]]\ninput = [7]\noutput = [7]\n");
  files.File("class/b.avt", "INPUT A\r\nOUTPUT A\r\nSTOP\r\n");
  files.File("class/c.avt", "INPUT A\r\nSTOP\r\n");
  files.File("class/sub/d.avt", "INPUT A\r\nOUTPUT A\r\nSTOP\r\n");
  // The listing of a folder passes over this file, so it has no row when "class" is graded. Named
  // on the command line, it gets a row saying that it is no program file.
  files.File("class/notes.txt", "");
  return files;
}

// The report's rows as CSV, without the header and the CR LF.
std::vector<std::string> RowsOf(const std::string& csv) {
  std::vector<std::string> rows;
  std::istringstream lines(csv);
  std::string line;
  // Drops the header. For an empty report this read fails already, the loop below does not run,
  // and the result is an empty list, which is what the cases without rows expect.
  std::getline(lines, line);
  while (std::getline(lines, line)) rows.push_back(line.substr(0, line.size() - 1));
  return rows;
}

TEST(GradeFaults, NobodyGoesMissingAndNobodyIsGradedWrongly) {
  // After the path and language come cases passed, cases in the task, score and highest score. The
  // last six columns describe a failure and stay empty for a file that passes. In kC they tell
  // that case 1 had input 7, expected 7 and got nothing.
  const std::string kB = "class/b.avt,Автокод,1,1,1,1,,,,,,";
  const std::string kC = "class/c.avt,Автокод,0,1,0,1,случай 1,не пройден,7,7,ничего,";
  const std::string kD = "class/sub/d.avt,Автокод,1,1,1,1,,,,,,";
  const std::string kNoDescriptors = ": нет свободных дескрипторов файлов\n";
  // Rows come in path order, not in the order of the arguments: notes.txt is named before b.avt
  // but is reported after it. When the system runs short at c.avt, the finished row of b.avt is
  // still printed and c.avt gets none, since a row there would grade a pupil whose file was not
  // read. When it runs short at b.avt, the first in order, no row is left.
  const FaultCase cases[] = {
      {"AllRead", {"class", "--recursive"}, std::nullopt, batch::kExitSomeFailed, {kB, kC, kD}, ""},
      {"UnreadableSubfolder",
       {"class", "--recursive"},
       Fault{FileCall::ListDirectory, "class/sub", FileFault::PermissionDenied},
       batch::kExitSomeFailed,
       {kB, kC, "class/sub,,0,1,0,1,,не пройден,,,папка не читается,"},
       "class/sub: папка не читается\n"},
      {"SubfolderVanished",
       {"class", "--recursive"},
       Fault{FileCall::ListDirectory, "class/sub", FileFault::NotFound},
       batch::kExitSomeFailed,
       {kB, kC, "class/sub,,0,1,0,1,,не пройден,,,папка не читается,"},
       "class/sub: папка не читается\n"},
      {"UnreadableClass",
       {"class"},
       Fault{FileCall::ListDirectory, "class", FileFault::PermissionDenied},
       batch::kExitUnreadable,
       {},
       "class: папка не читается\n"},
      {"UnreadableTask",
       {"class"},
       Fault{FileCall::ReadLines, "task.toml", FileFault::PermissionDenied},
       batch::kExitUnreadable,
       {},
       "task.toml: файл задания не читается\n"},
      {"FileVanishedAfterTheListing",
       {"class"},
       Fault{FileCall::ReadLines, "class/b.avt", FileFault::NotFound},
       batch::kExitSomeFailed,
       {"class/b.avt,Автокод,0,1,0,1,,не пройден,,,файл не читается,", kC},
       ""},
      {"NotAProgramFileNamed",
       {"class/notes.txt", "class/b.avt"},
       std::nullopt,
       batch::kExitSomeFailed,
       {kB, "class/notes.txt,,0,1,0,1,,не пройден,,,не файл программы,"},
       ""},
      {"NoDescriptorsForAFile",
       {"class"},
       Fault{FileCall::ReadLines, "class/c.avt", FileFault::NoDescriptors},
       batch::kExitSystemFault,
       {kB},
       "rudoro-batch: class/c.avt" + kNoDescriptors},
      {"NoMemoryForAFile",
       {"class"},
       Fault{FileCall::ReadLines, "class/b.avt", FileFault::NoMemory},
       batch::kExitSystemFault,
       {},
       "rudoro-batch: class/b.avt: системе не хватает памяти\n"},
      {"NoDescriptorsForTheClass",
       {"class"},
       Fault{FileCall::ListDirectory, "class", FileFault::NoDescriptors},
       batch::kExitSystemFault,
       {},
       "rudoro-batch: class" + kNoDescriptors},
      {"NoDescriptorsForASubfolder",
       {"class", "--recursive"},
       Fault{FileCall::ListDirectory, "class/sub", FileFault::NoDescriptors},
       batch::kExitSystemFault,
       {},
       "rudoro-batch: class/sub" + kNoDescriptors},
      {"NoDescriptorsForTheTask",
       {"class"},
       Fault{FileCall::ReadLines, "task.toml", FileFault::NoDescriptors},
       batch::kExitSystemFault,
       {},
       "rudoro-batch: task.toml" + kNoDescriptors},
  };
  for (const FaultCase& c : cases) {
    // Four workers may finish in another order than they started, yet the rows and the error text
    // must be those of a single worker.
    for (const char* jobs : {"1", "4"}) {
      // A fresh set of files for each run keeps a planted fault from reaching the next one.
      testing_rig::MemoryFiles files = Class();
      if (c.fault) files.Fail(c.fault->call, c.fault->path, c.fault->fault);
      std::vector<std::string> args = {"grade", "task.toml", "--format", "csv", "--jobs", jobs};
      // The paths and --recursive follow the options, so these cases also rely on options being
      // accepted before the class is named.
      args.insert(args.end(), c.args.begin(), c.args.end());
      std::istringstream in;
      std::ostringstream out, err;
      EXPECT_EQ(batch::RunBatch(args, files, in, out, err), c.code) << c.name;
      // The number of workers is printed too, since a failure with "4" alone points to the order
      // of the work and not to the message.
      EXPECT_EQ(RowsOf(out.str()), c.rows) << c.name << " " << jobs;
      EXPECT_EQ(err.str(), c.err) << c.name;
    }
  }
}

}  // namespace
}  // namespace grade_test
