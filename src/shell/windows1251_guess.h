// SPDX-License-Identifier: MIT
// Telling a Windows-1251 text (what Russian Windows Notepad saves as "ANSI")
// from a code page 866 one.
#pragma once

#include <string>
#include <vector>

namespace shell {

// True when the lines (not UTF-8) read as Windows-1251 far better than as
// code page 866. Each reading earns a point for every Cyrillic letter in a
// word of two or more (two for the frequent letters of Russian), loses a
// point for every letter of a word with one byte three times in a row (the
// lines of a frame, ═══ or ───, read as "ННН" or "ДДД"), and three for every
// other non-ASCII character but the common punctuation (box drawing under
// code page 866, the rarer symbols under Windows-1251). Frames drawn in code
// page 866 (box drawing joined to its neighbours, │ and ║) count for
// neither. Windows-1251 wins when its score is above nought and above code
// page 866's.
bool ReadsAsWindows1251(const std::vector<std::string>& lines);

}  // namespace shell
