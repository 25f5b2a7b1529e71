// SPDX-License-Identifier: MIT
#include "grade/task_depth.h"

#include "platform/cp866.h"

namespace grade {
namespace {

using platform::literals::operator""_cp;

// Walks the text as the TOML reader will, far enough to know what lies in
// strings and comments, and counts the levels outside them.
class DepthScan {
 public:
  explicit DepthScan(std::string_view text) : text_(text) {}

  bool Run(TaskMistake& mistake) {
    while (at_ < text_.size()) {
      if (!Step()) {
        mistake = TaskMistake{line_, column_, problem_};
        return false;
      }
    }
    return true;
  }

 private:
  // One character, or a whole string or comment, outside strings.
  bool Step() {
    const char c = text_[at_];
    if (c == '"' || c == '\'') return SkipString(c);
    if (c == '#') {
      while (at_ < text_.size() && text_[at_] != '\n') Advance();
      return true;
    }
    if (c == '[' || c == '{') {
      if (++nesting_ > kMaxTaskDepth)
        return Refuse("списки и таблицы вложены глубже 64 уровней"_cp);
      dots_ = 0;
    } else if (c == ']' || c == '}') {
      nesting_ = nesting_ > 0 ? nesting_ - 1 : 0;
      dots_ = 0;
    } else if (c == '.') {
      if (++dots_ >= kMaxTaskDepth) return Refuse("в ключе больше 64 частей через точку"_cp);
    } else if (c == '\n' || c == '=' || c == ',') {
      dots_ = 0;
    }
    Advance();
    return true;
  }

  // A basic ("...", """...""") or literal ('...', '''...''') string; only
  // basic strings know escapes. A single-line string ends at its line end.
  bool SkipString(char quote) {
    const std::string_view triple(quote == '"' ? "\"\"\"" : "'''");
    const bool multiLine = text_.substr(at_, 3) == triple;
    for (int k = multiLine ? 3 : 1; k > 0; --k) Advance();
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (multiLine ? text_.substr(at_, 3) == triple : c == quote) {
        for (int k = multiLine ? 3 : 1; k > 0; --k) Advance();
        return true;
      }
      if (!multiLine && c == '\n') return true;
      if (c == '\\' && quote == '"' && at_ + 1 < text_.size()) Advance();
      Advance();
    }
    return true;
  }

  // Lines from 1; columns count UTF-8 characters, as the reader's do.
  void Advance() {
    const auto c = static_cast<unsigned char>(text_[at_++]);
    if (c == '\n') {
      ++line_;
      column_ = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++column_;
    }
  }

  bool Refuse(std::string message) {
    problem_ = std::move(message);
    return false;
  }

  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
  int column_ = 1;
  int nesting_ = 0;
  int dots_ = 0;
  std::string problem_;
};

}  // namespace

bool DepthWithinBound(std::string_view text, TaskMistake& mistake) {
  return DepthScan(text).Run(mistake);
}

}  // namespace grade
