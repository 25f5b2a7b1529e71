// SPDX-License-Identifier: MIT
// The heading and the CONST and VAR sections before the statement part.
#pragma once

namespace pascal {

struct Translation;

// heading = [ "PROGRAM" identifier ";" ]
void ParseProgramHeader(Translation& t);

// sections = { "CONST" const-declarations | "VAR" var-declarations }
// True when a section was read; false when the next word is another one.
bool ParseSections(Translation& t);

}  // namespace pascal
