// SPDX-License-Identifier: MIT
// The menu widget: a full menu screen with a double-framed box of up to ten
// items, a highlight moved with the arrow keys, and the keys that end it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "screen/ui.h"

namespace screen {

enum class MenuResult { Back = 0, Help = 1, Chosen = 2, Quit = 3 };

// Draws the menu screen and runs its key loop. `choice` (1..items.size())
// places the highlight on entry and follows it. With noEscape, ESC is refused.
// Title and items are code page 866.
MenuResult RunMenu(Ui& ui, bool noEscape, int& choice, std::string_view title,
                   std::span<const std::string> items);

}  // namespace screen
