// SPDX-License-Identifier: MIT
// The three options of the options menu, for the language the main menu chose.
#pragma once

#include "platform/host_files.h"
#include "screen/ui.h"
#include "shell/program_stores.h"

namespace shell {

// The items of the options menu, as `optionChoice` numbers them.
enum class Option { EditAndRun = 1, LoadFromFile = 2, SaveToFile = 3 };

// Carries out the option `optionChoice` names.
void CarryOutOption(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files);

}  // namespace shell
