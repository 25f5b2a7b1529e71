// SPDX-License-Identifier: MIT
#include "srcedit/editor.h"

#include <algorithm>

namespace srcedit {

void Commit(Editor& ed) {
  ed.text.Line(ed.cur) = ed.buffer;
  ed.text.count = std::max(ed.text.count, ed.cur);
}

void MakeCurrent(Editor& ed) {
  // Lines past the count are no part of the text, whatever a file load left in them.
  if (ed.cur <= ed.text.count) {
    ed.buffer = ed.text.Line(ed.cur);
  } else {
    ed.buffer.clear();
  }
  ed.col = std::clamp(ed.col, 1, ed.Length() + 1);
  ed.shift = 0;
  FollowCursor(ed);
}

void FollowCursor(Editor& ed) {
  if (ed.col - ed.shift > kTextColumns) ed.shift = ed.col - kTextColumns;
  if (ed.col <= ed.shift) ed.shift = ed.col - 1;
}

}  // namespace srcedit
