// SPDX-License-Identifier: MIT
// Changes to the text in the source editor: typing, splitting a line with
// Enter, deleting characters, joining lines and deleting a whole line.
#pragma once

#include <cstdint>

#include "srcedit/editor.h"

namespace srcedit {

// Why an edit was refused; the text is unchanged then.
enum class Refusal {
  None,
  LineFull,     // typing into a line of 80 characters
  TextFull,     // Enter with 64 lines
  JoinTooLong,  // the joined line would pass 255 characters
};

// Inserts a character of the four character classes before the cursor; other
// codes, and any code while the cursor stands beyond column 80, are ignored.
Refusal TypeChar(Editor& ed, uint8_t code);
Refusal SplitLine(Editor& ed);       // Enter
Refusal DeleteForward(Editor& ed);   // Delete; at the end of the line joins the next one
Refusal DeleteBackward(Editor& ed);  // Backspace; in column 1 joins to the previous line
void DeleteLine(Editor& ed);         // Ctrl+Y

}  // namespace srcedit
