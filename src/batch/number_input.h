// SPDX-License-Identifier: MIT
// The numbers that the INPUT commands of a batch run read: decimal words
// separated by white space, each within -2147483648 .. 2147483647.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace batch {

enum class InputStatus { Read, Ended, NotANumber };

// Where the numbers of a run's INPUT commands come from.
class RunInput {
 public:
  virtual ~RunInput() = default;
  // The next number. After NotANumber, Word() is the word that was read.
  virtual InputStatus Next(int32_t& value) = 0;
  virtual std::string Word() const { return {}; }
};

class NumberInput : public RunInput {
 public:
  explicit NumberInput(std::istream* in) : in_(in) {}  // null: there are no numbers

  // For several programs reading one input that cannot be read again (the
  // standard input): the words read are kept, and after Rewind they are read
  // once more before the input goes on.
  void KeepWords() { keeping_ = true; }
  void Rewind() { next_ = 0; }

  InputStatus Next(int32_t& value) override;
  std::string Word() const override { return word_; }

 private:
  static constexpr size_t kMaxWord = 64;  // bytes kept of a word; a longer one is no number

  bool ReadWord();                                         // false at the end of the input
  void ReadRestOfWord(std::streambuf& buffer, int first);  // `first` already taken
  bool ReadWordAfterByteOrderMark();

  std::istream* in_;
  std::string word_;
  bool cut_ = false;     // the word was longer than kMaxWord
  bool atStart_ = true;  // no word read yet
  struct KeptWord {
    std::string word;
    bool cut;
  };
  bool keeping_ = false;
  std::vector<KeptWord> kept_;
  size_t next_ = 0;  // the next kept word to read again
};

}  // namespace batch
