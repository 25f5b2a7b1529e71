#include "batch/number_input.h"

#include <charconv>
#include <streambuf>
#include <string_view>

namespace batch {
namespace {

bool IsWhiteSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// An optional sign and decimal digits, the whole word, within 32 bits.
bool ParseNumber(std::string_view word, int32_t& value) {
  if (word.size() > 1 && word.front() == '+' && word[1] != '-') word.remove_prefix(1);
  auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), value);
  return status == std::errc() && end == word.data() + word.size() && !word.empty();
}

}  // namespace

bool NumberInput::ReadWord() {
  word_.clear();
  cut_ = false;
  if (in_ == nullptr) return false;
  std::streambuf* buffer = in_->rdbuf();
  if (buffer == nullptr) return false;
  constexpr int kEnd = std::char_traits<char>::eof();
  int c = buffer->sbumpc();
  while (c != kEnd && IsWhiteSpace(c)) c = buffer->sbumpc();
  if (c == kEnd) return false;
  // The character after the word stays unread: an interactive input is not
  // waited on longer than the word needs.
  while (true) {
    if (word_.size() < kMaxWord) {
      word_.push_back(static_cast<char>(c));
    } else {
      cut_ = true;
    }
    int next = buffer->sgetc();
    if (next == kEnd || IsWhiteSpace(next)) return true;
    c = buffer->sbumpc();
  }
}

// A UTF-8 byte order mark at the start of the input, as some editors save a
// text, is no part of the first word.
bool NumberInput::ReadWordAfterByteOrderMark() {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (!ReadWord()) return false;
  if (!atStart_) return true;
  atStart_ = false;
  if (word_.compare(0, kByteOrderMark.size(), kByteOrderMark) != 0) return true;
  word_.erase(0, kByteOrderMark.size());
  return !word_.empty() || ReadWord();
}

InputStatus NumberInput::Next(int32_t& value) {
  if (!ReadWordAfterByteOrderMark()) return InputStatus::Ended;
  if (cut_ || !ParseNumber(word_, value)) return InputStatus::NotANumber;
  return InputStatus::Read;
}

}  // namespace batch
