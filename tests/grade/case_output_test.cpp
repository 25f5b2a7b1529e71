// SPDX-License-Identifier: MIT
// The printed numbers of a case, compared as they come: the verdict, the
// count and the few numbers kept around the first difference.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "grade/case_run.h"

namespace grade_test {
namespace {

using grade::CaseOutput;
using grade::ShownNumbers;

std::vector<int32_t> Range(int32_t from, int32_t count) {
  std::vector<int32_t> numbers(static_cast<size_t>(count));
  std::iota(numbers.begin(), numbers.end(), from);
  return numbers;
}

std::vector<int32_t> With(std::vector<int32_t> numbers, size_t index, int32_t value) {
  numbers[index] = value;
  return numbers;
}

std::vector<int32_t> ShownOf(const ShownNumbers& shown) {
  return {shown.numbers.begin(), shown.numbers.begin() + static_cast<long>(shown.shown)};
}

struct OutputCase {
  const char* name;
  std::vector<int32_t> expected;
  std::vector<int32_t> printed;
  bool matches;
  uint64_t from;
  std::vector<int32_t> shown;
};

TEST(CaseOutput, KeepsTheNumbersAroundTheFirstDifference) {
  const std::vector<int32_t> hundred = Range(0, 100);
  const OutputCase cases[] = {
      {"Equal", {1, 2, 3}, {1, 2, 3}, true, 0, {1, 2, 3}},
      {"NothingPrinted", {1}, {}, false, 0, {}},
      {"EarlyDifference", hundred, With(hundred, 3, -1), false, 0, {0, 1, 2, -1, 4, 5, 6, 7, 8, 9}},
      {"LateDifference",
       hundred,
       With(hundred, 50, -1),
       false,
       48,
       {48, 49, -1, 51, 52, 53, 54, 55, 56, 57}},
      {"DifferenceAtTheEnd", hundred, With(hundred, 99, -1), false, 97, {97, 98, -1}},
      {"TooFew", hundred, Range(0, 40), false, 38, {38, 39}},
      {"TooMany", Range(0, 40), hundred, false, 38, {38, 39, 40, 41, 42, 43, 44, 45, 46, 47}},
      {"EqualAndLong", hundred, hundred, true, 98, {98, 99}},
  };
  for (const OutputCase& c : cases) {
    CaseOutput output(&c.expected, 1000);
    for (int32_t number : c.printed) ASSERT_TRUE(output.Number(number)) << c.name;
    ShownNumbers shown = output.Shown();
    EXPECT_EQ(output.Matches(), c.matches) << c.name;
    EXPECT_EQ(shown.count, c.printed.size()) << c.name;
    EXPECT_EQ(shown.from, c.from) << c.name;
    EXPECT_EQ(ShownOf(shown), c.shown) << c.name;
  }
}

// Without expected numbers the first ones are kept; past the limit none is
// taken, so a program printing for ever costs nothing more.
TEST(CaseOutput, KeepsTheFirstNumbersAndRefusesThoseOverTheLimit) {
  CaseOutput output(nullptr, 1000000);
  uint64_t taken = 0;
  while (output.Number(static_cast<int32_t>(taken))) ++taken;
  EXPECT_EQ(taken, 1000000u);
  EXPECT_FALSE(output.Matches());
  ShownNumbers shown = output.Shown();
  EXPECT_EQ(shown.count, 1000000u);
  EXPECT_EQ(shown.from, 0u);
  EXPECT_EQ(ShownOf(shown), Range(0, 10));
}

}  // namespace
}  // namespace grade_test
