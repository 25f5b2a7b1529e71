// SPDX-License-Identifier: MIT
#include "srcedit/text_lines.h"

#include <utility>

namespace srcedit {

// Whole lines are inserted or removed by moving the strings between neighbouring slots; numbers
// out of range change nothing.
void InsertLine(core::SourceText& text, int n, std::string line) {
  if (text.count >= core::kMaxLines || n < 1 || n > text.count + 1) return;
  // Runs from the last line back, so no line is overwritten before it has moved.
  for (int i = text.count; i >= n; --i) text.Line(i + 1) = std::move(text.Line(i));
  text.Line(n) = std::move(line);
  ++text.count;
}

void RemoveLine(core::SourceText& text, int n) {
  if (n < 1 || n > text.count) return;
  for (int i = n; i < text.count; ++i) text.Line(i) = std::move(text.Line(i + 1));
  text.Line(text.count).clear();
  --text.count;
}

}  // namespace srcedit
