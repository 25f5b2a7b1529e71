// SPDX-License-Identifier: MIT
// Run control: the screen on which the program in memory is executed,
// automatically or step by step, with the number entry into FC and the pause
// after an output to it.
#pragma once

#include "core/word.h"
#include "screen/ui.h"

namespace machine {

// The run-mode menu and its runs; returns on Esc at the menu. Memory keeps
// whatever the runs stored; the caller redraws its own screen afterwards.
void RunProgram(screen::Ui& ui, core::MachineState& m);

}  // namespace machine
