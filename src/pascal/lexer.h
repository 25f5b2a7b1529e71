// SPDX-License-Identifier: MIT
// Reading the Pascal text: the cursor and its handling of lines, blanks and
// comments, identifiers and unsigned integers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/source_text.h"
#include "pascal/errors.h"
#include "pascal/tables.h"

namespace pascal {

struct Translation;

inline constexpr char kEndMark = '%';  // ends every line; a "%" written in a line ends it too

// The reading position. The current line is read in place from the source
// text (at most 255 characters), with the end mark after its last character.
struct SourceCursor {
  const core::SourceText* source = nullptr;
  int lineCount = 0;  // the text's count within 0..64; line 1 is read even at 0
  int lineNo = 1;
  std::string_view text;  // line lineNo
  int pos = 1;            // column of the character being looked at
};

// A copy of the whole cursor: going back restores the line as well as the column.
using SourceMark = SourceCursor;

// The cursor on line 1, column 1, even when the text holds no lines.
void StartCursor(SourceCursor& cursor, const core::SourceText& source);

// The character at column `pos` of the current line; the end mark past its end.
char CharAt(const SourceCursor& cursor, int pos);
char Current(const SourceCursor& cursor);
void Pass(SourceCursor& cursor);

// The next line (error 1 when there is none).
void NextLine(Translation& t);
// Moves over blanks, comments and line ends to the next symbol.
void SkipBlanks(Translation& t);
// An identifier in upper case, when one begins after the blanks (error 3 beyond 8 characters).
bool ReadIdentifier(Translation& t, std::string& name);
// An identifier that must be there (error 5 when it is not).
bool RequireIdentifier(Translation& t, std::string& name);
// An unsigned integer 0 … 2147483647, when one begins after the blanks (error 13 otherwise).
bool ReadNumber(Translation& t, int64_t& value);
// A reserved word that must come next, else `error`.
void RequireWord(Translation& t, ReservedWord word, Error error);

SourceMark SetMark(const Translation& t);
void BackToMark(Translation& t, const SourceMark& mark);

}  // namespace pascal
