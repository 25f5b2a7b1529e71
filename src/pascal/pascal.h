// The Pascal translator: turns the Pascal program of a source text into an
// Автокод program in two passes (parsing into a postfix intermediate code,
// then emission of Автокод lines).
#pragma once

#include <string>

#include "core/source_text.h"

namespace pascal {

// Translates `pascalText` into Автокод lines written into `autocodeText` (replacing its count and
// lines). `message` is empty after success, else the error text (code page 866). On an error found
// in the Pascal text, `line`/`column` are set to its position and the "?" is inserted into that
// line of `pascalText` (a line of 255 characters stays at 255). An error without a position leaves
// line/column as they were.
void TranslatePascal(srcedit::SourceText& pascalText, srcedit::SourceText& autocodeText,
                     std::string& message, int& line, int& column);

}  // namespace pascal
