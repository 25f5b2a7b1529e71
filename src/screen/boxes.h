// SPDX-License-Identifier: MIT
// The boxes every screen shares: the prompt that waits for Enter, the yes/no
// choice and the message box.
#pragma once

#include <string_view>

#include "screen/ui.h"

namespace screen {

// Writes " Для продолжения нажмите <Enter> " at column W - 35 of the window's
// last row and waits for Enter; keys typed before are discarded. Ctrl+C
// requests the end of the program (Keyboard::RequestQuit) and returns.
void WaitForEnter(Ui& ui);

// " Да " at (xYes, y) in the current attribute, " Нет " at (xNo, y) in the
// selected attribute; Left/"K" and Right/"M" move, Enter answers. Returns true
// for "Да". Keys typed before are discarded; ESC is ignored. False once the
// program is to end.
bool AskYesNo(Ui& ui, int xYes, int xNo, int y, uint8_t selectedAttr);

// A framed box over the screen with one or two centred lines (code page 866)
// and the Enter prompt; the screen is put back afterwards. The window is left
// at the box's rectangle.
void MessageBox(Ui& ui, std::string_view line1, std::string_view line2 = {});

// Opens a box on the screen rectangle (x1, y1)-(x2, y2): cleared in its
// colours and framed with DialogFrame. The window stays at the box.
void OpenBox(Ui& ui, int x1, int y1, int x2, int y2, ColorRole back, ColorRole text);

}  // namespace screen
