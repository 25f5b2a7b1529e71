// SPDX-License-Identifier: MIT
// Pass 2: the Автокод lines of the intermediate code.
#pragma once

#include "core/source_text.h"
#include "pascal/pascal.h"

namespace pascal {

struct Translation;

// Replaces the lines of `autocodeText` by the Автокод program of the
// intermediate code, ending with STOP. Stops at the first error (28, 29 or 30),
// leaving the lines written before it. `origins` receives the Pascal line of
// each line written: that of the item that began its run of items (a
// command, the first operand, a label); STOP takes the line the parsing
// ended on.
void EmitAutocode(Translation& t, core::SourceText& autocodeText, PascalLines& origins);

}  // namespace pascal
