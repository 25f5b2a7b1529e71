// SPDX-License-Identifier: MIT
// Programs that run: Pascal to Автокод to memory, executed with numbers fed
// to the indicator; the numbers written are compared.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "machine/execute.h"
#include "pascal_cases.h"
#include "platform/cp866.h"
#include "sample_programs.h"
#include "translate/translate_program.h"

namespace pascal_test {
namespace {

// Feeds the numbers typed at the indicator and collects the numbers shown.
struct IndicatorIo : machine::ExecutionIo {
  // Only a reference is kept, so the machine state has to outlive this object, and it must be the
  // same state that executes the program.
  explicit IndicatorIo(core::MachineState& m) : machine(m) {}
  core::MachineState& machine;
  std::deque<int32_t> typed;
  std::vector<int32_t> written;
  // Once set it stays set, so a single read too many is still known after the run.
  bool ranOut = false;

  // With nothing left to read it supplies 0 and still reports success, so the run goes on and the
  // shortage is noted in ranOut. The check has to come before the pop, which may empty the queue
  // on a rightful read of the last number.
  bool ReadNumber(core::Cell& indicator) override {
    ranOut |= typed.empty();
    core::CellOfValue(typed.empty() ? 0 : typed.front(), indicator);
    if (!typed.empty()) typed.pop_front();
    return true;
  }
  void PauseToReadIndicator() override {
    // A written number is taken from the indicator cell at the moment the machine pauses. Cells
    // are numbered from 1 and the memory array from 0, hence the - 1.
    written.push_back(core::ValueOfCell(machine.memory[core::kIndicatorCell - 1]));
  }
};

struct RunResult {
  std::vector<int32_t> written;
  std::string fault;  // UTF-8, empty when the program stopped
};

// Bounds the run, so a program that loops for ever fails its test and does not hang it.
constexpr int kInstructionLimit = 100000;

// Translates the Pascal text into machine memory, then executes one instruction at a time until
// STOP, a fault or the limit. Numbers written before a fault are kept in the result, so a case can
// check both.
RunResult RunPascal(const std::vector<std::string>& program, std::vector<int32_t> typed) {
  RunResult result;
  core::SourceText pascalText = TextOf(program);
  core::SourceText autocodeText;
  core::MachineState m;
  autocode::Tables tables;
  const std::optional<translate::Error> error =
      translate::TranslateProgram(core::ProgramKind::Pascal, pascalText, autocodeText, m, tables);
  if (error) {
    // The prefix keeps an error of the translation apart from a fault of the running program, as
    // both end up in the same field.
    result.fault = "translation: " + platform::Utf8(translate::MessageOf(*error));
    return result;
  }
  IndicatorIo io(m);
  io.typed.assign(typed.begin(), typed.end());
  for (int n = 0; n < kInstructionLimit; ++n) {
    const machine::Outcome outcome = machine::ExecuteInstruction(m, io);
    if (outcome.kind == machine::OutcomeKind::Stop) break;
    if (outcome.kind == machine::OutcomeKind::Error) {
      result.fault = platform::Utf8(machine::FaultMessage(outcome));
      break;
    }
    // Reached only when the instruction neither stopped nor failed, so in the last round it means
    // that the limit is used up.
    if (n + 1 == kInstructionLimit) result.fault = "no STOP";
  }
  // Replaces any earlier fault, since that may be just a result of the zeros supplied in place of
  // missing numbers, a division by zero for example.
  if (io.ranOut) result.fault = "more numbers read than typed";
  result.written = io.written;
  return result;
}

struct RunCase {
  const char* name;
  std::vector<std::string> program;
  std::vector<int32_t> typed;
  std::vector<int32_t> written;
  // Empty by default, so only the rows that expect a fault have to name one.
  std::string fault = "";
};

// Test names carry the case name; the parameter prints as that name too.
void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

class Runs : public ::testing::TestWithParam<RunCase> {};

TEST_P(Runs, WriteTheseNumbers) {
  const RunCase& c = GetParam();
  const RunResult result = RunPascal(c.program, c.typed);
  // Checked first, so a failed translation or a fault is shown next to the missing numbers it
  // explains.
  EXPECT_EQ(result.fault, c.fault);
  EXPECT_EQ(result.written, c.written);
}

using testing_rig::kPascalFactorial;
using testing_rig::kPascalForSum;
using testing_rig::kPascalMaximum;
using testing_rig::kPascalSum;

// An IF inside the ELSE part of another, so each input has to take exactly one of three ways.
const std::vector<std::string> kSign = {
    "var x, s: integer;",
    "begin read(x); if x > 0 then s := 1 else if x < 0 then s := -1 else s := 0; write(s) end."};
// The first ELSE belongs to the inner IF and the second to the outer one: a = 1, b = 0 gives 2,
// while a = 0 gives 3 whatever b is.
const std::vector<std::string> kNestedIfs = {
    "var a, b, x: integer;", "begin read(a, b); x := 0;",
    "if a > 0 then if b > 0 then x := 1 else x := 2 else x := 3; write(x) end."};
// Division truncates towards zero and the remainder takes the sign of the dividend: -7 and 2 give
// -3 and -1, 7 and -2 give -3 and 1.
const std::vector<std::string> kDivMod = {
    "var a, b, q, r: integer;", "begin read(a, b); q := a div b; r := a mod b; write(q, r) end."};
// Used on both sides of the 32-bit limit: 46340 squared is 2147395600 and fits, 46341 squared is
// 2147488281 and exceeds 2147483647.
const std::vector<std::string> kSquare = {"var x: integer;",
                                          "begin read(x); x := x * x; write(x) end."};

// After a finished FOR loop the variable is one step past the bound, so the nested loops end with
// x = 4 and a = 0, and the sum is 1 + 3 + 6 = 10. A skipped loop leaves its variable alone, as the
// 7 shows. The bound is taken once: n grows from 3 to 6 in the body, yet the loop runs three
// times. In the last row the number written before the overflow still counts.
INSTANTIATE_TEST_SUITE_P(
    Programs, Runs,
    ::testing::Values(
        RunCase{"Sum", kPascalSum, {3, 4}, {11}},
        RunCase{"SumOfNegatives", kPascalSum, {-3, -4}, {-11}},
        RunCase{"MaximumSecond", kPascalMaximum, {5, 9}, {9}},
        RunCase{"MaximumFirst", kPascalMaximum, {9, 5}, {9}},
        RunCase{"MaximumOfEqual", kPascalMaximum, {-7, -7}, {-7}},
        RunCase{"ForSum", kPascalForSum, {10}, {55}},
        RunCase{"ForSumOfOne", kPascalForSum, {1}, {1}},
        RunCase{"ForSumSkipped", kPascalForSum, {0}, {0}},
        RunCase{"Factorial", kPascalFactorial, {5}, {120}},
        RunCase{"FactorialOfOne", kPascalFactorial, {1}, {1}},
        RunCase{"FactorialOfTwelve", kPascalFactorial, {12}, {479001600}},
        RunCase{"NestedLoops",
                {"var x, a, s: integer;",
                 "begin s := 0; for x := 1 to 3 do for a := x downto 1 do s := s + a;",
                 "write(s, x, a) end."},
                {},
                {10, 4, 0}},
        RunCase{"Downto",
                {"var i, n: integer;", "begin read(n); for i := n downto 1 do write(i) end."},
                {3},
                {3, 2, 1}},
        RunCase{"SkippedLoopKeepsTheVariable",
                {"var i, s: integer;",
                 "begin i := 7; s := 0; for i := 5 to 1 do s := s + 1; write(i, s) end."},
                {},
                {7, 0}},
        RunCase{"BoundsComputedOnce",
                {"var i, n, k: integer;",
                 "begin n := 3; k := 0; for i := 1 to n do begin n := n + 1; k := k + 1 end;",
                 "write(k, n) end."},
                {},
                {3, 6}},
        RunCase{"WhileNeverEntered",
                {"var n: integer;", "begin read(n); while n < 0 do n := n + 1; write(n) end."},
                {4},
                {4}},
        RunCase{"SignPositive", kSign, {5}, {1}}, RunCase{"SignNegative", kSign, {-5}, {-1}},
        RunCase{"SignZero", kSign, {0}, {0}}, RunCase{"InnerThen", kNestedIfs, {1, 1}, {1}},
        RunCase{"InnerElse", kNestedIfs, {1, 0}, {2}},
        RunCase{"OuterElse", kNestedIfs, {0, 1}, {3}},
        RunCase{"DivModNegativeDividend", kDivMod, {-7, 2}, {-3, -1}},
        RunCase{"DivModNegativeDivisor", kDivMod, {7, -2}, {-3, 1}},
        RunCase{"DivModBothNegative", kDivMod, {-7, -2}, {3, -1}},
        RunCase{"DivisionByZero", kDivMod, {7, 0}, {}, "Деление на нуль"},
        RunCase{"SquareFits", kSquare, {46340}, {2147395600}},
        RunCase{"SquareOverflows", kSquare, {46341}, {}, "Переполнение при умножении"},
        RunCase{"SumOverflows",
                {"var x: integer;", "begin x := 2147483646; write(x); x := x + 1; write(x) end."},
                {},
                {2147483646},
                "Переполнение при сложении"}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// Every relation, in both spellings, against the same comparison in C++: as
// the condition of an IF, and of a WHILE whose body makes it false (with the
// pair c, d for which it fails).
TEST(Runs, RelationsCompareAsWritten) {
  struct Relation {
    std::string text;
    // A lambda without captures converts to this plain function pointer.
    bool (*holds)(int32_t, int32_t);
    int32_t c;
    int32_t d;
  };
  const Relation relations[] = {
      {"=", [](int32_t a, int32_t b) { return a == b; }, 1, 2},
      {"<", [](int32_t a, int32_t b) { return a < b; }, 2, 1},
      {">", [](int32_t a, int32_t b) { return a > b; }, 1, 2},
      {"<=", [](int32_t a, int32_t b) { return a <= b; }, 2, 1},
      {"=<", [](int32_t a, int32_t b) { return a <= b; }, 2, 1},
      {">=", [](int32_t a, int32_t b) { return a >= b; }, 1, 2},
      {"=>", [](int32_t a, int32_t b) { return a >= b; }, 1, 2},
      {"<>", [](int32_t a, int32_t b) { return a != b; }, 1, 1},
      {"><", [](int32_t a, int32_t b) { return a != b; }, 1, 1},
  };
  for (const Relation& r : relations) {
    // The values of a and b together cover less, equal and greater, with equal and different
    // signs.
    for (int32_t a : {-2, 1, 2, 3}) {
      for (int32_t b : {-2, 2}) {
        // The relation is pasted into the program twice. For "<" with a = 1 and b = 2, x becomes
        // 1, and the loop runs once, because its body sets a = 2 and b = 1, for which "<" fails.
        // When the relation does not hold at the start, both x and y stay 0. A loop that did not
        // end would be stopped by the instruction limit.
        const RunResult result =
            RunPascal({"var a, b, c, d, x, y: integer;",
                       "begin read(a, b, c, d); if a " + r.text + " b then x := 1 else x := 0;",
                       "y := 0; while a " + r.text + " b do begin y := y + 1; a := c; b := d end;",
                       "write(x, y) end."},
                      {a, b, r.c, r.d});
        const int32_t expected = r.holds(a, b) ? 1 : 0;
        // IF and WHILE must agree, so the same number is expected twice.
        EXPECT_EQ(result.written, (std::vector<int32_t>{expected, expected}))
            << a << " " << r.text << " " << b << " " << result.fault;
      }
    }
  }
}

// Expressions against the same arithmetic in C++ (division truncates there too).
TEST(Runs, ExpressionsComputeAsWritten) {
  struct Expression {
    std::string text;
    int32_t (*value)(int32_t, int32_t, int32_t);
  };
  // Each lambda repeats the expression in C++, where the unary minus applies before the
  // multiplication or remainder that follows it. The name n is the constant -3 from the program,
  // so "- n" appears as + 3.
  const Expression expressions[] = {
      {"a + b * c", [](int32_t a, int32_t b, int32_t c) { return a + b * c; }},
      {"(a + b) * c", [](int32_t a, int32_t b, int32_t c) { return (a + b) * c; }},
      {"a - b - c", [](int32_t a, int32_t b, int32_t c) { return a - b - c; }},
      {"a - (b - c)", [](int32_t a, int32_t b, int32_t c) { return a - (b - c); }},
      {"-a * b div c", [](int32_t a, int32_t b, int32_t c) { return -a * b / c; }},
      {"-(a + b) mod c", [](int32_t a, int32_t b, int32_t c) { return -(a + b) % c; }},
      {"a * b + c * a - b div c",
       [](int32_t a, int32_t b, int32_t c) { return a * b + c * a - b / c; }},
      {"1 + (2 * (3 + (4 * a)))", [](int32_t a, int32_t, int32_t) { return 1 + 2 * (3 + 4 * a); }},
      {"(a mod 7 + b div 3) * (c - 2) - n",
       [](int32_t a, int32_t b, int32_t c) { return (a % 7 + b / 3) * (c - 2) + 3; }},
  };
  for (const Expression& e : expressions) {
    for (int32_t a : {-17, 5, 100}) {
      // Both are derived from a, which gives three different triples: (-17, 15, -5), (5, 5, -5)
      // and (100, -43, 3). c is 3 or -5 and so never zero, which the divisions by c rely on.
      const int32_t b = 7 - a / 2;
      const int32_t c = a % 4 == 0 ? 3 : -5;
      const RunResult result =
          RunPascal({"var x, a, b, c: integer; const n = -3;",
                     "begin read(a, b, c); x := " + e.text + "; write(x) end."},
                    {a, b, c});
      // Checked apart from the numbers, so an overflow or an error of the translation is reported
      // by its message.
      EXPECT_EQ(result.fault, "") << e.text;
      // With a = 5, b = 5 and c = -5 the first expression has to write -20, where adding before
      // multiplying would give -50.
      EXPECT_EQ(result.written, std::vector<int32_t>{e.value(a, b, c)}) << e.text << " a=" << a;
    }
  }
}

}  // namespace
}  // namespace pascal_test
