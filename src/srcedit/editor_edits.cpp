// SPDX-License-Identifier: MIT
#include "srcedit/editor_edits.h"

#include <string>

#include "core/char_classes.h"
#include "srcedit/text_lines.h"

namespace srcedit {
namespace {

// Most editing happens in ed.buffer, the working copy of the current line; the stored text changes
// only when lines are split, joined or removed. A split or join first puts the buffer into the
// text, then shifts the lines, corrects cur and top, and calls MakeCurrent to load the line the
// cursor is now on. Refusals are decided before anything changes.
bool IsTypable(uint8_t code) {
  return core::IsLatinLetter(code) || core::IsCyrillicLetter(code) || core::IsDigit(code) ||
         core::IsSeparator(code);
}

// A join never cuts characters off: it is refused when the two lines together
// pass the longest line a text can hold.
bool JoinFits(const std::string& first, const std::string& second) {
  return first.size() + second.size() <= static_cast<size_t>(core::kMaxLineLength);
}

}  // namespace

Refusal TypeChar(Editor& ed, uint8_t code) {
  if (ed.col > kTypedLineLimit || !IsTypable(code)) return Refusal::None;
  // In column 80 of a full line the column test above still passes, so the length needs its own
  // test.
  if (ed.Length() >= kTypedLineLimit) return Refusal::LineFull;
  ed.buffer.insert(ed.buffer.begin() + (ed.col - 1), static_cast<char>(code));
  // After the 80th character the cursor stays in column 80 instead of moving to 81.
  if (ed.col < kTypedLineLimit) ++ed.col;
  FollowCursor(ed);
  return Refusal::None;
}

Refusal SplitLine(Editor& ed) {
  if (ed.text.count >= core::kMaxLines) return Refusal::TextFull;
  std::string tail = ed.buffer.substr(ed.col - 1);
  ed.buffer.resize(ed.col - 1);
  // The shortened head must be stored before MakeCurrent replaces the buffer with the tail.
  Commit(ed);
  InsertLine(ed.text, ed.cur + 1, std::move(tail));
  if (ed.Row() == kTextRows) ++ed.top;
  ++ed.cur;
  ed.col = 1;
  MakeCurrent(ed);
  return Refusal::None;
}

Refusal DeleteForward(Editor& ed) {
  if (ed.col <= ed.Length()) {
    ed.buffer.erase(ed.col - 1, 1);
    return Refusal::None;
  }
  if (ed.cur >= ed.text.count) return Refusal::None;
  if (!JoinFits(ed.buffer, ed.text.Line(ed.cur + 1))) return Refusal::JoinTooLong;
  ed.buffer += ed.text.Line(ed.cur + 1);
  Commit(ed);
  RemoveLine(ed.text, ed.cur + 1);
  MakeCurrent(ed);
  return Refusal::None;
}

Refusal DeleteBackward(Editor& ed) {
  if (ed.col > 1) {
    ed.buffer.erase(ed.col - 2, 1);
    --ed.col;
    FollowCursor(ed);
    return Refusal::None;
  }
  if (ed.cur == 1) return Refusal::None;
  std::string& previous = ed.text.Line(ed.cur - 1);
  if (!JoinFits(previous, ed.buffer)) return Refusal::JoinTooLong;
  // Taken before the append changes the size: joining to a line of 10 characters puts the cursor
  // in column 11.
  int joint = static_cast<int>(previous.size()) + 1;
  previous += ed.buffer;
  RemoveLine(ed.text, ed.cur);
  if (ed.Row() == 1) --ed.top;
  --ed.cur;
  ed.col = joint;
  MakeCurrent(ed);
  return Refusal::None;
}

// The buffer is dropped without a commit. In the middle of the text the next line takes over the
// number, after the last line the cursor goes up, and an only line is emptied instead of removed.
void DeleteLine(Editor& ed) {
  if (ed.cur < ed.text.count) {
    RemoveLine(ed.text, ed.cur);
  } else if (ed.cur > 1) {
    RemoveLine(ed.text, ed.cur);
    if (ed.Row() == 1) --ed.top;
    --ed.cur;
  } else {
    ed.text.Line(1).clear();
  }
  MakeCurrent(ed);
}

}  // namespace srcedit
