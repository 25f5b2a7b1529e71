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

// Four cases of one point each, which is where the 4 in "4/4" comes from. The second has no name,
// so reports for people call it "случай 2" while the JSON keeps an empty name. The third expects a
// fault instead of numbers. The fourth is hidden: it counts in totals and in the summary, but its
// input and numbers must not show in a report. max_steps is low so that a looping program ends
// quickly and the message can name the limit.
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

// A correct adder. In the class folder it is stored only under a name beginning with ".", so if
// that file were picked up by mistake it would show as a ninth row and change every "из 8" in the
// summary.
const std::vector<std::string> kAddAvt = {"INPUT A", "INPUT B", "ADD A,B,C", "OUTPUT C", "STOP"};

// A class of eight programs for kTask, plus two files that a folder search has to pass over. Four
// programs are right (anna, boris, galina, vera) and four fail, each in its own way, so one run
// covers all three languages and the main kinds of failure. Changing a program here changes the
// expected texts of several tests below.
class GradeClass : public BatchTest {
 protected:
  // The base fixture is set up first, and the files are added to its tree_ afterwards.
  void SetUp() override {
    BatchTest::SetUp();
    tree_.File("task.toml", kTask);
    // The addition stands on the second line of the source. The JSON test relies on this: the
    // overflow is reported there with "pascal_line" 2.
    WriteProgram("class/anna.pas", {"program sum; var a, b, c: integer;",
                                    "begin read(a, b); c := a + b; write(c) end."});
    // Saved by an editor that writes a byte order mark.
    tree_.File("class/boris.avt",
               "\xEF\xBB\xBFINPUT A\r\nINPUT B\r\nADD A,B,C\r\nOUTPUT C\r\nSTOP\r\n");
    // The same sum as machine words, one to a line. It has to earn 4/4 like the Pascal and
    // autocode versions.
    WriteProgram("class/vera.jmk", {JmkLine("00FC0014"), JmkLine("00FC0018"), JmkLine("0114181C"),
                                    JmkLine("001C00FC"), JmkLine("77000000")});
    // Code page 866, as the interactive program saves it: "{ сумма }".
    tree_.File("class/galina.pas",
               "var a, b, c: integer; { \xE1\xE3\xAC\xAC\xA0 }\r\n"
               "begin read(a); read(b); c := b + a; write(c) end.\r\n");
    // Subtracts instead of adding, so every case fails with a number to show: 2 - 3 = -1, -7 - -8
    // = 1, and 2147483647 - 1 = 2147483646, which does not overflow and so misses the expected
    // fault too.
    WriteProgram("class/dima.avt", {"INPUT A", "INPUT B", "SUB A,B,C", "OUTPUT C", "STOP"});
    // Loops without printing. With 2 and 3 the sum is 5 on every round, so only the step limit
    // ends the run. With 2147483647 and 1 the first ADD faults before any looping, which is why
    // this program still passes one case out of four.
    WriteProgram("class/egor.avt", {"INPUT A", "INPUT B", "L1: ADD A,B,C", "GO L1"});
    // Asks for a third number when each case gives two. The run ends before ADD is reached, so
    // even the overflow case fails.
    WriteProgram("class/fedya.avt",
                 {"INPUT A", "INPUT B", "INPUT C", "ADD A,B,C", "OUTPUT C", "STOP"});
    // b is never declared, so no case can run. Counting from 1, b stands at column 25 of the
    // second line; the reported 2:26 is the character just after it.
    WriteProgram("class/zhenya.pas", {"var a: integer;", "begin read(a); write(a, b) end."});
    // Neither this file nor the next may appear when the folder is graded: this one lacks a
    // program's extension, the next has a name beginning with ".".
    tree_.File("class/notes.txt", "not a program");
    WriteProgram("class/.draft.avt", kAddAvt);
  }
};

// The whole standard output of a run over the folder. The points are 4, 4, 0, 1, 0, 4, 4 and 0,
// together 17, and 17 / 8 = 2.125 is printed as 2,13. "overflow" has five passes, one more than
// the others, because egor.avt faults there as expected. A failing row tells only the first failed
// case, or why the file could not run at all.
const char kTable[] = R"(Сумма двух чисел
файл              язык     пройдено  баллы  первый непройденный случай
class/anna.pas    Паскаль  4/4       4/4
class/boris.avt   Автокод  4/4       4/4
class/dima.avt    Автокод  0/4       0/4    simple: ввод 2 3; ждали 5; получили -1
class/egor.avt    Автокод  1/4       1/4    simple: ввод 2 3; ждали 5; получили предел 1000 шагов исчерпан
class/fedya.avt   Автокод  0/4       0/4    simple: ввод 2 3; ждали 5; получили ввод кончился
class/galina.pas  Паскаль  4/4       4/4
class/vera.jmk    ЯМК      4/4       4/4
class/zhenya.pas  Паскаль  0/4       0/4    не транслируется: 2:26: Неизвестный идентификатор
Файлов, прошедших все случаи: 4 из 8
Средний балл: 2,13 из 4
случай «simple»: прошли 4 из 8
случай 2: прошли 4 из 8
случай «overflow»: прошли 5 из 8
случай «big»: прошли 4 из 8
)";

// The rows come in the order of the file names however many workers ran them.
TEST_F(GradeClass, TableInTheOrderOfTheFilesWhateverTheJobs) {
  // No option, then the two spellings of an option's value, as a separate word and after "=". The
  // empty list names its type because the compiler deduces the element type of the range from it;
  // the bare braces after it give none.
  for (std::vector<std::string> jobs :
       {std::vector<std::string>{}, {"--jobs", "1"}, {"--jobs=8"}}) {
    std::vector<std::string> args = {"grade", "task.toml", "class"};
    args.insert(args.end(), jobs.begin(), jobs.end());
    BatchResult result = Batch(args);
    // The size tells which run failed: 0 without the option, 2 for "--jobs" "1", 1 for "--jobs=8".
    EXPECT_EQ(result.out, kTable) << jobs.size();
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.code, kExitSomeFailed);
  }
}

// Twelve columns, so every row expected below must hold eleven separating commas, empty fields
// included. Rows end in CR LF, the header too.
const std::string kCsvHeader =
    "файл,язык,пройдено,всего,баллы,всего баллов,случай,результат,ввод,ожидалось,получено,"
    "замечание\r\n";

// Without --details a CSV row per file names its first failed case.
TEST_F(GradeClass, CsvRowPerFile) {
  // The files are named out of order on purpose; the rows still come sorted by name.
  BatchResult result = Batch({"grade", "--format", "csv", "task.toml", "class/dima.avt",
                              "class/anna.pas", "class/zhenya.pas", "class/egor.avt"});
  // A file that passed everything leaves its last six fields empty. A file that was not translated
  // has no case to name, so its case, input and expected fields stay empty and the reason stands
  // in the "получено" column.
  EXPECT_EQ(result.out, kCsvHeader +
                            "class/anna.pas,Паскаль,4,4,4,4,,,,,,\r\n"
                            "class/dima.avt,Автокод,0,4,0,4,simple,не пройден,2 3,5,-1,\r\n"
                            "class/egor.avt,Автокод,1,4,1,4,simple,не пройден,2 3,5,"
                            "предел 1000 шагов исчерпан,\r\n"
                            "class/zhenya.pas,Паскаль,0,4,0,4,,не пройден,,,"
                            "не транслируется: 2:26: Неизвестный идентификатор,\r\n");
  EXPECT_EQ(result.code, kExitSomeFailed);
}

// Names that a spreadsheet would run as formulas are kept as text.
TEST_F(GradeClass, CsvFieldsNeverStartAFormula) {
  // The case's name comes from the task and the file names from the command line; both sources
  // must be covered. An apostrophe is put before a leading "@", "=" or "+", while the printed
  // number -1 stays as it is, so that it can still be used as a number.
  tree_.File("formula.toml", "[[case]]\nname = \"@SUM(A1)\"\ninput = [2, 3]\noutput = [5]\n");
  WriteProgram("=1+2.avt", kAddAvt);
  // This one must fail, because a row without --details names a case only when there is a failed
  // one. It is listed first since "+" sorts before "=".
  WriteProgram("+2-3.avt", {"INPUT A", "INPUT B", "SUB A,B,C", "OUTPUT C", "STOP"});
  BatchResult result = Batch({"grade", "--format", "csv", "formula.toml", "=1+2.avt", "+2-3.avt"});
  EXPECT_EQ(result.out, kCsvHeader +
                            "'+2-3.avt,Автокод,0,1,0,1,'@SUM(A1),не пройден,2 3,5,-1,\r\n"
                            "'=1+2.avt,Автокод,1,1,1,1,,,,,,\r\n");
}

// With --details a row per case; a hidden case shows only its result.
TEST_F(GradeClass, CsvRowPerCase) {
  // Options are accepted after the paths as well as before them.
  BatchResult result =
      Batch({"grade", "task.toml", "class/fedya.avt", "--details", "--format=csv"});
  // The first six fields repeat on each row: they are the file's totals, not the case's. The row
  // of the hidden case keeps its name and result, with input, expected, received and remark left
  // empty.
  EXPECT_EQ(result.out,
            kCsvHeader +
                "class/fedya.avt,Автокод,0,4,0,4,simple,не пройден,2 3,5,ввод кончился,\r\n"
                "class/fedya.avt,Автокод,0,4,0,4,случай 2,не пройден,-7 -8,-15,ввод кончился,\r\n"
                "class/fedya.avt,Автокод,0,4,0,4,overflow,не пройден,2147483647 1,"
                "Переполнение при сложении,ввод кончился,\r\n"
                "class/fedya.avt,Автокод,0,4,0,4,big,не пройден,,,,\r\n");
}

// Three files are enough for the three shapes of a case: one that ran, one whose program was not
// translated, and a hidden one.
TEST_F(GradeClass, JsonHoldsEveryCase) {
  BatchResult result = Batch({"grade", "task.toml", "class/zhenya.pas", "class/anna.pas",
                              "class/egor.avt", "--format", "json"});
  // A case that ran has its output, end, error and place; cases of an untranslated file lack these
  // keys altogether, and a hidden case keeps only number, name, hidden, points and passed. The
  // overflow is at address "08" because ADD is the third instruction and each takes four bytes.
  // "pascal_line" is null for an autocode source, and "place" is null when the steps ran out. The
  // mean is (4 + 1 + 0) / 3, rounded to 1.67.
  nlohmann::json expected = nlohmann::json::parse(R"({
    "task": "task.toml", "title": "Сумма двух чисел",
    "files": [
      {"file": "class/anna.pas", "language": "pas", "passed": 4, "total": 4, "score": 4,
       "max_score": 4, "bad_lines": [], "problem": null, "translation_error": null, "cases": [
        {"case": 1, "name": "simple", "hidden": false, "points": 1, "passed": true,
         "input": [2, 3], "expected_output": [5], "expected_error": null,
         "expected_from_reference": false, "output": [5], "output_from": 0, "output_count": 1, "end": "stop", "error": null,
         "place": null},
        {"case": 2, "name": "", "hidden": false, "points": 1, "passed": true, "input": [-7, -8],
         "expected_output": [-15], "expected_error": null, "expected_from_reference": false,
         "output": [-15], "output_from": 0, "output_count": 1, "end": "stop", "error": null, "place": null},
        {"case": 3, "name": "overflow", "hidden": false, "points": 1, "passed": true,
         "input": [2147483647, 1], "expected_output": null,
         "expected_error": "Переполнение при сложении", "expected_from_reference": false,
         "output": [], "output_from": 0, "output_count": 0, "end": "error", "error": "Переполнение при сложении",
         "place": {"address": "08", "autocode_line": 3, "pascal_line": 2}},
        {"case": 4, "name": "big", "hidden": true, "points": 1, "passed": true}]},
      {"file": "class/egor.avt", "language": "avt", "passed": 1, "total": 4, "score": 1,
       "max_score": 4, "bad_lines": [], "problem": null, "translation_error": null, "cases": [
        {"case": 1, "name": "simple", "hidden": false, "points": 1, "passed": false,
         "input": [2, 3], "expected_output": [5], "expected_error": null,
         "expected_from_reference": false, "output": [], "output_from": 0, "output_count": 0, "end": "steps_ran_out", "error": null,
         "place": null},
        {"case": 2, "name": "", "hidden": false, "points": 1, "passed": false, "input": [-7, -8],
         "expected_output": [-15], "expected_error": null, "expected_from_reference": false,
         "output": [], "output_from": 0, "output_count": 0, "end": "steps_ran_out", "error": null, "place": null},
        {"case": 3, "name": "overflow", "hidden": false, "points": 1, "passed": true,
         "input": [2147483647, 1], "expected_output": null,
         "expected_error": "Переполнение при сложении", "expected_from_reference": false,
         "output": [], "output_from": 0, "output_count": 0, "end": "error", "error": "Переполнение при сложении",
         "place": {"address": "08", "autocode_line": 3, "pascal_line": null}},
        {"case": 4, "name": "big", "hidden": true, "points": 1, "passed": false}]},
      {"file": "class/zhenya.pas", "language": "pas", "passed": 0, "total": 4, "score": 0,
       "max_score": 4, "bad_lines": [], "problem": "not_translated",
       "translation_error": {"message": "Неизвестный идентификатор", "line": 2, "column": 26,
                             "in_generated_autocode": false},
       "cases": [
        {"case": 1, "name": "simple", "hidden": false, "points": 1, "passed": false,
         "input": [2, 3], "expected_output": [5], "expected_error": null,
         "expected_from_reference": false},
        {"case": 2, "name": "", "hidden": false, "points": 1, "passed": false, "input": [-7, -8],
         "expected_output": [-15], "expected_error": null, "expected_from_reference": false},
        {"case": 3, "name": "overflow", "hidden": false, "points": 1, "passed": false,
         "input": [2147483647, 1], "expected_output": null,
         "expected_error": "Переполнение при сложении", "expected_from_reference": false},
        {"case": 4, "name": "big", "hidden": true, "points": 1, "passed": false}]}],
    "summary": {"files": 3, "passed_all": 1, "mean_score": 1.67, "max_score": 4, "cases": [
      {"case": 1, "name": "simple", "points": 1, "passed": 1},
      {"case": 2, "name": "", "points": 1, "passed": 1},
      {"case": 3, "name": "overflow", "points": 1, "passed": 2},
      {"case": 4, "name": "big", "points": 1, "passed": 1}]}})");
  // Parsed values are compared, so the order of keys and the spacing do not matter. With
  // exceptions turned off, malformed output gives a discarded value that differs from the expected
  // one, and the raw text is printed.
  EXPECT_EQ(nlohmann::json::parse(result.out, nullptr, false), expected) << result.out;
  EXPECT_EQ(result.code, kExitSomeFailed);
}

// Every case under its file, and colours where the terminal shows them.
TEST_F(GradeClass, DetailsInColour) {
  // The command is run directly, not through Batch, because the last argument of RunGrade turns
  // colours on without a terminal.
  std::ostringstream out, err;
  platform::SystemFiles disk;
  GradeCommand command;
  command.task = "task.toml";
  command.paths = {"class/dima.avt", "class/anna.pas"};
  command.details = true;
  int code = RunGrade(command, disk, out, err, true);
  // The padding is inside the coloured part: "4/4" is filled to ten characters before the codes
  // are put round it, so the codes do not shift the columns. "пройден" is likewise filled to the
  // width of "не пройден". The hidden case says only that it is hidden, even with details. The
  // mean (4 + 0) / 2 is printed as 2, without a fraction.
  EXPECT_EQ(out.str(),
            "Сумма двух чисел\n"
            "\x1b[1mфайл            язык     пройдено  баллы  первый непройденный случай\x1b[0m\n"
            "class/anna.pas  Паскаль  \x1b[32m4/4       \x1b[0m4/4\n"
            "  \x1b[32mпройден   \x1b[0m  simple\n"
            "  \x1b[32mпройден   \x1b[0m  случай 2\n"
            "  \x1b[32mпройден   \x1b[0m  overflow\n"
            "  \x1b[32mпройден   \x1b[0m  big\n"
            "class/dima.avt  Автокод  \x1b[31m0/4       \x1b[0m0/4    simple: ввод 2 3; ждали 5; "
            "получили "
            "-1\n"
            "  \x1b[31mне пройден\x1b[0m  simple: ввод 2 3; ждали 5; получили -1\n"
            "  \x1b[31mне пройден\x1b[0m  случай 2: ввод -7 -8; ждали -15; получили 1\n"
            "  \x1b[31mне пройден\x1b[0m  overflow: ввод 2147483647 1; ждали Переполнение при "
            "сложении; получили 2147483646\n"
            "  \x1b[31mне пройден\x1b[0m  big: скрытый случай\n"
            "Файлов, прошедших все случаи: 1 из 2\n"
            "Средний балл: 2 из 4\n"
            "случай «simple»: прошли 1 из 2\n"
            "случай 2: прошли 1 из 2\n"
            "случай «overflow»: прошли 1 из 2\n"
            "случай «big»: прошли 1 из 2\n");
  EXPECT_EQ(code, kExitSomeFailed);
}

// A pupil's program writes nothing: the folder is as it was.
TEST_F(GradeClass, LeavesTheFilesAsTheyWere) {
  // Lists each folder as "name/" and each file as "name=contents", so an added, removed, renamed
  // or rewritten file all change the list.
  auto snapshot = [this] {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree_.Root())) {
      // Cuts off the root and the slash after it, leaving the path that tree_.Read takes.
      std::string name = entry.path().string().substr(tree_.Root().size() + 1);
      files.push_back(name + (entry.is_directory() ? "/" : "=" + tree_.Read(name)));
    }
    // The order in which a directory is walked is unspecified, so two snapshots can be compared
    // only after sorting.
    std::sort(files.begin(), files.end());
    return files;
  };
  std::vector<std::string> before = snapshot();
  // The result is ignored: only what the run leaves on disk matters here, and --recursive makes it
  // look into every folder.
  Batch({"grade", "task.toml", "class", "--recursive"});
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace batch_test
