// Pass 2: the Автокод lines of the intermediate code.
#pragma once

#include "core/source_text.h"

namespace pascal {

struct Translation;

// Replaces the lines of `autocodeText` by the Автокод program of the
// intermediate code, ending with STOP. Stops at the first error (28, 29 or 30),
// leaving the lines written before it.
void EmitAutocode(Translation& t, srcedit::SourceText& autocodeText);

}  // namespace pascal
