// SPDX-License-Identifier: MIT
// The screen skeleton: the title bar on row 1, the work area on rows 2..24,
// the key legend on row 25.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "screen/ui.h"

namespace screen {

// "У К   "R U D O R O"", 19 characters, at column 30 of the title bar.
inline constexpr int kTitleColumn = 30;
std::string ProductTitle();  // code page 866

// Row 1 cleared in TitleBack, the title in TitleText. The window becomes the
// whole screen; the attribute is put back.
void DrawTitleBar(Ui& ui);

// One entry of a key legend: the key name (in KeysKey) and its description (in
// KeysText), each at its column of row 25. Texts are UTF-8 literals.
struct LegendEntry {
  int keyColumn;
  std::string_view key;
  int textColumn;
  std::string_view text;
};

// Row 25 cleared in KeysBack with the entries written on it. The window
// becomes the whole screen; the attribute is put back.
void DrawLegend(Ui& ui, std::initializer_list<LegendEntry> entries);

// Row 25 cleared in KeysBack, the bell sounded and the prompt written at
// column 3 in KeysKey (run control's prompts). The attribute is put back; the
// cursor stays after the prompt.
void ShowPrompt(Ui& ui, std::string_view text);

}  // namespace screen
