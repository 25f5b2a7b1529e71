// SPDX-License-Identifier: MIT
#include "pascal/lexer.h"

#include <algorithm>

#include "core/char_classes.h"
#include "pascal/translation.h"

namespace pascal {
namespace {

// Walks the source through a view of one line at a time; a position outside the line reads as the
// end mark, so scanning loops need no length checks. Identifiers and numbers are read after blank
// skipping, which is the step that crosses line ends and comments. Failures are recorded in the
// translation, and the loops that cross lines test for them, because running out of lines leaves
// the cursor where it was.
constexpr int64_t kLargestNumber = 2147483647;
constexpr int kMaxDigits = 10;

std::string_view LineText(const core::SourceText& source, int lineNo) {
  std::string_view line = source.Line(lineNo);
  return line.substr(0, core::kMaxLineLength);
}

bool IsBlank(char c) {
  return c == 8 || c == 9 || c == ' ';
}

bool IsNameCharacter(uint8_t c) {
  return core::IsLatinLetter(c) || core::IsDigit(c) || c == '_';
}

char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// From "{" to the next "}", across lines.
void SkipComment(Translation& t) {
  SourceCursor& cursor = t.cursor;
  Pass(cursor);
  // A missing "}" ends this loop through the error NextLine raises on the last line. Comments do
  // not nest: the first "}" closes, whatever "{" came before it.
  while (!Failed(t)) {
    const char c = Current(cursor);
    if (c == '}') {
      Pass(cursor);
      return;
    }
    if (c == kEndMark) {
      NextLine(t);
    } else {
      Pass(cursor);
    }
  }
}

}  // namespace

void StartCursor(SourceCursor& cursor, const core::SourceText& source) {
  cursor.source = &source;
  cursor.lineCount = std::clamp(source.count, 0, core::kMaxLines);
  cursor.lineNo = 1;
  cursor.text = LineText(source, 1);
  cursor.pos = 1;
}

char CharAt(const SourceCursor& cursor, int pos) {
  // Column 0 is a real request: looking back one character from the start of a line asks for it.
  if (pos < 1 || pos > static_cast<int>(cursor.text.size())) return kEndMark;
  return cursor.text[pos - 1];
}

char Current(const SourceCursor& cursor) {
  return CharAt(cursor, cursor.pos);
}

void Pass(SourceCursor& cursor) {
  ++cursor.pos;
}

void NextLine(Translation& t) {
  if (Failed(t)) return;
  SourceCursor& cursor = t.cursor;
  if (cursor.lineNo >= cursor.lineCount) {
    RaiseError(t, Error::UnexpectedEnd);
    return;
  }
  ++cursor.lineNo;
  cursor.text = LineText(*cursor.source, cursor.lineNo);
  cursor.pos = 1;
}

void SkipBlanks(Translation& t) {
  SourceCursor& cursor = t.cursor;
  while (!Failed(t)) {
    const char c = Current(cursor);
    if (IsBlank(c)) {
      Pass(cursor);
    } else if (c == kEndMark) {
      NextLine(t);
    } else if (c == '{') {
      SkipComment(t);
    } else {
      return;
    }
  }
}

// identifier = latin-letter { latin-letter | digit | "_" }, at most 8 characters
bool ReadIdentifier(Translation& t, std::string& name) {
  SkipBlanks(t);
  SourceCursor& cursor = t.cursor;
  if (Failed(t) || !core::IsLatinLetter(Current(cursor))) return false;
  name.clear();
  while (IsNameCharacter(Current(cursor))) {
    // Tested before adding, so 8 characters pass and the error column is that of the ninth.
    if (static_cast<int>(name.size()) == kMaxNameLength) {
      RaiseError(t, Error::IdentifierTooLong);
      return false;
    }
    name += UpperCase(Current(cursor));
    Pass(cursor);
  }
  return true;
}

bool RequireIdentifier(Translation& t, std::string& name) {
  const bool found = ReadIdentifier(t, name);
  // After a name that is too long this call changes nothing, since the first error is kept.
  if (!found) RaiseError(t, Error::IdentifierRequired);
  return found && !Failed(t);
}

// number = digit { digit }, at most 10 digits and at most 2147483647
bool ReadNumber(Translation& t, int64_t& value) {
  SkipBlanks(t);
  SourceCursor& cursor = t.cursor;
  if (Failed(t) || !core::IsDigit(Current(cursor))) return false;
  value = 0;
  for (int digits = 0; core::IsDigit(Current(cursor)); ++digits) {
    // Leading zeros count as digits. The limit keeps value within 9999999999, far inside int64_t,
    // so the range test can wait until the loop ends: 2147483648 has ten digits and is refused
    // there.
    if (digits == kMaxDigits) {
      RaiseError(t, Error::BadIntegerConstant);
      return false;
    }
    value = value * 10 + (Current(cursor) - '0');
    Pass(cursor);
  }
  if (value > kLargestNumber) {
    RaiseError(t, Error::BadIntegerConstant);
    return false;
  }
  return true;
}

void RequireWord(Translation& t, ReservedWord word, Error error) {
  std::string name;
  const bool found = ReadIdentifier(t, name);
  // ReadIdentifier gives upper case, so "then" in the text matches THEN.
  if (!found || ReservedIndex(name) != word) RaiseError(t, error);
}

SourceMark SetMark(const Translation& t) {
  return t.cursor;
}

void BackToMark(Translation& t, const SourceMark& mark) {
  t.cursor = mark;
}

}  // namespace pascal
