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
#include "grade/reference.h"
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

// 65 lists in one another and a key of 65 parts; 64 of each.
const char kDeepArray[] =
    "x = [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
    "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]";
const char kArrayAtTheBound[] =
    "x = [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
    "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]";
const char kDeepKey[] =
    "[a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a."
    "a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a]\n";
const char kKeyAtTheBound[] =
    "[a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a."
    "a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a]\n";

const MistakeCase kMistakes[] = {
    // The TOML reader's mistakes in Russian; its own words where no translation fits.
    {"UnclosedString", "title = \"Сумма\n",
     "task.toml:1:15: ошибка в записи строки: строка не закрыта кавычкой или в ней управляющий "
     "символ"},
    {"LetterWhereABlankMayStand", "title = Сумма\n",
     "task.toml:1:9: ошибка в записи значения: непонятное значение (текст берут в кавычки)"},
    {"LetterAfterAValue", "title = \"a\" Ж\n",
     "task.toml:1:13: ошибка в записи ключа и значения: после значения ждали конец строки или "
     "комментарий, а не 'Ж'"},
    {"ThreeBrackets", "[[[case]]\noutput = []\n",
     "task.toml:1:3: ошибка в записи ключа: ждали имя ключа, а не '['"},
    {"KeyTwice", "title = \"a\"\ntitle = \"b\"\n",
     "task.toml:2:9: ошибка в записи ключа и значения: ключ 'title' уже задан"},
    {"TableTwice", "[a]\n[a]\n",
     "task.toml:2:1: ошибка в записи заголовка таблицы: таблица 'a' уже задана"},
    {"UntranslatedReason", "title = 1979-13-01\n",
     "task.toml:1:16: ошибка в записи даты: expected month between 1 and 12 (inclusive), saw 13"},
    // The end of a text that ends with a line end is where the next line begins.
    {"EndAfterALineEnd", "[[case]]\noutput = [2\n",
     "task.toml:3:1: ошибка в записи списка: текст кончился раньше времени"},
    {"EndAfterALineEndOfLetters", "title = \"\"\"Сумма\n",
     "task.toml:2:1: ошибка в записи строки: текст кончился раньше времени"},
    // Depth is refused before the TOML reader descends into it; 64 levels are read.
    {"NestedTooDeep", kDeepArray, "task.toml:1:69: списки и таблицы вложены глубже 64 уровней"},
    {"NestedAtTheBound", kArrayAtTheBound, "task.toml:1:1: неизвестный ключ \"x\""},
    {"DottedTooDeep", kDeepKey, "task.toml:1:129: в ключе больше 64 частей через точку"},
    {"DottedAtTheBound", kKeyAtTheBound, "task.toml:1:2: неизвестный ключ \"a\""},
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

// A case may leave its answer to the reference; points and a step limit of
// its own are read.
TEST(GradeTask, CaseKeysBesideTheReference) {
  GradeTask task;
  TaskMistake mistake;
  ASSERT_TRUE(
      ParseTask("reference = \"sub/ref.pas\"\n[[case]]\ninput = [1]\npoints = 0\n"
                "max_steps = 7\n[[case]]\noutput = [2]\n",
                task, mistake))
      << mistake.message;
  EXPECT_EQ(task.reference, "sub/ref.pas");
  EXPECT_EQ(task.cases[0].points, 0u);
  EXPECT_EQ(StepsOf(task, task.cases[0]), 7u);
  EXPECT_EQ(task.cases[1].points, 1u);
  EXPECT_EQ(StepsOf(task, task.cases[1]), kDefaultGradeSteps);
  EXPECT_EQ(MaxScore(task), 1u);
  EXPECT_EQ(ReferencePath("tasks/sum.toml", task.reference), "tasks/sub/ref.pas");
  EXPECT_EQ(ReferencePath("sum.toml", task.reference), "sub/ref.pas");
  EXPECT_EQ(ReferencePath("tasks/sum.toml", "/abs/ref.pas"), "/abs/ref.pas");
}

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
