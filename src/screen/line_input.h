// SPDX-License-Identifier: MIT
// The one-line text field in which a file name is typed.
#pragma once

#include <string>

#include "screen/ui.h"

namespace screen {

// Edits `text` in the field x1..x2 of row y of the current window, drawn in
// the current attribute. The first key, if it is an accepted character,
// replaces the default text. Enter keeps the edit and returns true; ESC puts
// back the entry text and returns false (cancelled).
bool LineInput(Ui& ui, std::string& text, int x1, int x2, int y);

}  // namespace screen
