// SPDX-License-Identifier: MIT
// The numbers of the input: decimal words between white space, in 32 bits.
#include "batch/number_input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace batch_test {
namespace {

using batch::InputStatus;
using batch::NumberInput;

// Reads until the input ends or fails: the numbers, then "end" or "bad:WORD".
std::vector<std::string> ReadAll(const std::string& text) {
  std::istringstream in(text);
  NumberInput input(&in);
  std::vector<std::string> read;
  for (int32_t value = 0;;) {
    InputStatus status = input.Next(value);
    if (status == InputStatus::Ended) return read.push_back("end"), read;
    if (status == InputStatus::NotANumber) return read.push_back("bad:" + input.Word()), read;
    read.push_back(std::to_string(value));
  }
}

TEST(NumberInput, ReadsDecimalWordsBetweenWhiteSpace) {
  struct Case {
    std::string text;
    std::vector<std::string> read;
  };
  const Case cases[] = {
      {"", {"end"}},
      {" \r\n\t\v\f", {"end"}},
      {"1 2\n3", {"1", "2", "3", "end"}},
      {"  -7\t+8\r\n0007", {"-7", "8", "7", "end"}},
      {"2147483647 -2147483648", {"2147483647", "-2147483648", "end"}},
      {"2147483648", {"bad:2147483648"}},
      {"-2147483649", {"bad:-2147483649"}},
      {"5 12a 6", {"5", "bad:12a"}},
      {"1,2", {"bad:1,2"}},
      {"+-1", {"bad:+-1"}},
      {"+", {"bad:+"}},
      {"-", {"bad:-"}},
      {"--1", {"bad:--1"}},
      {"0x10", {"bad:0x10"}},
      {"1.5", {"bad:1.5"}},
      // A byte order mark at the start is skipped; anywhere else it is no number.
      {"\xEF\xBB\xBF"
       "12 3",
       {"12", "3", "end"}},
      {"\xEF\xBB\xBF"
       "\r\n4",
       {"4", "end"}},
      {"\xEF\xBB\xBF", {"end"}},
      {"1 \xEF\xBB\xBF"
       "2",
       {"1",
        "bad:\xEF\xBB\xBF"
        "2"}},
      {"\xEF\xBB"
       "5",
       {"bad:\xEF\xBB"
        "5"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.text), c.read) << c.text;
}

// A word longer than any number is cut in the message and is no number, even
// when it is nothing but leading zeros and a digit.
TEST(NumberInput, LongWordIsNoNumber) {
  std::vector<std::string> read = ReadAll(std::string(100, '0') + "1 2");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0], "bad:" + std::string(64, '0'));
}

// Endless bytes without white space, as from /dev/zero: the word is given up
// as no number once it is longer than any number, and reading stops there.
class EndlessBytes : public std::streambuf {
 public:
  explicit EndlessBytes(char byte) : byte_(byte) {}
  size_t taken = 0;

 protected:
  int_type underflow() override { return traits_type::to_int_type(byte_); }
  int_type uflow() override {
    ++taken;
    return traits_type::to_int_type(byte_);
  }

 private:
  char byte_;
};

TEST(NumberInput, EndlessWordStopsTheReading) {
  for (char byte : {'\0', '7', 'x'}) {
    EndlessBytes bytes(byte);
    std::istream in(&bytes);
    NumberInput input(&in);
    int32_t value = 0;
    EXPECT_EQ(input.Next(value), InputStatus::NotANumber) << int(byte);
    EXPECT_EQ(input.Word(), std::string(64, byte)) << int(byte);
    EXPECT_LE(bytes.taken, 65u) << int(byte);
  }
}

TEST(NumberInput, NoStreamHasNoNumbers) {
  NumberInput input(nullptr);
  int32_t value = 0;
  EXPECT_EQ(input.Next(value), InputStatus::Ended);
}

// An interactive input is read no further than the number needs.
TEST(NumberInput, StopsRightAfterTheWord) {
  std::istringstream in("12\nrest");
  NumberInput input(&in);
  int32_t value = 0;
  ASSERT_EQ(input.Next(value), InputStatus::Read);
  EXPECT_EQ(value, 12);
  EXPECT_EQ(in.rdbuf()->sgetc(), '\n');
}

}  // namespace
}  // namespace batch_test
