// SPDX-License-Identifier: MIT
// Task files: what a good one holds, and each kind of mistake refused with
// its place before anything runs.
#include "grade/task.h"

#include <sys/stat.h>

#include <algorithm>
#include <random>
#include <string>

#include "batch/exit_codes.h"
#include "batch_rig.h"
#include "platform/cp866.h"

namespace batch_test {
namespace {

using namespace batch;
using namespace grade;

TEST(GradeTask, HoldsWhatTheFileSays) {
  GradeTask task;
  TaskMistake mistake;
  ASSERT_TRUE(ParseTask(R"(title = "Сумма"
languages = ["pas", "JMK"]
max_steps = 500
max_outputs = 3
[[case]]
name = "a"
input = [-2147483648, 2147483647]
output = []
[[case]]
error = "Неопределен операнд по адресу 1C"
hidden = true
)",
                        task, mistake))
      << mistake.message;
  EXPECT_EQ(task.title, "Сумма");
  EXPECT_EQ(task.languages, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(task.maxSteps, 500u);
  EXPECT_EQ(task.maxOutputs, 3u);
  ASSERT_EQ(task.cases.size(), 2u);
  EXPECT_EQ(task.cases[0].name, "a");
  EXPECT_EQ(task.cases[0].input, (std::vector<int32_t>{-2147483648, 2147483647}));
  EXPECT_TRUE(task.cases[0].checksOutput);
  EXPECT_TRUE(task.cases[0].error.empty());
  EXPECT_FALSE(task.cases[1].checksOutput);
  EXPECT_TRUE(task.cases[1].input.empty());
  EXPECT_EQ(task.cases[1].error, platform::Cp866("Неопределен операнд по адресу 1C"));
  EXPECT_TRUE(task.cases[1].hidden);
}

// A line-ending backslash in a multi-line string drops the blanks after it, up
// to the first letter, a Cyrillic one too.
TEST(GradeTask, LettersAfterALineEndingBackslash) {
  GradeTask task;
  TaskMistake mistake;
  ASSERT_TRUE(
      ParseTask("title = \"\"\"Сумма \\\n   двух\"\"\"\n[[case]]\noutput = []\n", task, mistake))
      << mistake.message;
  EXPECT_EQ(task.title, "Сумма двух");
}

TEST(GradeTask, DefaultsWhereTheFileSaysNothing) {
  GradeTask task;
  TaskMistake mistake;
  ASSERT_TRUE(ParseTask("[[case]]\noutput = [1]\n", task, mistake));
  EXPECT_EQ(task.title, "");
  EXPECT_EQ(task.languages, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(task.maxSteps, 1000000u);
  EXPECT_EQ(task.maxOutputs, 10000u);
}

struct MistakeCase {
  const char* name;
  const char* text;
  const char* error;  // the line on the standard error
};

const MistakeCase kMistakes[] = {
    {"UnclosedString", "title = \"Сумма\n",
     "task.toml:1:15: ошибка в записи TOML: Error while parsing string: unescaped control "
     "characters other than TAB (U+0009) are explicitly prohibited"},
    {"LetterWhereABlankMayStand", "title = Сумма\n",
     "task.toml:1:9: ошибка в записи TOML: Error while parsing value: could not determine value "
     "type"},
    {"LetterAfterAValue", "title = \"a\" Ж\n",
     "task.toml:1:13: ошибка в записи TOML: Error while parsing key-value pair: expected a comment "
     "or whitespace, saw 'Ж'"},
    {"ThreeBrackets", "[[[case]]\noutput = []\n",
     "task.toml:1:3: ошибка в записи TOML: Error while parsing key: expected bare key starting "
     "character or string delimiter, saw '['"},
    {"KeyTwice", "title = \"a\"\ntitle = \"b\"\n",
     "task.toml:2:9: ошибка в записи TOML: Error while parsing key-value pair: cannot redefine "
     "existing string 'title'"},
    // The end of a text that ends with a line end is where the next line begins.
    {"EndAfterALineEnd", "[[case]]\noutput = [2\n",
     "task.toml:3:1: ошибка в записи TOML: Error while parsing array: encountered end-of-file"},
    {"EndAfterALineEndOfLetters", "title = \"\"\"Сумма\n",
     "task.toml:2:1: ошибка в записи TOML: Error while parsing string: encountered end-of-file"},
    {"UnknownKey", "titel = \"x\"\n[[case]]\noutput = []\n",
     "task.toml:1:1: неизвестный ключ \"titel\""},
    {"TitleNotAString", "title = 5\n", "task.toml:1:9: \"title\" - не строка"},
    {"UnknownLanguage", "languages = [\"pas\", \"cpp\"]\n",
     "task.toml:1:21: язык в \"languages\" - не \"pas\", \"avt\" или \"jmk\""},
    {"NoLanguages", "languages = []\n", "task.toml:1:13: \"languages\" - не список языков"},
    {"ZeroSteps", "max_steps = 0\n", "task.toml:1:13: \"max_steps\" - не целое число от 1"},
    {"StepsAsText", "max_steps = \"9\"\n", "task.toml:1:13: \"max_steps\" - не целое число от 1"},
    {"NegativeOutputs", "max_outputs = -1\n",
     "task.toml:1:15: \"max_outputs\" - не целое число от 1"},
    {"NoCases", "title = \"x\"\n", "task.toml:1:1: в задании нет ни одного случая [[case]]"},
    {"Empty", "", "task.toml:1:1: в задании нет ни одного случая [[case]]"},
    {"CaseNotATable", "case = 5\n", "task.toml:1:8: \"case\" - не список таблиц [[case]]"},
    {"UnknownCaseKey", "[[case]]\noutput = []\ninputs = [1]\n",
     "task.toml:3:1: неизвестный ключ \"inputs\""},
    {"InputNotANumber", "[[case]]\ninput = [1, \"2\"]\noutput = []\n",
     "task.toml:2:13: в \"input\" не целое число от -2147483648 до 2147483647"},
    {"InputAboveTheWord", "[[case]]\ninput = [2147483648]\noutput = []\n",
     "task.toml:2:10: в \"input\" не целое число от -2147483648 до 2147483647"},
    {"OutputNotAList", "[[case]]\noutput = 5\n", "task.toml:2:10: \"output\" - не список чисел"},
    {"NeitherOutputNorError", "[[case]]\ninput = [1]\n",
     "task.toml:1:1: в случае нет ни \"output\", ни \"error\""},
    {"UnknownError", "[[case]]\nerror = \"Overflow\"\n",
     "task.toml:2:9: нет такой ошибки исполнения: Overflow"},
    {"AddressOutsideMemory", "[[case]]\nerror = \"Неопределен операнд по адресу 1D\"\n",
     "task.toml:2:9: нет такой ошибки исполнения: Неопределен операнд по адресу 1D"},
    {"HiddenNotABoolean", "[[case]]\noutput = []\nhidden = \"yes\"\n",
     "task.toml:3:10: \"hidden\" - не true или false"},
};

void PrintTo(const MistakeCase& c, std::ostream* os) {
  *os << c.name;
}

class TaskMistakes : public BatchTest, public ::testing::WithParamInterface<MistakeCase> {};

// Refused before any program is looked at: the program named does not exist.
TEST_P(TaskMistakes, RefusedWithTheirPlace) {
  const MistakeCase& c = GetParam();
  tree_.File("task.toml", c.text);
  BatchResult result = Batch({"grade", "task.toml", "missing.pas"});
  EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.error);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.code, kExitUsage);
}

INSTANTIATE_TEST_SUITE_P(Grade, TaskMistakes, ::testing::ValuesIn(kMistakes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchTest, TaskFileLongerThanAMegabyteIsRefused) {
  tree_.File("task.toml", "title = \"" + std::string(1 << 20, 'x') + "\"\n");
  BatchResult result = Batch({"grade", "task.toml", "a.pas"});
  EXPECT_EQ(result.err, "task.toml: файл задания длиннее 1 МБ\n");
  EXPECT_EQ(result.code, kExitUsage);
}

// A task that is no regular file cannot be read; a pipe is not waited on.
TEST_F(BatchTest, TaskThatIsNoFileIsUnreadable) {
  tree_.Dir("folder.toml");
  ASSERT_EQ(mkfifo(tree_.Path("pipe.toml").c_str(), 0600), 0);
  for (const char* task : {"none.toml", "folder.toml", "pipe.toml"}) {
    BatchResult result = Batch({"grade", task, "a.pas"});
    EXPECT_EQ(result.err, std::string(task) + ": файл задания не читается\n");
    EXPECT_EQ(result.code, kExitUnreadable);
  }
}

// Task texts damaged at random, byte by byte: each is read or refused with
// a message at a place inside the text, and a task that is read grades.
TEST_F(BatchTest, DamagedTaskTextsAreReadOrRefused) {
  const std::string kGood =
      "title = \"Сумма\"\nlanguages = [\"avt\"]\nmax_steps = 50\n[[case]]\nname = \"a\"\n"
      "input = [2, 3]\noutput = [5]\n[[case]]\ninput = [1]\nerror = \"Деление на нуль\"\n"
      "hidden = true\n";
  const std::string kPieces = "[]=\",.\n#{}-+_ 0123456789aetrux\\\x80\xD0";
  WriteProgram("p.avt", {"STOP"});
  std::mt19937 random(16);
  for (int round = 0; round < 2000; ++round) {
    std::string text = kGood;
    for (int change = random() % 4; change >= 0 && !text.empty(); --change) {
      size_t at = random() % text.size();
      if (random() % 2 == 0) {
        text.erase(at, 1 + random() % 3);
      } else {
        text.insert(at, 1, kPieces[random() % kPieces.size()]);
      }
    }
    GradeTask task;
    TaskMistake mistake;
    if (ParseTask(text, task, mistake)) {
      EXPECT_FALSE(task.cases.empty()) << text;
      tree_.File("task.toml", text);
      int code = Batch({"grade", "task.toml", "p.avt"}).code;
      EXPECT_TRUE(code == kExitDone || code == kExitSomeFailed) << text;
    } else {
      EXPECT_FALSE(mistake.message.empty()) << text;
      EXPECT_LE(mistake.line, std::count(text.begin(), text.end(), '\n') + 1) << text;
    }
  }
}

}  // namespace
}  // namespace batch_test
