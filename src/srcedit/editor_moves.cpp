// SPDX-License-Identifier: MIT
#include "srcedit/editor_moves.h"

namespace srcedit {
namespace {

// Moves inside a line change only the column, through SetColumn. Moves between lines commit the
// buffer, change cur and top, then load the new line with MakeCurrent. Paging shifts cur and top
// by the same step, so the cursor keeps its screen row unless it meets an end of the text.
void SetColumn(Editor& ed, int col) {
  ed.col = col;
  FollowCursor(ed);
}

}  // namespace

void MoveLeft(Editor& ed) {
  if (ed.col > 1) SetColumn(ed, ed.col - 1);
}

void MoveRight(Editor& ed) {
  if (ed.col <= ed.Length() && ed.col < kTypedLineLimit) SetColumn(ed, ed.col + 1);
}

void MoveHome(Editor& ed) {
  SetColumn(ed, 1);
}

void MoveEnd(Editor& ed) {
  SetColumn(ed, ed.Length() + 1);
}

void LineUp(Editor& ed) {
  Commit(ed);
  if (ed.Row() > 1) {
    --ed.cur;
  } else if (ed.top > 1) {
    --ed.top;
    --ed.cur;
  }
  MakeCurrent(ed);
}

void LineDown(Editor& ed) {
  if (ed.cur >= ed.text.count) return;
  Commit(ed);
  if (ed.Row() == kTextRows) ++ed.top;
  ++ed.cur;
  MakeCurrent(ed);
}

void PageDown(Editor& ed) {
  Commit(ed);
  int count = ed.text.count;
  if (count <= kTextRows) {
    ed.top = 1;
    ed.cur = count;
    MakeCurrent(ed);
    // MakeCurrent has already loaded the last line, so Length() is that line's length.
    SetColumn(ed, ed.Length() + 1);
    return;
  }
  ed.top += kPageStep;
  if (ed.top > count) {
    ed.top = ed.cur = count;  // the last line alone on the first row
  } else {
    ed.cur += kPageStep;
    if (ed.cur > count) ed.cur = count;
  }
  MakeCurrent(ed);
}

void PageUp(Editor& ed) {
  Commit(ed);
  ed.top -= kPageStep;
  if (ed.top < 1) {
    ed.top = ed.cur = 1;
  } else {
    // No lower test is needed: cur is not less than top, and both drop by the same step.
    ed.cur -= kPageStep;
  }
  MakeCurrent(ed);
  if (ed.cur == 1) SetColumn(ed, 1);
}

void TextStart(Editor& ed) {
  Commit(ed);
  ed.top = ed.cur = ed.col = 1;
  MakeCurrent(ed);
}

void TextEnd(Editor& ed) {
  Commit(ed);
  int count = ed.text.count;
  ed.col = static_cast<int>(ed.text.Line(count).size()) + 1;
  // Puts the last line on the bottom row: with 22 rows and 30 lines, top is 9.
  ed.top = count <= kTextRows ? 1 : count - kTextRows + 1;
  ed.cur = count;
  MakeCurrent(ed);
}

}  // namespace srcedit
