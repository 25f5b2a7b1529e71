// SPDX-License-Identifier: MIT
// The real rudoro-batch grading a class under the limits of the system and
// on a disk whose folders cannot all be read: never a wrong grade, never an
// abort without a report.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "batch/exit_codes.h"
#include "batch_rig.h"

namespace batch_test {
namespace {

using namespace batch;

const char kEchoTask[] = "[[case]]\ninput = [7]\noutput = [7]\n";

class GradeOnDisk : public BatchTest {
 protected:
  // A class of `count` pupils who all pass.
  void WriteClass(int count) {
    tree_.File("task.toml", kEchoTask);
    for (int k = 0; k < count; ++k) {
      WriteProgram("class/p" + std::to_string(k) + ".avt", {"INPUT A", "OUTPUT A", "STOP"});
    }
  }
};

TEST_F(GradeOnDisk, FoldersThatCannotBeRead) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  WriteClass(1);
  WriteProgram("class/sub/q.avt", {"INPUT A", "OUTPUT A", "STOP"});
  ASSERT_EQ(chmod(tree_.Path("class/sub").c_str(), 0), 0);
  BatchResult sub = Batch({"grade", "task.toml", "class", "--recursive", "--format", "csv"});
  EXPECT_EQ(sub.out.substr(sub.out.find('\n') + 1),
            "class/p0.avt,Автокод,1,1,1,1,,,,,,\r\n"
            "class/sub,,0,1,0,1,,не пройден,,,папка не читается,\r\n");
  EXPECT_EQ(sub.err, "class/sub: папка не читается\n");
  EXPECT_EQ(sub.code, kExitSomeFailed);
  ASSERT_EQ(chmod(tree_.Path("class/sub").c_str(), 0755), 0);
  ASSERT_EQ(chmod(tree_.Path("class").c_str(), 0), 0);
  BatchResult whole = Batch({"grade", "task.toml", "class"});
  EXPECT_EQ(whole.out, "");
  EXPECT_EQ(whole.err, "class: папка не читается\n");
  EXPECT_EQ(whole.code, kExitUnreadable);
  ASSERT_EQ(chmod(tree_.Path("class").c_str(), 0755), 0);
}

// The sanitizers need address space and file descriptors of their own (their
// checks of a pointer open a pipe), so these run in the ordinary build only.
#if !defined(__SANITIZE_ADDRESS__)
// With few file descriptors, as many workers as cores open files at once:
// every pupil is graded right, or the run ends telling why. (The limit is set
// in a subshell that only starts the program: the shell's own redirections
// need descriptors above it.)
TEST_F(GradeOnDisk, FewFileDescriptorsNeverGiveAWrongGrade) {
  WriteClass(64);
  for (const char* limit : {"5", "6", "8"}) {
    // Descriptors the test itself was handed (a build's job server) are
    // closed first, so that the limit leaves the program what it says.
    ShellRun run =
        Shell(std::string("(exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; ulimit -n ") + limit +
              "; exec \"$B\" grade task.toml class --format csv) 2>&1; echo \"exit $?\"");
    EXPECT_EQ(run.out.find("не читается"), std::string::npos) << run.out;
    bool graded = run.out.ends_with("exit 0\n");
    bool told = run.out.ends_with(": нет свободных дескрипторов файлов\nexit 71\n");
    EXPECT_TRUE(graded || told) << limit << ": " << run.out;
  }
}

// Under a small address space: the default workers, and a program that
// prints for ever under limits that would let it print a billion numbers.
TEST_F(GradeOnDisk, SmallAddressSpaceGradesOrTellsWhy) {
  WriteClass(64);
  WriteProgram("class/forever.avt", {"L1: OUTPUT <7>", "GO L1"});
  tree_.File("huge.toml",
             "max_steps = 30000000\nmax_outputs = 1000000000\n[[case]]\noutput = [7]\n");
  for (const char* task : {"task.toml", "huge.toml"}) {
    ShellRun run = Shell(std::string("(ulimit -v 300000; exec \"$B\" grade ") + task +
                         " class --format csv) 2>&1; echo \"exit $?\"");
    bool graded = run.out.ends_with("exit 1\n");
    bool told = run.out.ends_with("не хватает памяти, проверка прервана\nexit 71\n");
    EXPECT_TRUE(graded || told) << task << ": " << run.out;
  }
  ShellRun forever = Shell("(ulimit -v 300000; exec \"$B\" grade huge.toml class/forever.avt)");
  EXPECT_NE(
      forever.out.find("forever.avt  Автокод  0/1       0/1    случай 1: ввод ничего; ждали 7; "
                       "получили 7 7 7 7 7 7 7 7 7 7 ..., предел 30000000 шагов исчерпан"),
      std::string::npos)
      << forever.out;
}
#endif

}  // namespace
}  // namespace batch_test
