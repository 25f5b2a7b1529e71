// SPDX-License-Identifier: MIT
#include "autocode/error_mark.h"

#include <algorithm>

#include "core/source_text.h"

namespace autocode {

int MarkError(std::string& line, int column) {
  // Cut before clamping, so that the column is limited by the length that remains.
  if (line.size() > core::kMaxLineLength) line.resize(core::kMaxLineLength);
  // Column 20 in a line of 10 characters becomes 11, which appends the mark.
  column = std::clamp(column, 1, std::min(static_cast<int>(line.size()) + 1, core::kMaxLineLength));
  line.insert(static_cast<size_t>(column - 1), 1, '?');
  if (line.size() > core::kMaxLineLength) line.resize(core::kMaxLineLength);
  return column;
}

}  // namespace autocode
