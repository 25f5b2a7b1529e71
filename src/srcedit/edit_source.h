// SPDX-License-Identifier: MIT
// The full-screen editor of Автокод and Pascal texts: typing, line and page
// moves, joining and splitting lines, help (F1), and translating (F2),
// viewing the memory distribution (F3) and running (F9) the program.
#pragma once

#include "core/program_kind.h"
#include "core/source_text.h"
#include "screen/ui.h"
#include "srcedit/workspace.h"

namespace srcedit {

// Edits text in place until ESC. kind is Autocode with the Автокод store
// (text is then workspace.autocodeText) or Pascal with the Pascal store.
// Every call starts on line 1 with an empty TranslationMessage, and F3 and F9
// are refused until F2 has succeeded within the call.
void EditSource(screen::Ui& ui, core::ProgramKind kind, core::SourceText& text,
                Workspace& workspace);

}  // namespace srcedit
