// SPDX-License-Identifier: MIT
// The memory distribution view (F3 after a successful translation): the 64
// cells with what the translation put into each, 12 to a page. It only reads.
#pragma once

#include "autocode/autocode.h"
#include "core/word.h"
#include "screen/ui.h"

namespace srcedit {

// Draws the view over the editor's screen and handles keys until ESC; the
// whole screen is the window again on return.
void ShowMemoryDistribution(screen::Ui& ui, const core::MachineState& machine,
                            const autocode::Tables& tables);

}  // namespace srcedit
