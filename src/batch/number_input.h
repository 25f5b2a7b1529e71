// The numbers that the INPUT commands of a batch run read: decimal words
// separated by white space, each within -2147483648 .. 2147483647.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace batch {

enum class InputStatus { Read, Ended, NotANumber };

class NumberInput {
 public:
  explicit NumberInput(std::istream* in) : in_(in) {}  // null: there are no numbers

  // The next number. After NotANumber, Word() is the word that was read.
  InputStatus Next(int32_t& value);
  const std::string& Word() const { return word_; }

 private:
  static constexpr size_t kMaxWord = 64;  // bytes kept of a word; a longer one is no number

  bool ReadWord();  // false at the end of the input
  bool ReadWordAfterByteOrderMark();

  std::istream* in_;
  std::string word_;
  bool cut_ = false;     // the word was longer than kMaxWord
  bool atStart_ = true;  // no word read yet
};

}  // namespace batch
