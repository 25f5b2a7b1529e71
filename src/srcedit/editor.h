// SPDX-License-Identifier: MIT
// The state of one call of the source editor and the operations on it that
// the key loop, the screen and the translate driver share.
#pragma once

#include <string>

#include "core/program_kind.h"
#include "core/source_text.h"

namespace srcedit {

inline constexpr int kTextRows = 22;  // the text area: screen rows 3..24
inline constexpr int kTextFirstRow = 3;
inline constexpr int kTextColumns = 80;
inline constexpr int kTypedLineLimit = 80;  // typing stops here; joining does not
inline constexpr int kPageStep = 21;        // 22 rows less one line of overlap

// Built afresh at every call of the editor.
struct Editor {
  Editor(core::SourceText& edited, core::ProgramKind textKind) : text(edited), kind(textKind) {}

  core::SourceText& text;
  core::ProgramKind kind;  // Autocode or Pascal
  int cur = 1;             // current line
  int top = 1;             // line shown on the first row of the text area
  int col = 1;             // cursor column in the current line, 1 .. length + 1
  // Characters of the current line scrolled off to the left, so that the
  // cursor stays inside the text area on lines longer than 80 characters.
  int shift = 0;
  std::string buffer;   // the current line while it is edited
  int errorColumn = 0;  // a column handed over by the translate driver, used once
  bool needsTranslation = true;

  int Row() const { return cur - top + 1; }  // row of the cursor in the text area, 1..22
  int Length() const { return static_cast<int>(buffer.size()); }
};

// Writes the buffer back into line cur; the text then holds at least cur lines.
void Commit(Editor& ed);

// Loads line cur into the buffer (a line beyond the text's count is empty)
// and lowers col to the line's length + 1 if it stands beyond it.
void MakeCurrent(Editor& ed);

// Scrolls the current line sideways just enough to show the cursor.
void FollowCursor(Editor& ed);

}  // namespace srcedit
