// SPDX-License-Identifier: MIT
// The statement part of a program and the whole of pass 1.
#pragma once

namespace pascal {

struct Translation;

// program = heading sections "BEGIN" statements "END" "."
// Pass 1: reads the text to its final full stop into the tables and the
// intermediate code, or stops at the first error.
void ParseProgram(Translation& t);

}  // namespace pascal
