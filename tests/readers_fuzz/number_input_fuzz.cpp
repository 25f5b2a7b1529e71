// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as the numbers of a batch run. The reader
// takes exactly the white-space separated words of the input: a word of an
// optional sign and at most 64 characters of digits within 32 bits is its
// number, any other word ends the reading, and no word is read past 64 bytes.
// A UTF-8 byte order mark at the very start is skipped.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "batch/number_input.h"
#include "fuzz_checks.h"

namespace {

using batch::InputStatus;
using fuzz::Require;

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";

bool NumberOf(std::string_view word, int32_t& value) {
  if (word.empty() || word.size() > 64) return false;
  bool negative = word[0] == '-';
  if (word[0] == '+' || word[0] == '-') word.remove_prefix(1);
  if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos) return false;
  int64_t number = 0;
  for (char c : word) {
    number = number * 10 + (c - '0');
    if (number > 2147483648LL) return false;
  }
  if (negative) number = -number;
  if (number > 2147483647LL) return false;
  value = static_cast<int32_t>(number);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  batch::NumberInput input(&in);
  std::string_view rest = text;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);  // a byte order mark is skipped
  for (;;) {
    size_t start = rest.find_first_not_of(kWhiteSpace);
    int32_t value = 0;
    InputStatus status = input.Next(value);
    if (start == std::string_view::npos) {
      Require(status == InputStatus::Ended, "numbers after the end of the input");
      return 0;
    }
    rest.remove_prefix(start);
    const std::string_view word = rest.substr(0, rest.find_first_of(kWhiteSpace));
    int32_t expected = 0;
    if (!NumberOf(word, expected)) {
      Require(status == InputStatus::NotANumber, "a word that is no number was taken");
      Require(input.Word() == word.substr(0, 64), "the word told is not the word read");
      const auto consumed = static_cast<size_t>(in.tellg());
      Require(consumed <= text.size() - rest.size() + 64, "read on past the word");
      return 0;
    }
    Require(status == InputStatus::Read && value == expected, "a number read otherwise");
    rest.remove_prefix(word.size());
  }
}
