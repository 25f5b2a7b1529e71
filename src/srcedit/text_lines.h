// SPDX-License-Identifier: MIT
// Inserting and removing whole lines of a program text.
#pragma once

#include <string>

#include "core/source_text.h"

namespace srcedit {

// Puts line as line n (1 .. count + 1); lines n .. count move down by one and
// count grows by one. The caller makes sure that count < 64.
void InsertLine(core::SourceText& text, int n, std::string line);

// Takes line n (1 .. count) out of the text; the following lines move up by
// one, the line that was last is emptied and count shrinks by one.
void RemoveLine(core::SourceText& text, int n);

}  // namespace srcedit
