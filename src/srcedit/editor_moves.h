// SPDX-License-Identifier: MIT
// Cursor moves of the source editor: inside the line, by line, by page and to
// either end of the text. Moves to another line commit the current one first.
#pragma once

#include "srcedit/editor.h"

namespace srcedit {

void MoveLeft(Editor& ed);
void MoveRight(Editor& ed);  // stops at the end of the line and at column 80
void MoveHome(Editor& ed);
void MoveEnd(Editor& ed);  // after the last character, also past column 80

void LineUp(Editor& ed);
void LineDown(Editor& ed);  // does nothing on the last line
void PageDown(Editor& ed);
void PageUp(Editor& ed);
void TextStart(Editor& ed);  // Ctrl+Home
void TextEnd(Editor& ed);    // Ctrl+End

}  // namespace srcedit
