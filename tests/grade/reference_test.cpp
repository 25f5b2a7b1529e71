// SPDX-License-Identifier: MIT
// A teacher's solution as the source of a task's answers: in each language,
// beside cases that state their own, and refused as a task mistake where it
// gives no answer.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "batch/exit_codes.h"
#include "batch_rig.h"

namespace batch_test {
namespace {

using namespace batch;

// The sum of two numbers, and a division that faults on a zero divisor.
const char kTask[] = R"(max_steps = 1000
reference = "teacher/solution.%s"
[[case]]
name = "sum"
input = [2, 3]
[[case]]
name = "zero"
input = [7, 0]
[[case]]
name = "own"
input = [1, 1]
output = [2, 7]
)";

// The language is also the file extension: it completes the reference's path in the task, names
// the file written there and names the test.
struct ReferenceCase {
  const char* language;
  std::vector<std::string> program;
};

// The three programs compute the same: they print the sum, then the quotient. For 2 and 3 that is
// 5 and 0; for 7 and 0 it is 7 and then a division fault. The first entry must stay the Autocode
// one, because its text is also written as the pupil's file class/same.avt.
const ReferenceCase kReferences[] = {
    {"avt", {"INPUT A", "INPUT B", "ADD A,B,C", "OUTPUT C", "DIV A,B,C", "OUTPUT C", "STOP"}},
    {"pas",
     {"var a, b, c: integer;", "begin read(a, b); c := a + b; write(c);",
      "  c := a div b; write(c) end."}},
    {"jmk",
     {JmkLine("00FC0020"), JmkLine("00FC0024"), JmkLine("01202428"), JmkLine("002800FC"),
      JmkLine("04202428"), JmkLine("002800FC"), JmkLine("77000000")}},
};

class GradeReference : public BatchTest, public ::testing::WithParamInterface<ReferenceCase> {
 protected:
  void WriteTask(const char* language) {
    std::string task = kTask;
    // Puts the language in place of the two characters "%s", so "avt" gives
    // "teacher/solution.avt". The template must hold the mark, as replace() throws when find()
    // returns npos.
    task.replace(task.find("%s"), 2, language);
    tree_.File("task.toml", task);
  }
};

// The reference's numbers and its fault are what the cases without their own
// answers expect; a case with its own keeps it.
TEST_P(GradeReference, GivesTheAnswersOfCasesWithoutTheirOwn) {
  const ReferenceCase& c = GetParam();
  WriteTask(c.language);
  // The solution lies outside the folder that is graded, so the report counts 2 files and not 3.
  WriteProgram(std::string("teacher/solution.") + c.language, c.program);
  WriteProgram("class/same.avt", kReferences[0].program);
  WriteProgram("class/sum.avt", {"INPUT A", "INPUT B", "ADD A,B,C", "OUTPUT C", "STOP"});
  BatchResult result = Batch({"grade", "task.toml", "class", "--details"});
  // same.avt matches the reference on "sum" and "zero", where even the fault is the right answer.
  // It fails "own", since 1 and 1 give 2 1 and the case states 2 7. sum.avt never divides, so it
  // lacks the second number or the fault and passes nothing. The scores 2 and 0 make the mean 1 of
  // 3. The words "по эталону" mark just the answers taken from the reference.
  EXPECT_EQ(
      result.out,
      Lines({"файл            язык     пройдено  баллы  первый непройденный случай",
             "class/same.avt  Автокод  2/3       2/3    own: ввод 1 1; ждали 2 7; получили 2 1",
             "  пройден     sum: ввод 2 3; ждали по эталону 5 0",
             "  пройден     zero: ввод 7 0; ждали по эталону 7, Деление на нуль",
             "  не пройден  own: ввод 1 1; ждали 2 7; получили 2 1",
             "class/sum.avt   Автокод  0/3       0/3    sum: ввод 2 3; ждали по эталону 5 0; "
             "получили 5",
             "  не пройден  sum: ввод 2 3; ждали по эталону 5 0; получили 5",
             "  не пройден  zero: ввод 7 0; ждали по эталону 7, Деление на нуль; получили 7",
             "  не пройден  own: ввод 1 1; ждали 2 7; получили 2",
             "Файлов, прошедших все случаи: 0 из 2", "Средний балл: 1 из 3",
             "случай «sum»: прошли 1 из 2", "случай «zero»: прошли 1 из 2",
             "случай «own»: прошли 0 из 2"}));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.code, kExitSomeFailed);
}

INSTANTIATE_TEST_SUITE_P(Grade, GradeReference, ::testing::ValuesIn(kReferences),
                         [](const auto& info) { return std::string(info.param.language); });

// The reference is graded as a pupil's file too. It doubles 4 to 8, which becomes the first case's
// answer. The second case states 4 for the same input, so there the reference's own program fails.
TEST_F(BatchTest, JsonTellsWhatTheReferenceGave) {
  tree_.File(
      "task.toml",
      "reference = \"ref.avt\"\n[[case]]\ninput = [4]\n[[case]]\ninput = [4]\noutput = [4]\n");
  WriteProgram("ref.avt", {"INPUT A", "ADD A,A,A", "OUTPUT A", "STOP"});
  BatchResult result = Batch({"grade", "task.toml", "ref.avt", "--format", "json"});
  nlohmann::json cases = nlohmann::json::parse(result.out)["files"][0]["cases"];
  EXPECT_EQ(cases[0]["expected_output"], nlohmann::json::array({8}));
  EXPECT_EQ(cases[0]["expected_from_reference"], true);
  EXPECT_EQ(cases[1]["expected_from_reference"], false);
  EXPECT_EQ(cases[1]["passed"], false);
}

// The exit code is part of the case because a reference that cannot be read is told apart from one
// that gives no answer.
struct MistakeCase {
  const char* name;
  std::vector<std::string> reference;  // ref.avt; none: no file
  const char* error;
  int code;
};

// The place 4:1 is the [[case]] header, after the three lines of task keys. In "PrintsTooMuch" the
// fourth output comes at step 8, long before the 100 steps are spent, so the limit of 3 outputs is
// the one named. A reference that does not translate concerns no single case, so its message names
// none, and its 2:7 is a place in the reference: the B where a separator was due.
const MistakeCase kMistakes[] = {
    {"RunsOutOfSteps",
     {"L: GO L"},
     "task.toml:4:1: эталон ref.avt, случай «вечный»: предел 100 шагов исчерпан",
     kExitUsage},
    {"RunsOutOfInput",
     {"INPUT A", "INPUT B", "STOP"},
     "task.toml:4:1: эталон ref.avt, случай «вечный»: ввод кончился",
     kExitUsage},
    {"PrintsTooMuch",
     {"INPUT A", "L: OUTPUT A", "GO L"},
     "task.toml:4:1: эталон ref.avt, случай «вечный»: выводов больше 3",
     kExitUsage},
    {"DoesNotTranslate",
     {"INPUT A", "ADD A B"},
     "task.toml: эталон ref.avt: не транслируется: 2:7: Неверный разделитель",
     kExitUsage},
    {"CannotBeRead", {}, "task.toml: эталон ref.avt не читается", kExitUnreadable},
};

void PrintTo(const MistakeCase& c, std::ostream* os) {
  *os << c.name;
}

class ReferenceMistakes : public BatchTest, public ::testing::WithParamInterface<MistakeCase> {};

// Found before any pupil's file runs: the one named does not exist.
TEST_P(ReferenceMistakes, AreTaskMistakesNamingTheCase) {
  const MistakeCase& c = GetParam();
  tree_.File("task.toml",
             "reference = \"ref.avt\"\nmax_steps = 100\nmax_outputs = 3\n[[case]]\n"
             "name = \"вечный\"\ninput = [1]\n");
  // An empty program means that ref.avt is not created, which is how "CannotBeRead" comes about.
  if (!c.reference.empty()) WriteProgram("ref.avt", c.reference);
  BatchResult result = Batch({"grade", "task.toml", "missing.avt"});
  // The whole of standard error is compared, so a further message about missing.avt would fail the
  // test.
  EXPECT_EQ(result.err, std::string(c.error) + "\n");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.code, c.code);
}

INSTANTIATE_TEST_SUITE_P(Grade, ReferenceMistakes, ::testing::ValuesIn(kMistakes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace batch_test
