// SPDX-License-Identifier: MIT
// A class's programs graded against one task: the table, the CSV and the
// JSON they give, whatever the number of jobs.
#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "batch/exit_codes.h"
#include "batch_rig.h"
#include "grade/command.h"

namespace batch_test {
namespace {

using namespace batch;
using namespace grade;

const char kTask[] = R"(title = "Сумма двух чисел"
max_steps = 1000
[[case]]
name = "simple"
input = [2, 3]
output = [5]
[[case]]
input = [-7, -8]
output = [-15]
[[case]]
name = "overflow"
input = [2147483647, 1]
error = "Переполнение при сложении"
[[case]]
name = "big"
input = [1000, 2000]
output = [3000]
hidden = true
)";

const std::vector<std::string> kAddAvt = {"INPUT A", "INPUT B", "ADD A,B,C", "OUTPUT C", "STOP"};

class GradeClass : public BatchTest {
 protected:
  void SetUp() override {
    BatchTest::SetUp();
    tree_.File("task.toml", kTask);
    WriteProgram("class/anna.pas", {"program sum; var a, b, c: integer;",
                                    "begin read(a, b); c := a + b; write(c) end."});
    // Saved by an editor that writes a byte order mark.
    tree_.File("class/boris.avt",
               "\xEF\xBB\xBFINPUT A\r\nINPUT B\r\nADD A,B,C\r\nOUTPUT C\r\nSTOP\r\n");
    WriteProgram("class/vera.jmk", {JmkLine("00FC0014"), JmkLine("00FC0018"), JmkLine("0114181C"),
                                    JmkLine("001C00FC"), JmkLine("77000000")});
    // Code page 866, as the interactive program saves it: "{ сумма }".
    tree_.File("class/galina.pas",
               "var a, b, c: integer; { \xE1\xE3\xAC\xAC\xA0 }\r\n"
               "begin read(a); read(b); c := b + a; write(c) end.\r\n");
    WriteProgram("class/dima.avt", {"INPUT A", "INPUT B", "SUB A,B,C", "OUTPUT C", "STOP"});
    WriteProgram("class/egor.avt", {"INPUT A", "INPUT B", "L1: ADD A,B,C", "GO L1"});
    WriteProgram("class/fedya.avt",
                 {"INPUT A", "INPUT B", "INPUT C", "ADD A,B,C", "OUTPUT C", "STOP"});
    WriteProgram("class/zhenya.pas", {"var a: integer;", "begin read(a); write(a, b) end."});
    tree_.File("class/notes.txt", "not a program");
    WriteProgram("class/.draft.avt", kAddAvt);
  }
};

const char kTable[] = R"(Сумма двух чисел
файл              язык     пройдено  первый непройденный случай
class/anna.pas    Паскаль  4/4
class/boris.avt   Автокод  4/4
class/dima.avt    Автокод  0/4       simple: ввод 2 3; ждали 5; получили -1
class/egor.avt    Автокод  1/4       simple: ввод 2 3; ждали 5; получили шаги кончились
class/fedya.avt   Автокод  0/4       simple: ввод 2 3; ждали 5; получили ввод кончился
class/galina.pas  Паскаль  4/4
class/vera.jmk    ЯМК      4/4
class/zhenya.pas  Паскаль  0/4       не транслируется: 2:26: Неизвестный идентификатор
Файлов, прошедших все случаи: 4 из 8
)";

// The rows come in the order of the file names however many workers ran them.
TEST_F(GradeClass, TableInTheOrderOfTheFilesWhateverTheJobs) {
  for (std::vector<std::string> jobs :
       {std::vector<std::string>{}, {"--jobs", "1"}, {"--jobs=8"}}) {
    std::vector<std::string> args = {"grade", "task.toml", "class"};
    args.insert(args.end(), jobs.begin(), jobs.end());
    BatchResult result = Batch(args);
    EXPECT_EQ(result.out, kTable) << jobs.size();
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.code, kExitSomeFailed);
  }
}

// Without --details a CSV row per file names its first failed case.
TEST_F(GradeClass, CsvRowPerFile) {
  BatchResult result = Batch({"grade", "--format", "csv", "task.toml", "class/dima.avt",
                              "class/anna.pas", "class/zhenya.pas", "class/egor.avt"});
  EXPECT_EQ(result.out,
            "файл,язык,пройдено,всего,случай,результат,ввод,ожидалось,получено\r\n"
            "class/anna.pas,Паскаль,4,4,,,,,\r\n"
            "class/dima.avt,Автокод,0,4,simple,не пройден,2 3,5,-1\r\n"
            "class/egor.avt,Автокод,1,4,simple,не пройден,2 3,5,шаги кончились\r\n"
            "class/zhenya.pas,Паскаль,0,4,,не пройден,,,"
            "не транслируется: 2:26: Неизвестный идентификатор\r\n");
  EXPECT_EQ(result.code, kExitSomeFailed);
}

// Names that a spreadsheet would run as formulas are kept as text.
TEST_F(GradeClass, CsvFieldsNeverStartAFormula) {
  tree_.File("formula.toml", "[[case]]\nname = \"@SUM(A1)\"\ninput = [2, 3]\noutput = [5]\n");
  WriteProgram("=1+2.avt", kAddAvt);
  WriteProgram("+2-3.avt", {"INPUT A", "INPUT B", "SUB A,B,C", "OUTPUT C", "STOP"});
  BatchResult result = Batch({"grade", "--format", "csv", "formula.toml", "=1+2.avt", "+2-3.avt"});
  EXPECT_EQ(result.out,
            "файл,язык,пройдено,всего,случай,результат,ввод,ожидалось,получено\r\n"
            "'+2-3.avt,Автокод,0,1,'@SUM(A1),не пройден,2 3,5,-1\r\n"
            "'=1+2.avt,Автокод,1,1,,,,,\r\n");
}

// With --details a row per case; a hidden case shows only its result.
TEST_F(GradeClass, CsvRowPerCase) {
  BatchResult result =
      Batch({"grade", "task.toml", "class/fedya.avt", "--details", "--format=csv"});
  EXPECT_EQ(result.out,
            "файл,язык,пройдено,всего,случай,результат,ввод,ожидалось,получено\r\n"
            "class/fedya.avt,Автокод,0,4,simple,не пройден,2 3,5,ввод кончился\r\n"
            "class/fedya.avt,Автокод,0,4,случай 2,не пройден,-7 -8,-15,ввод кончился\r\n"
            "class/fedya.avt,Автокод,0,4,overflow,не пройден,2147483647 1,"
            "Переполнение при сложении,ввод кончился\r\n"
            "class/fedya.avt,Автокод,0,4,big,не пройден,,,\r\n");
}

TEST_F(GradeClass, JsonHoldsEveryCase) {
  BatchResult result = Batch({"grade", "task.toml", "class/zhenya.pas", "class/anna.pas",
                              "class/egor.avt", "--format", "json"});
  nlohmann::json expected = nlohmann::json::parse(R"({
    "task": "task.toml", "title": "Сумма двух чисел",
    "files": [
      {"file": "class/anna.pas", "language": "pas", "passed": 4, "total": 4, "problem": null,
       "translation_error": null, "cases": [
        {"case": 1, "name": "simple", "hidden": false, "passed": true, "input": [2, 3],
         "expected_output": [5], "expected_error": null, "output": [5], "output_from": 0, "output_count": 1, "end": "stop", "error": null},
        {"case": 2, "name": "", "hidden": false, "passed": true, "input": [-7, -8],
         "expected_output": [-15], "expected_error": null, "output": [-15], "output_from": 0, "output_count": 1, "end": "stop",
         "error": null},
        {"case": 3, "name": "overflow", "hidden": false, "passed": true, "input": [2147483647, 1],
         "expected_output": null, "expected_error": "Переполнение при сложении", "output": [], "output_from": 0, "output_count": 0,
         "end": "error", "error": "Переполнение при сложении"},
        {"case": 4, "name": "big", "hidden": true, "passed": true}]},
      {"file": "class/egor.avt", "language": "avt", "passed": 1, "total": 4, "problem": null,
       "translation_error": null, "cases": [
        {"case": 1, "name": "simple", "hidden": false, "passed": false, "input": [2, 3],
         "expected_output": [5], "expected_error": null, "output": [], "output_from": 0, "output_count": 0, "end": "steps_ran_out",
         "error": null},
        {"case": 2, "name": "", "hidden": false, "passed": false, "input": [-7, -8],
         "expected_output": [-15], "expected_error": null, "output": [], "output_from": 0, "output_count": 0, "end": "steps_ran_out",
         "error": null},
        {"case": 3, "name": "overflow", "hidden": false, "passed": true, "input": [2147483647, 1],
         "expected_output": null, "expected_error": "Переполнение при сложении", "output": [], "output_from": 0, "output_count": 0,
         "end": "error", "error": "Переполнение при сложении"},
        {"case": 4, "name": "big", "hidden": true, "passed": false}]},
      {"file": "class/zhenya.pas", "language": "pas", "passed": 0, "total": 4,
       "problem": "not_translated",
       "translation_error": {"message": "Неизвестный идентификатор", "line": 2, "column": 26,
                             "in_generated_autocode": false},
       "cases": [
        {"case": 1, "name": "simple", "hidden": false, "passed": false, "input": [2, 3],
         "expected_output": [5], "expected_error": null},
        {"case": 2, "name": "", "hidden": false, "passed": false, "input": [-7, -8],
         "expected_output": [-15], "expected_error": null},
        {"case": 3, "name": "overflow", "hidden": false, "passed": false,
         "input": [2147483647, 1], "expected_output": null,
         "expected_error": "Переполнение при сложении"},
        {"case": 4, "name": "big", "hidden": true, "passed": false}]}]})");
  EXPECT_EQ(nlohmann::json::parse(result.out, nullptr, false), expected) << result.out;
  EXPECT_EQ(result.code, kExitSomeFailed);
}

// Every case under its file, and colours where the terminal shows them.
TEST_F(GradeClass, DetailsInColour) {
  std::ostringstream out, err;
  platform::SystemFiles disk;
  GradeCommand command;
  command.task = "task.toml";
  command.paths = {"class/dima.avt", "class/anna.pas"};
  command.details = true;
  int code = RunGrade(command, disk, out, err, true);
  EXPECT_EQ(
      out.str(),
      "Сумма двух чисел\n"
      "\x1b[1mфайл            язык     пройдено  первый непройденный случай\x1b[0m\n"
      "class/anna.pas  Паскаль  \x1b[32m4/4\x1b[0m\n"
      "  \x1b[32mпройден   \x1b[0m  simple\n"
      "  \x1b[32mпройден   \x1b[0m  случай 2\n"
      "  \x1b[32mпройден   \x1b[0m  overflow\n"
      "  \x1b[32mпройден   \x1b[0m  big\n"
      "class/dima.avt  Автокод  \x1b[31m0/4       \x1b[0msimple: ввод 2 3; ждали 5; получили -1\n"
      "  \x1b[31mне пройден\x1b[0m  simple: ввод 2 3; ждали 5; получили -1\n"
      "  \x1b[31mне пройден\x1b[0m  случай 2: ввод -7 -8; ждали -15; получили 1\n"
      "  \x1b[31mне пройден\x1b[0m  overflow: ввод 2147483647 1; ждали Переполнение при "
      "сложении; получили 2147483646\n"
      "  \x1b[31mне пройден\x1b[0m  big: скрытый случай\n"
      "Файлов, прошедших все случаи: 1 из 2\n");
  EXPECT_EQ(code, kExitSomeFailed);
}

// A pupil's program writes nothing: the folder is as it was.
TEST_F(GradeClass, LeavesTheFilesAsTheyWere) {
  auto snapshot = [this] {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree_.Root())) {
      std::string name = entry.path().string().substr(tree_.Root().size() + 1);
      files.push_back(name + (entry.is_directory() ? "/" : "=" + tree_.Read(name)));
    }
    std::sort(files.begin(), files.end());
    return files;
  };
  std::vector<std::string> before = snapshot();
  Batch({"grade", "task.toml", "class", "--recursive"});
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace batch_test
