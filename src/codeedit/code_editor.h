// SPDX-License-Identifier: MIT
// The machine-code editor: a ЯМК program typed word by word into memory on
// the machine panel, with a view mode, clearing and a run.
#pragma once

#include "core/word.h"
#include "screen/ui.h"

namespace codeedit {

// Returns on Esc with nextFreeCell = programLength + 1.
void EditMachineCode(screen::Ui& ui, core::MachineState& m);

}  // namespace codeedit
