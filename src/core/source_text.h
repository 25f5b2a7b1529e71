// SPDX-License-Identifier: MIT
// A program text: 64 lines of up to 255 single-byte (code page 866)
// characters, and the count of lines in use. The Автокод and Pascal stores,
// the translators and the program files share it.
#pragma once

#include <array>
#include <string>

namespace core {

inline constexpr int kMaxLines = 64;
inline constexpr int kMaxLineLength = 255;

struct SourceText {
  std::array<std::string, kMaxLines> lines{};  // line n is lines[n - 1]
  int count = 1;

  std::string& Line(int n) { return lines[n - 1]; }
  const std::string& Line(int n) const { return lines[n - 1]; }
};

// Start-up state: 64 empty lines, line count 1.
inline void ResetText(SourceText& text) {
  for (std::string& line : text.lines) line.clear();
  text.count = 1;
}

}  // namespace core
