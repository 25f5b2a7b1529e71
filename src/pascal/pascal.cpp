// SPDX-License-Identifier: MIT
#include "pascal/pascal.h"

#include <algorithm>

#include "pascal/emission.h"
#include "pascal/statements.h"
#include "pascal/translation.h"

namespace pascal {
namespace {

// The faulty line with "?" before the character at `column`, cut at 255 characters.
void MarkErrorLine(core::SourceText& text, int line, int column) {
  // Runs the two passes over one translation state, starting emission only when parsing recorded
  // no error. A parsing failure marks the Pascal text instead and leaves the Автокод text and the
  // origins untouched.
  std::string& marked = text.Line(line);
  // A column past the end puts the mark after the last character: column 12 in a line of 5 inserts
  // at offset 5.
  marked.insert(std::min<size_t>(column - 1, marked.size()), 1, '?');
  if (marked.size() > core::kMaxLineLength) marked.resize(core::kMaxLineLength);
  text.count = std::max(text.count, line);
}

}  // namespace

Failure TranslatePascal(core::SourceText& pascalText, core::SourceText& autocodeText,
                        PascalLines* origins) {
  Translation t;
  StartTranslation(t, pascalText);
  ParseProgram(t);
  if (Failed(t)) {
    MarkErrorLine(pascalText, t.errorLine, t.errorColumn);
    return {t.error, t.errorLine, t.errorColumn};
  }
  PascalLines emittedFor{};
  EmitAutocode(t, autocodeText, emittedFor);
  if (origins) *origins = emittedFor;
  return {t.error, 0, 0};
}

}  // namespace pascal
