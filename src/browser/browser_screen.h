// SPDX-License-Identifier: MIT
// The browser's screen: title, path line, list box, drive line and legend.
#pragma once

#include <string>
#include <vector>

#include "browser/drives.h"
#include "browser/list_page.h"
#include "browser/listing.h"
#include "screen/ui.h"

namespace browser {

// The whole screen without its changing parts: the desk, the title bar, the
// empty list box with its rules and headings, and the key legend.
void DrawBrowserFrame(screen::Ui& ui);

// Row 3: the text (code page 866) at column 18; a text too long for the line
// keeps its end behind "...".
void DrawPathLine(screen::Ui& ui, const std::string& text);

// The twelve list rows of the page, the current one highlighted.
void DrawPage(screen::Ui& ui, const std::vector<DirEntry>& entries, const ListPage& page);

// One list row (1..12) of the page, highlighted or not.
void DrawRow(screen::Ui& ui, const std::vector<DirEntry>& entries, const ListPage& page, int row,
             bool highlighted);

// Puts the cursor at the start of the current row.
void PlaceListCursor(screen::Ui& ui, const ListPage& page);

// Row 22: the letters of the drives that are there, the current one in
// yellow; `cursor` (0 for none) is the drive panel's highlighted letter.
void DrawDriveLine(screen::Ui& ui, const Drives& drives, int current, int cursor);

// The name of an entry in the 13 columns of its field; a longer name keeps
// its first 12 characters and a "~".
std::string NameInField(const std::string& name);

}  // namespace browser
