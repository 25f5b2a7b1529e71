// SPDX-License-Identifier: MIT
// The translate-and-run driver behind F2, F3 and F9 of the source editor. The
// editor has committed its current line before each call and makes a full
// redraw after it.
#pragma once

#include "screen/ui.h"
#include "srcedit/editor.h"
#include "srcedit/workspace.h"

namespace srcedit {

// F2: translates the edited text (a Pascal text into workspace.autocodeText
// first, then into memory). After a success the cursor is at the start of the
// text and F3 and F9 are allowed; after an error the cursor is on its line,
// the page holding it is shown and errorColumn is set.
void Translate(screen::Ui& ui, Editor& ed, Workspace& workspace);

// F3: the memory distribution of the last translation.
void ViewDistribution(screen::Ui& ui, const Editor& ed, Workspace& workspace);

// F9: run control on the translated program.
void Run(screen::Ui& ui, const Editor& ed, Workspace& workspace);

}  // namespace srcedit
