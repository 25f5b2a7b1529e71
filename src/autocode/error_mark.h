// SPDX-License-Identifier: MIT
// The "?" that marks the first error in the text line.
#pragma once

#include <string>

namespace autocode {

// Inserts "?" at the column (the characters from there on move one place to
// the right) and cuts the line at 255 characters. When the column lies past
// 255, the mark takes column 255 so that it stays in the line. Returns the
// column of the mark.
int MarkError(std::string& line, int column);

}  // namespace autocode
