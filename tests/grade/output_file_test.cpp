// SPDX-License-Identifier: MIT
// --output FILE: the report of any format whole in its file, or nothing
// changed at all.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "batch/exit_codes.h"
#include "batch_rig.h"

namespace batch_test {
namespace {

using namespace batch;

// A class of 201 programs is graded with --output, and the file must either hold exactly what
// standard output would have shown or stay as it was. The fixture writes the class; Content()
// reads a report back and Names() lists its folder, so that a leftover temporary file shows up as
// well as a damaged report. The failing runs start from an old report and check after each failure
// that it is unchanged and alone in its folder.
class GradeOutput : public BatchTest {
 protected:
  void SetUp() override {
    BatchTest::SetUp();
    tree_.File("task.toml", "[[case]]\ninput = [7]\noutput = [7]\n");
    // The number makes the report large. A CSV row here takes over 40 bytes, so 200 of them come
    // to more than 8000, well past the 1 KB at which the file size limit stops the write.
    for (int k = 0; k < 200; ++k) {
      WriteProgram("class/p" + std::to_string(k) + ".avt", {"INPUT A", "OUTPUT A", "STOP"});
    }
    // One failing pupil makes the exit code kExitSomeFailed, which shows that writing to a file
    // does not hide the result of the grading.
    WriteProgram("class/wrong.avt", {"INPUT A", "STOP"});
  }

  std::string Content(const std::string& name) {
    // Binary mode keeps the CR LF of the CSV as written. A file that cannot be opened reads as an
    // empty string.
    std::ifstream file(tree_.Path(name), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // The names in the folder, hidden ones too.
  std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(tree_.Path(folder))) {
      names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives names in no set order, so they are sorted before being compared
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(GradeOutput, EveryFormatIntoItsFile) {
  tree_.Dir("out");
  for (const char* format : {"table", "csv", "json"}) {
    BatchResult shown = Batch({"grade", "task.toml", "class", "--format", format});
    std::string file = std::string("out/report.") + format;
    BatchResult written =
        Batch({"grade", "task.toml", "class", "--format", format, "--output", file});
    EXPECT_EQ(written.code, kExitSomeFailed) << format;
    EXPECT_EQ(written.out, "") << format;
    EXPECT_EQ(written.err, "") << format;
    EXPECT_EQ(Content(file), shown.out) << format;
  }
  EXPECT_EQ(Names("out"), (std::vector<std::string>{"report.csv", "report.json", "report.table"}));
}

TEST_F(GradeOutput, NothingHalfWritten) {
  tree_.File("out/report.csv", "the old report\n");
  struct Case {
    const char* name;
    std::string shell;  // the grade command's redirections and limits
    const char* file;
  };
  // exec puts the program in the subshell's place, so the status echoed afterwards is the
  // program's own.
  const std::string kGrade = "exec \"$B\" grade task.toml class --format csv --output ";
  const Case cases[] = {
      // A file that may grow only to 1 KB: the write fails half-way.
      {"FileSizeLimit", "trap '' XFSZ; ulimit -f 1; " + kGrade + "out/report.csv",
       "out/report.csv"},
      {"FullDevice", kGrade + "/dev/full", "/dev/full"},
      {"NoSuchFolder", kGrade + "missing/report.csv", "missing/report.csv"},
  };
  for (const Case& c : cases) {
    // The parentheses keep the limit and the trap inside a subshell, and the outer shell can still
    // print the status.
    ShellRun run = Shell("(" + c.shell + ") 2>&1; echo \"exit $?\"");
    EXPECT_EQ(run.out,
              std::string("rudoro-batch: ") + c.file + ": файл отчета не записывается\nexit 74\n")
        << c.name;
    EXPECT_EQ(Content("out/report.csv"), "the old report\n") << c.name;
    EXPECT_EQ(Names("out"), std::vector<std::string>{"report.csv"}) << c.name;
  }
  EXPECT_FALSE(std::filesystem::exists(tree_.Path("missing")));
}

TEST_F(GradeOutput, ReadOnlyFolder) {
  // Root is not held back by the folder's mode, so the write would succeed and the test would
  // prove nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into every folder";
  tree_.File("out/report.csv", "the old report\n");
  // Without write permission on the folder no entry in it can be made, renamed or removed. The
  // mode of the old report itself is not touched.
  ASSERT_EQ(chmod(tree_.Path("out").c_str(), 0555), 0);
  BatchResult result =
      Batch({"grade", "task.toml", "class", "--format", "csv", "--output", "out/report.csv"});
  EXPECT_EQ(result.err, "rudoro-batch: out/report.csv: файл отчета не записывается\n");
  EXPECT_EQ(result.code, kExitWriteError);
  EXPECT_EQ(Content("out/report.csv"), "the old report\n");
  EXPECT_EQ(Names("out"), std::vector<std::string>{"report.csv"});
  // The checks above are EXPECTs, which let the test go on after a failure, so the folder gets its
  // write permission back and its contents can be deleted.
  ASSERT_EQ(chmod(tree_.Path("out").c_str(), 0755), 0);
}

}  // namespace
}  // namespace batch_test
