// SPDX-License-Identifier: MIT
// The Pascal translator: turns the Pascal program of a source text into an
// Автокод program in two passes (parsing into a postfix intermediate code,
// then emission of Автокод lines).
#pragma once

#include <array>

#include "core/source_text.h"
#include "pascal/errors.h"

namespace pascal {

// For each generated Автокод line (index 0 is line 1), the Pascal line it was
// emitted for; 0 past the lines written.
using PascalLines = std::array<int, core::kMaxLines>;

// Translates `pascalText` into Автокод lines written into `autocodeText` (replacing its count and
// lines) and returns the first error, if any (Error::None after success). On an error found in the
// Pascal text, the failure holds its position and the "?" is inserted into that line of
// `pascalText` (a line of 255 characters stays at 255); an error found while writing the Автокод
// has line 0. When `origins` is given, it receives the Pascal line of each Автокод line written.
Failure TranslatePascal(core::SourceText& pascalText, core::SourceText& autocodeText,
                        PascalLines* origins = nullptr);

}  // namespace pascal
