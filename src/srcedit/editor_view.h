// SPDX-License-Identifier: MIT
// The source editor's screen: title bar, message area and position indicator
// on row 2, the text area on rows 3..24, the key legend on row 25.
#pragma once

#include <string_view>

#include "screen/ui.h"
#include "srcedit/editor.h"

namespace srcedit {

// Clears the screen in EditBack and draws all of it. A non-empty
// translationMessage (code page 866) stands at column 3 of row 2, without a bell.
void DrawEditorScreen(screen::Ui& ui, const Editor& ed, std::string_view translationMessage);

// Rows 3..24: lines top .. top + 21, the current one from the buffer in
// EditLineText; rows past the last line blank.
void DrawTextArea(screen::Ui& ui, const Editor& ed);

// "строка : <cur>  колонка : <col> " at column 51 of row 2, and the cursor on
// the text area.
void ShowPosition(screen::Ui& ui, const Editor& ed);

// Columns 1..50 of row 2 cleared, the bell, the message (UTF-8) at column 2.
void ShowMessage(screen::Ui& ui, std::string_view text);
void ClearMessage(screen::Ui& ui);

}  // namespace srcedit
