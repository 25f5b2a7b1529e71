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
  // waited on longer than the word needs. Reading stops at a word longer than
  // any number, so endless input without white space ends the run too.
  while (true) {
    word_.push_back(static_cast<char>(c));
    int next = buffer->sgetc();
    if (next == kEnd || IsWhiteSpace(next)) return true;
    if (word_.size() == kMaxWord) {
      cut_ = true;
      return true;
    }
    c = buffer->sbumpc();
  }
}

InputStatus NumberInput::Next(int32_t& value) {
  if (next_ < kept_.size()) {
    word_ = kept_[next_].word;
    cut_ = kept_[next_].cut;
    ++next_;
  } else if (!ReadWord()) {
    return InputStatus::Ended;
  } else if (keeping_) {
    kept_.push_back({word_, cut_});
    next_ = kept_.size();
  }
  if (cut_ || !ParseNumber(word_, value)) return InputStatus::NotANumber;
  return InputStatus::Read;
}

}  // namespace batch
