// SPDX-License-Identifier: MIT
// What the fuzz targets share: failing a property (abort, so that libFuzzer
// keeps the input), bytes as a program text, and the check that a
// translation error marked its line and nothing else.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/source_text.h"

namespace fuzz {

inline void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

// The bytes cut into lines at LF: at most 64 lines of at most 255 bytes.
inline core::SourceText TextOf(std::string_view data) {
  core::SourceText text;
  text.count = 0;
  while (!data.empty() && text.count < core::kMaxLines) {
    const size_t end = std::min(data.find('\n'), data.size());
    text.lines[text.count++] = std::string(data.substr(0, std::min<size_t>(end, 255)));
    data.remove_prefix(std::min(end + 1, data.size()));
  }
  return text;
}

// The faulty line holds the "?" at the column and nothing else changed.
inline void CheckMarkedError(const core::SourceText& before, const core::SourceText& after,
                             int line, int column) {
  Require(line >= 1 && line <= std::max(before.count, 1), "error line outside the text");
  std::string expected = before.Line(line);
  Require(column >= 1 && column <= static_cast<int>(expected.size()) + 1,
          "error column outside the line");
  expected.insert(column - 1, 1, '?');
  if (expected.size() > 255) expected.resize(255);
  Require(after.Line(line) == expected, "the faulty line is not the marked line");
  Require(after.count == std::max(before.count, line), "line count changed");
  for (int i = 1; i <= core::kMaxLines; ++i)
    if (i != line) Require(after.Line(i) == before.Line(i), "another line changed");
}

}  // namespace fuzz
