// SPDX-License-Identifier: MIT
// Cases weighed by their points, and the class summary in every report.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "batch/exit_codes.h"
#include "batch_rig.h"

namespace batch_test {
namespace {

using namespace batch;

// Worth 1, 3 and 0 points; "double" passes with a program that doubles.
const char kTask[] = R"([[case]]
name = "echo"
input = [0]
output = [0]
[[case]]
name = "double"
input = [2]
output = [4]
points = 3
[[case]]
input = [5]
output = [10]
points = 0
)";

class Scoring : public BatchTest {
 protected:
  void SetUp() override {
    BatchTest::SetUp();
    tree_.File("task.toml", kTask);
    WriteProgram("class/a.avt", {"INPUT A", "ADD A,A,A", "OUTPUT A", "STOP"});
    WriteProgram("class/b.avt", {"INPUT A", "OUTPUT A", "STOP"});
    WriteProgram("class/c.avt", {"INPUT A", "STOP"});
  }
};

// The mean is (4 + 1 + 0) / 3, shown as 1,67 with a decimal comma. A case worth 0 points still
// counts among the cases passed, so a.avt has 3/3, and the case without a name is called by its
// number, "случай 3".
TEST_F(Scoring, TableWeighsTheCasesAndSumsUpTheClass) {
  BatchResult result = Batch({"grade", "task.toml", "class"});
  EXPECT_EQ(result.out,
            Lines({"файл         язык     пройдено  баллы  первый непройденный случай",
                   "class/a.avt  Автокод  3/3       4/4",
                   "class/b.avt  Автокод  1/3       1/4    "
                   "double: ввод 2; ждали 4; получили 2",
                   "class/c.avt  Автокод  0/3       0/4    echo: ввод 0; ждали 0; получили ничего",
                   "Файлов, прошедших все случаи: 1 из 3", "Средний балл: 1,67 из 4",
                   "случай «echo»: прошли 2 из 3", "случай «double»: прошли 1 из 3",
                   "случай 3: прошли 1 из 3"}));
}

TEST_F(Scoring, CsvHasScoresPerFileOrARowPerCase) {
  BatchResult files = Batch({"grade", "task.toml", "class/a.avt", "--format", "csv"});
  // The header is cut off at the first line end. A file that passes leaves the six columns about a
  // failure empty.
  EXPECT_EQ(files.out.substr(files.out.find('\n') + 1), "class/a.avt,Автокод,3,3,4,4,,,,,,\r\n");
  // With --summary the rows are the task's cases instead of the pupils: points, files that passed,
  // files graded. The exit code still tells that some pupil failed.
  BatchResult summary = Batch({"grade", "task.toml", "class", "--format", "csv", "--summary"});
  EXPECT_EQ(summary.out,
            "случай,баллы,прошли,файлов\r\necho,1,2,3\r\ndouble,3,1,3\r\nслучай 3,0,1,3\r\n");
  EXPECT_EQ(summary.code, kExitSomeFailed);
}

TEST_F(Scoring, JsonHasScoresPointsAndTheSummary) {
  BatchResult result = Batch({"grade", "task.toml", "class", "--format", "json"});
  nlohmann::json report = nlohmann::json::parse(result.out);
  // Files are listed in path order, so index 1 is b.avt, and its case 1 is "double", worth 3
  // points.
  EXPECT_EQ(report["files"][1]["score"], 1);
  EXPECT_EQ(report["files"][1]["max_score"], 4);
  EXPECT_EQ(report["files"][1]["cases"][1]["points"], 3);
  // Parsed values are compared, so neither spacing nor the order of keys matters. The mean is a
  // number rounded to two places, and the unnamed case keeps an empty name here where the table
  // and the CSV write "случай 3".
  EXPECT_EQ(report["summary"], nlohmann::json::parse(R"({
    "files": 3, "passed_all": 1, "mean_score": 1.67, "max_score": 4, "cases": [
      {"case": 1, "name": "echo", "points": 1, "passed": 2},
      {"case": 2, "name": "double", "points": 3, "passed": 1},
      {"case": 3, "name": "", "points": 0, "passed": 1}]})"));
}

}  // namespace
}  // namespace batch_test
