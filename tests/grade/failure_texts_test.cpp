// SPDX-License-Identifier: MIT
// What a row tells about a file that went wrong: the .jmk lines left out,
// where a run-time fault happened, which limit ended a run, and "ничего"
// where nothing came; an undefined operand asked for at any address.
#include <string>
#include <vector>

#include "batch/exit_codes.h"
#include "batch_rig.h"

namespace batch_test {
namespace {

using namespace batch;

// Each table entry becomes one run of the grade command, and the row it prints for the program
// must match the expected text to the last character. The fixture writes a task whose step limit
// stands above the first case, then the program, then runs both through Batch. Malformed program
// lines, run-time faults and spent limits are told in the row on standard output, so standard
// error has to stay empty. The separate test at the end sets a case's step limit against the
// task's, with one program run under both.
struct FaultCase {
  const char* name;
  const char* task;  // the cases after "[[case]]\n"
  const char* file;
  std::vector<std::string> program;
  const char* row;  // the table's row for the file
};

// With input 7 and 0 the third command divides by zero. Commands lie 4 addresses apart, so the
// third one is at 08, which is why the rows expect both "адрес 08" and "строка 3".
const std::vector<std::string> kDivideAvt = {"INPUT A", "INPUT B", "DIV A,B,C", "OUTPUT C", "STOP"};
// Cell 1 reads an operand at 10 that nothing wrote.
const std::vector<std::string> kUndefinedJmk = {JmkLine("01101400"), JmkLine("77000000")};

// The wording turns on small differences. Two bad lines give "строки 2, 4 неверны", one gives
// "строка 2 неверна", and a semicolon parts that from a failed case. Bad lines alone fail nothing:
// the first program still scores 1/1. The limits 1000 and 21 are both there because Russian
// declines the noun by the number: "1000 шагов" but "21 шага".
const FaultCase kFaults[] = {
    {"BadJmkLinesNamed",
     "output = []",
     "p.jmk",
     {JmkLine("77000000"), "1 2", JmkLine("FF000000"), "x"},
     "p.jmk  ЯМК   1/1       1/1    строки 2, 4 неверны"},
    {"OneBadJmkLineBeforeAFailure",
     "output = [1]",
     "p.jmk",
     {JmkLine("77000000"), "1 2"},
     "p.jmk  ЯМК   0/1       0/1    строка 2 неверна; случай 1: ввод ничего; ждали 1; получили "
     "ничего"},
    {"FaultInAutocodeNamesItsLine", "input = [7, 0]\noutput = [0]", "p.avt", kDivideAvt,
     "p.avt  Автокод  0/1       0/1    случай 1: ввод 7 0; ждали 0; получили Деление на нуль "
     "(адрес 08; Автокод, строка 3)"},
    {"FaultInPascalNamesThePascalLine",
     "input = [7, 0]\noutput = [0]",
     "p.pas",
     {"var a, b: integer;", "begin read(a, b);", "  a := a div b;", "  write(a) end."},
     "p.pas  Паскаль  0/1       0/1    случай 1: ввод 7 0; ждали 0; получили Деление на нуль "
     "(адрес 08; Паскаль, строка 3)"},
    {"FaultInJmkNamesTheAddress", "output = []", "p.jmk", kUndefinedJmk,
     "p.jmk  ЯМК   0/1       0/1    случай 1: ввод ничего; ждали ничего; получили Неопределен "
     "операнд по адресу 10 (адрес 00)"},
    {"FaultPastTheLastCell", "output = []", "p.jmk",
     std::vector<std::string>(64, JmkLine("FF000000")),
     "p.jmk  ЯМК   0/1       0/1    случай 1: ввод ничего; ждали ничего; получили Неопределенная "
     "команда (выход за конец памяти)"},
    {"UndefinedOperandAtAnyAddress", "error = \"Неопределен операнд по адресу\"", "p.jmk",
     kUndefinedJmk, "p.jmk  ЯМК   1/1       1/1"},
    {"UndefinedOperandAtItsAddress", "error = \"Неопределен операнд по адресу 10\"", "p.jmk",
     kUndefinedJmk, "p.jmk  ЯМК   1/1       1/1"},
    {"UndefinedOperandAtAnotherAddress", "error = \"Неопределен операнд по адресу 14\"", "p.jmk",
     kUndefinedJmk,
     "p.jmk  ЯМК   0/1       0/1    случай 1: ввод ничего; ждали Неопределен операнд по адресу "
     "14; получили Неопределен операнд по адресу 10 (адрес 00)"},
    {"AnyAddressIsNoOtherFault", "input = [7, 0]\nerror = \"Неопределен операнд по адресу\"",
     "p.avt", kDivideAvt,
     "p.avt  Автокод  0/1       0/1    случай 1: ввод 7 0; ждали Неопределен операнд по адресу; "
     "получили Деление на нуль (адрес 08; Автокод, строка 3)"},
    {"StepLimitNamed",
     "output = [1]",
     "p.avt",
     {"L: GO L"},
     "p.avt  Автокод  0/1       0/1    случай 1: ввод ничего; ждали 1; получили предел 1000 шагов "
     "исчерпан"},
    {"CaseStepLimitNamed",
     "output = [1]\nmax_steps = 21",
     "p.avt",
     {"L: GO L"},
     "p.avt  Автокод  0/1       0/1    случай 1: ввод ничего; ждали 1; получили предел 21 шага "
     "исчерпан"},
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

class FailureTexts : public BatchTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FailureTexts, ToldInTheRow) {
  const FaultCase& c = GetParam();
  // The order matters in TOML: a key after [[case]] belongs to that case. The 1000 is therefore
  // the task's limit, while a max_steps inside c.task, such as 21, is the case's own.
  tree_.File("task.toml", std::string("max_steps = 1000\n[[case]]\n") + c.task + "\n");
  WriteProgram(c.file, c.program);
  BatchResult result = Batch({"grade", "task.toml", c.file});
  // The line breaks on both sides pin the row from start to end. A passing row such as "1/1
  // 1/1" would not match if any remark followed it.
  EXPECT_NE(result.out.find(std::string("\n") + c.row + "\n"), std::string::npos) << result.out;
  EXPECT_EQ(result.err, "");
}

// The names become parts of test names, so each must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Grade, FailureTexts, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// A case's own step limit serves the case alone: the task's holds for the others.
TEST_F(BatchTest, CaseStepLimitBesideTheTasks) {
  // The 10 above the first [[case]] is the task's limit. The 11 comes after the first case's
  // header and so is that case's own, and the second case falls back to 10.
  tree_.File("task.toml",
             "max_steps = 10\n[[case]]\ninput = [3]\noutput = [3, 2, 1]\nmax_steps = 11\n"
             "[[case]]\ninput = [3]\noutput = [3, 2, 1]\n");
  // A countdown from 3 prints 3, 2, 1 in 11 steps.
  WriteProgram("p.avt", {"INPUT N", "L1: OUTPUT N", "SUB N,<1>,N", "IFGO L1", "STOP"});
  // INPUT is 1 step, three rounds of OUTPUT, SUB and IFGO are 9, and STOP is the 11th. Under the
  // limit of 10 the three numbers are already printed when the steps run out before STOP, so the
  // second case fails although its output is the expected one.
  BatchResult result = Batch({"grade", "task.toml", "p.avt"});
  EXPECT_NE(result.out.find("p.avt  Автокод  1/2       1/2    случай 2: ввод 3; ждали 3 2 1; "
                            "получили 3 2 1, предел 10 шагов исчерпан\n"),
            std::string::npos)
      << result.out;
}

}  // namespace
}  // namespace batch_test
