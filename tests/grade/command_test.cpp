// SPDX-License-Identifier: MIT
// The grade command line, the files it finds, the limits of a case and the
// exit code.
#include "grade/command.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "batch/command_line.h"
#include "batch/exit_codes.h"
#include "batch_rig.h"
#include "platform/cp866.h"

namespace batch_test {
namespace {

using namespace batch;
using namespace grade;

// Prints the number it reads, so it passes the echo task and any row it gets is a passing one.
const std::vector<std::string> kEcho = {"INPUT A", "OUTPUT A", "STOP"};

// Shared by the tests of this command: a minimal task, and a way to read back which files were
// graded.
class Grade : public BatchTest {
 protected:
  // A task of one case: 7 in, 7 out.
  void WriteEchoTask(const std::string& more = "") {
    // The extra text goes before the case because in TOML a key written after [[case]] would
    // belong to that case and not to the task.
    tree_.File("task.toml", more + "\n[[case]]\ninput = [7]\noutput = [7]\n");
  }
  // The file column of the table's rows.
  std::vector<std::string> GradedFiles(const std::vector<std::string>& args) {
    // Works only for a task without a title, since a title would be printed before the header and
    // the header would then be taken for a row.
    BatchResult result = Batch(args);
    std::vector<std::string> files;
    std::istringstream table(result.out);
    std::string line;
    std::getline(table, line);  // the header
    while (std::getline(table, line)) {
      // The summary lines all hold a colon, and lines of details begin with a space. A row that
      // tells a failed case holds a colon too ("случай 1: ..."), so programs listed this way have
      // to pass.
      if (line.find(' ') != 0 && line.find(':') == std::string::npos) {
        // The name ends at the first space, so the files used with this helper must have none in
        // their paths.
        files.push_back(line.substr(0, line.find(' ')));
      }
    }
    return files;
  }
};

// One wrong command line and the message it must give, without the program's name in front.
struct UsageCase {
  std::vector<std::string> args;  // after "grade"
  const char* error;
};

// The task and a.avt exist, so a case that names them is refused for its option and not for a
// missing file.
TEST_F(Grade, WrongUseIsRefused) {
  WriteEchoTask();
  WriteProgram("a.avt", kEcho);
  tree_.File("notes.txt", "");
  tree_.Dir("empty");
  // 0 and 1025 lie just outside the range from 1 to 1024. In "--jobs" "-2" the second word is
  // taken as the value although it begins with "-", so the message is about the number and not
  // about an unknown option. An empty value ("--output=") and a missing one ("--output") have
  // different messages.
  const UsageCase kCases[] = {
      {{}, "grade ждет файл задания и файлы или папки программ"},
      {{"task.toml"}, "grade: не указаны файлы или папки программ"},
      {{"task.toml", "a.avt", "--jobs", "0"}, "--jobs ждет целое число от 1 до 1024, а не 0"},
      {{"task.toml", "a.avt", "--jobs=1025"}, "--jobs ждет целое число от 1 до 1024, а не 1025"},
      {{"task.toml", "a.avt", "--jobs", "-2"}, "--jobs ждет целое число от 1 до 1024, а не -2"},
      {{"task.toml", "a.avt", "--jobs"}, "нет значения опции --jobs"},
      {{"task.toml", "a.avt", "--format", "xml"},
       "--format ждет table, csv, json или xlsx, а не xml"},
      {{"task.toml", "a.avt", "--details=yes"}, "опция --details без значения"},
      {{"task.toml", "a.avt", "--trace"}, "неизвестная опция --trace команды grade"},
      {{"task.toml", "a.avt", "--output="}, "пустое имя файла в --output"},
      {{"task.toml", "a.avt", "--output"}, "нет значения опции --output"},
      {{"task.toml", "b.avt"}, "b.avt: нет такого файла или папки"},
      {{"task.toml", "empty"}, "не найдено ни одного файла программы"},
  };
  for (const UsageCase& c : kCases) {
    std::vector<std::string> args = {"grade"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    BatchResult result = Batch(args);
    // Exactly two lines go to the error stream, the message and a pointer to the help, and nothing
    // to standard output.
    EXPECT_EQ(result.err,
              Lines({std::string("rudoro-batch: ") + c.error, "Подробнее: rudoro-batch --help"}));
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.code, kExitUsage);
  }
}

// One failing file among passing ones is enough to change the code. bad.avt reads its number and
// prints nothing.
TEST_F(Grade, ExitCodeTellsWhetherEveryFilePassed) {
  WriteEchoTask();
  WriteProgram("good.avt", kEcho);
  WriteProgram("bad.avt", {"INPUT A", "STOP"});
  EXPECT_EQ(Batch({"grade", "task.toml", "good.avt"}).code, kExitDone);
  EXPECT_EQ(Batch({"grade", "task.toml", "good.avt", "bad.avt"}).code, kExitSomeFailed);
  // "--" ends the options: a file may begin with "-".
  WriteProgram("-x.avt", kEcho);
  EXPECT_EQ(Batch({"grade", "--", "task.toml", "-x.avt"}).code, kExitDone);
}

// A folder gives its program files of the task's languages, not those
// beginning with "."; its subfolders only with --recursive. A file named on
// the command line counts whatever its language.
TEST_F(Grade, FilesOfFolders) {
  // Pascal is left out of the task's languages, so a.pas is skipped in the folder but still gets a
  // row when it is named.
  WriteEchoTask("languages = [\"avt\", \"jmk\"]");
  WriteProgram("class/b.avt", kEcho);
  WriteProgram("class/a.pas", {"var a: integer; begin read(a); write(a) end."});
  WriteProgram("class/.c.avt", kEcho);
  // The extension counts whatever its case, and the name is shown as it is on disk.
  WriteProgram("class/d.AVT", kEcho);
  WriteProgram("class/sub/e.avt", kEcho);
  // A folder whose name begins with "." is not entered even with --recursive.
  WriteProgram("class/.git/f.avt", kEcho);
  tree_.File("class/g.txt", "");
  EXPECT_EQ(GradedFiles({"grade", "task.toml", "class"}),
            (std::vector<std::string>{"class/b.avt", "class/d.AVT"}));
  // Paths are put in plain form before they are compared: "./class/" gives names beginning with
  // "class/", and "class/sub/../b.avt" is the b.avt the folder already gave, so it is listed once.
  EXPECT_EQ(GradedFiles({"grade", "task.toml", "./class/", "--recursive", "class/sub/../b.avt"}),
            (std::vector<std::string>{"class/b.avt", "class/d.AVT", "class/sub/e.avt"}));
  BatchResult named = Batch({"grade", "task.toml", "class/a.pas"});
  // The program would echo correctly, yet its case fails because of the language: naming a file
  // brings it into the table, not into the task.
  EXPECT_NE(named.out.find("class/a.pas  Паскаль  0/1       0/1    язык не из задания\n"),
            std::string::npos)
      << named.out;
}

// A program file that cannot be read fails its cases; the others are graded.
TEST_F(Grade, UnreadableFileIsARowOfItsOwn) {
  WriteEchoTask();
  WriteProgram("good.avt", kEcho);
  // Opening a pipe for reading normally waits for a writer, and none comes here, so the test also
  // shows that the command does not hang on one. Unlike a file without read permission, this works
  // for the superuser too.
  ASSERT_EQ(mkfifo(tree_.Path("pipe.avt").c_str(), 0600), 0);
  BatchResult result = Batch({"grade", "task.toml", "pipe.avt", "good.avt"});
  // The unreadable file still counts among the two and lowers the mean to 0,5. With no title in
  // the task the header comes first.
  EXPECT_EQ(result.out, Lines({"файл      язык     пройдено  баллы  первый непройденный случай",
                               "good.avt  Автокод  1/1       1/1",
                               "pipe.avt  Автокод  0/1       0/1    файл не читается",
                               "Файлов, прошедших все случаи: 1 из 2", "Средний балл: 0,5 из 1",
                               "случай 1: прошли 1 из 2"}));
  // An unreadable program is a failed file, not a failure of the whole command.
  EXPECT_EQ(result.code, kExitSomeFailed);
}

// One program run on the input 3 under the limits given by the task text.
struct LimitCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique in the table.
  const char* name;
  const char* task;  // before the case
  std::vector<std::string> program;
  const char* output;  // the case's
  const char* row;     // the table's row for the file
};

// A countdown from 3 prints 3, 2, 1 in 1 + 3 * 3 + 1 = 11 steps.
const std::vector<std::string> kCountdown = {"INPUT N", "L1: OUTPUT N", "SUB N,<1>,N", "IFGO L1",
                                             "STOP"};
// N never changes, so only a limit ends it. Each number costs two steps: ten thousand of them need
// about 20000, so the default step limit has to leave room for that if the output limit is to come
// first.
const std::vector<std::string> kEndless = {"INPUT N", "L1: OUTPUT N", "GO L1"};

// The limits are tried at the last value that passes and the first that fails. With 10 steps all
// three numbers are out and only STOP is missing, yet the case fails: right numbers are not
// enough, the program must also end. With two outputs allowed the third is refused and not shown.
// The programs are copied into the table during static initialisation, so their definitions must
// stay above it.
const LimitCase kLimits[] = {
    {"StepsJustEnough", "max_steps = 11", kCountdown, "[3, 2, 1]", "p.avt  Автокод  1/1       1/1"},
    {"StepsOneShort", "max_steps = 10", kCountdown, "[3, 2, 1]",
     "p.avt  Автокод  0/1       0/1    случай 1: ввод 3; ждали 3 2 1; получили 3 2 1, предел 10 "
     "шагов исчерпан"},
    {"OutputsJustEnough", "max_outputs = 3", kCountdown, "[3, 2, 1]",
     "p.avt  Автокод  1/1       1/1"},
    {"OutputsOneTooMany", "max_outputs = 2", kCountdown, "[3, 2, 1]",
     "p.avt  Автокод  0/1       0/1    случай 1: ввод 3; ждали 3 2 1; получили 3 2, выводов больше "
     "2"},
    {"EndlessOutputStopsAtTheDefaultCap", "", kEndless, "[3]",
     "p.avt  Автокод  0/1       0/1    случай 1: ввод 3; ждали 3; получили 3 3 3 3 3 3 3 3 3 3 "
     "..., "
     "выводов больше 10000"},
    {"OutputMissing",
     "",
     {"INPUT N", "STOP"},
     "[3]",
     "p.avt  Автокод  0/1       0/1    случай 1: ввод 3; ждали 3; получили ничего"},
};

// Takes the helpers from Grade and adds the parameter, so every row of kLimits is a test with its
// own folder set-up.
class GradeLimits : public Grade, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(GradeLimits, EndTheRunOfACase) {
  const LimitCase& c = GetParam();
  tree_.File("task.toml", std::string(c.task) + "\n[[case]]\ninput = [3]\noutput = " + c.output);
  WriteProgram("p.avt", c.program);
  BatchResult result = Batch({"grade", "task.toml", "p.avt"});
  // The line feeds on both sides make this a match of a whole line; otherwise a passing row would
  // also match if a remark followed it.
  EXPECT_NE(result.out.find(std::string("\n") + c.row + "\n"), std::string::npos) << result.out;
}

// Names each test after its row instead of its index.
INSTANTIATE_TEST_SUITE_P(Grade, GradeLimits, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

// Long lists are shown from shortly before the first number that differs.
TEST_F(Grade, LongOutputsShownWhereTheyDiffer) {
  // In the first case the lists differ at index 12 (0 against 3) and are shown from two numbers
  // earlier, index 10: "5 4 0 2 1". In the second the program stops before 0, so it printed 12
  // numbers where 13 are expected. The missing one counts as the difference, again at index 12,
  // and both lists start at index 10.
  tree_.File(
      "task.toml",
      "[[case]]\ninput = [15]\noutput = [15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 0, 2, 1]\n"
      "[[case]]\ninput = [12]\noutput = [12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0]\n");
  WriteProgram("p.avt", kCountdown);
  // The details are needed for the second case, since the row of a file tells only the first
  // failed one.
  BatchResult result = Batch({"grade", "task.toml", "p.avt", "--details"});
  EXPECT_NE(result.out.find("случай 1: ввод 15; ждали ... 5 4 0 2 1; получили ... 5 4 3 2 1\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("случай 2: ввод 12; ждали ... 2 1 0; получили ... 2 1\n"),
            std::string::npos)
      << result.out;
}

// The expected fault must be the one that came, outputs before it included.
TEST_F(Grade, ErrorCases) {
  // The first two cases have the same input. Only the first lists the number printed before the
  // fault; the second has no output key, so the numbers are not checked and div.avt passes it
  // although it prints 6. In the third no fault comes, since 6 / 2 is 3.
  tree_.File("task.toml",
             "[[case]]\ninput = [6, 0]\noutput = [6]\nerror = \"Деление на нуль\"\n"
             "[[case]]\ninput = [6, 0]\nerror = \"Деление на нуль\"\n"
             "[[case]]\ninput = [6, 2]\nerror = \"Деление на нуль\"\n");
  WriteProgram("div.avt", {"INPUT A", "INPUT B", "OUTPUT A", "DIV A,B,C", "OUTPUT C", "STOP"});
  // Prints 6 - 0 = 6, the number the first case expects, but ends without the fault and so fails.
  WriteProgram("sub.avt", {"INPUT A", "INPUT B", "SUB A,B,C", "OUTPUT C", "STOP"});
  BatchResult result = Batch({"grade", "task.toml", "div.avt", "sub.avt"});
  EXPECT_EQ(
      result.out,
      Lines({"файл     язык     пройдено  баллы  первый непройденный случай",
             "div.avt  Автокод  2/3       2/3    случай 3: ввод 6 2; ждали Деление на нуль; "
             "получили 6 3",
             "sub.avt  Автокод  0/3       0/3    случай 1: ввод 6 0; ждали 6, Деление на нуль; "
             "получили 6",
             "Файлов, прошедших все случаи: 0 из 2", "Средний балл: 1 из 3",
             "случай 1: прошли 1 из 2", "случай 2: прошли 1 из 2", "случай 3: прошли 0 из 2"}));
}

// The teacher's texts cannot drive the terminal: a control character in a
// title or a case's name shows as its glyph.
TEST_F(Grade, ControlCharactersOfTheTaskShowAsGlyphs) {
  // The doubled backslashes leave the escapes for TOML to decode, so the title really holds an
  // escape character and the name a line feed. The outputs differ on purpose: a failed case puts
  // its name in the row as well as in the summary.
  tree_.File(
      "task.toml",
      "title = \"Сумма\\u001B[2J\"\n[[case]]\nname = \"a\\nb\"\ninput = [1]\noutput = [2]\n");
  WriteProgram("p.avt", kEcho);
  BatchResult result = Batch({"grade", "task.toml", "p.avt"});
  EXPECT_EQ(result.out,
            Lines({"Сумма←[2J", "файл   язык     пройдено  баллы  первый непройденный случай",
                   "p.avt  Автокод  0/1       0/1    a◙b: ввод 1; ждали 2; получили 1",
                   "Файлов, прошедших все случаи: 0 из 1", "Средний балл: 0 из 1",
                   "случай «a◙b»: прошли 0 из 1"}));
}

// The example of --help is what the command prints for its task.
TEST_F(Grade, HelpShowsWhatTheCommandPrints) {
  std::vector<std::string> help;
  // The help is kept in code page 866 and is converted to compare with the UTF-8 texts here and in
  // the output.
  for (const std::string& line : HelpLines()) help.push_back(platform::Utf8(line));
  auto taskStart = std::find(help.begin(), help.end(), "Задание - файл TOML:");
  auto example = std::find(help.begin(), help.end(), "Пример: rudoro-batch grade sum.toml class");
  // If the heading is not found, taskStart is the end of the list and this stops the test before
  // the loop below can run past it.
  ASSERT_LT(taskStart, example);
  std::string task, table;
  // Each line loses its indent of two characters. substr throws on a shorter line, so the example
  // in the help cannot have an empty line without indent.
  for (auto line = taskStart + 1; line != example; ++line) task += line->substr(2) + "\n";
  // The table goes on as long as the lines are indented, so the first line that is not ends it.
  for (auto line = example + 1; line != help.end() && line->starts_with("  "); ++line) {
    table += line->substr(2) + "\n";
  }
  tree_.File("sum.toml", task);
  WriteProgram("class/anna.pas", {"program sum; var a, b, c: integer;",
                                  "begin read(a, b); c := a + b; write(c) end."});
  WriteProgram("class/dima.avt", {"INPUT A", "INPUT B", "SUB A,B,C", "OUTPUT C", "STOP"});
  // The two programs score 4/4 and 0/4 only if they suit the task in the help; a change to that
  // task or to the table's layout must be made in both places.
  EXPECT_EQ(Batch({"grade", "sum.toml", "class"}).out, table);
}

// The paragraph on grade's exit codes names each one grade can end with.
TEST(GradeHelp, NamesEveryExitCodeOfGrade) {
  std::string help;
  for (const std::string& line : HelpLines()) help += platform::Utf8(line) + "\n";
  // If the paragraph is missing, find gives npos and substr throws, which fails the test.
  const std::string grade = help.substr(help.find("grade: 0 - "));
  for (int code : {kExitDone, kExitSomeFailed, kExitUsage, kExitUnreadable, kExitWriteError}) {
    // The spaces and the dash round the number keep one code from being found inside a longer
    // number.
    EXPECT_NE(grade.find(" " + std::to_string(code) + " - "), std::string::npos) << code;
  }
}

// The second argument is null when the variable is not set. An empty value counts as not set; any
// text, such as "1", turns colours off even on a terminal.
TEST(GradeColour, OnlyOnATerminalWithoutNoColor) {
  EXPECT_FALSE(ColourWanted(false, nullptr));
  EXPECT_TRUE(ColourWanted(true, nullptr));
  EXPECT_TRUE(ColourWanted(true, ""));
  EXPECT_FALSE(ColourWanted(true, "1"));
}

}  // namespace
}  // namespace batch_test
