// SPDX-License-Identifier: MIT
// The view mode (Просмотр) of the machine-code editor: the current cell moves
// freely over memory so that any cell can be retyped.
#pragma once

#include "machine/panel.h"

namespace codeedit {

// Starts on the panel's view and the current cell and leaves them where the
// user chose on Esc.
void ViewMemory(machine::Panel& panel, int& currentCell);

}  // namespace codeedit
