// SPDX-License-Identifier: MIT
#include "batch/number_input.h"

#include <charconv>
#include <streambuf>
#include <string_view>

namespace batch {
namespace {

constexpr int kEnd = std::char_traits<char>::eof();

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
  std::streambuf* buffer = in_ == nullptr ? nullptr : in_->rdbuf();
  if (buffer == nullptr) return false;
  int c = buffer->sbumpc();
  while (c != kEnd && IsWhiteSpace(c)) c = buffer->sbumpc();
  if (c == kEnd) return false;
  ReadRestOfWord(*buffer, c);
  return true;
}

// The character after the word stays unread: an interactive input is not
// waited on longer than the word needs. Reading stops at a word longer than
// any number, so endless input without white space ends the run too.
void NumberInput::ReadRestOfWord(std::streambuf& buffer, int c) {
  while (true) {
    word_.push_back(static_cast<char>(c));
    int next = buffer.sgetc();
    if (next == kEnd || IsWhiteSpace(next)) return;
    if (word_.size() == kMaxWord) {
      cut_ = true;
      return;
    }
    c = buffer.sbumpc();
  }
}

// A UTF-8 byte order mark at the start of the input, as some editors save a
// text, is skipped. Its bytes are taken only while they match, so the first
// that differs stays unread, and the bytes of a partial mark begin the word.
bool NumberInput::ReadWordAfterByteOrderMark() {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::streambuf* buffer = in_ == nullptr ? nullptr : in_->rdbuf();
  if (!atStart_ || buffer == nullptr) return ReadWord();
  atStart_ = false;
  size_t matched = 0;
  while (matched < kByteOrderMark.size() &&
         buffer->sgetc() == static_cast<unsigned char>(kByteOrderMark[matched])) {
    buffer->sbumpc();
    ++matched;
  }
  if (matched == 0 || matched == kByteOrderMark.size()) return ReadWord();
  word_.assign(kByteOrderMark.substr(0, matched - 1));
  cut_ = false;
  ReadRestOfWord(*buffer, static_cast<unsigned char>(kByteOrderMark[matched - 1]));
  return true;
}

InputStatus NumberInput::Next(int32_t& value) {
  if (next_ < kept_.size()) {
    word_ = kept_[next_].word;
    cut_ = kept_[next_].cut;
    ++next_;
  } else if (!ReadWordAfterByteOrderMark()) {
    return InputStatus::Ended;
  } else if (keeping_) {
    kept_.push_back({word_, cut_});
    next_ = kept_.size();
  }
  if (cut_ || !ParseNumber(word_, value)) return InputStatus::NotANumber;
  return InputStatus::Read;
}

}  // namespace batch
