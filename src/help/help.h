// SPDX-License-Identifier: MIT
// The help pages: one topic for each place F1 is pressed. Each call shows its
// topic in the help colours and returns on ESC with the text attribute it
// found and the whole screen as the window; the caller redraws its own screen
// afterwards. A choice without a topic shows nothing.
#pragma once

#include "core/program_kind.h"
#include "screen/ui.h"

namespace help {

void HelpForLanguage(screen::Ui& ui, core::ProgramKind kind);  // main menu
void HelpForOption(screen::Ui& ui, int optionChoice);          // options menu item 1..3
void HelpMachineEditor(screen::Ui& ui);                        // machine-code editor
void HelpSourceEditor(screen::Ui& ui, core::ProgramKind kind);  // source editor: Автокод, Pascal
void HelpExecution(screen::Ui& ui);                             // run control

}  // namespace help
