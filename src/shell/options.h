// The three options of the options menu, for the language the main menu chose.
#pragma once

#include "platform/host_files.h"
#include "screen/ui.h"
#include "shell/program_stores.h"

namespace shell {

// Editing and running, loading from a file, saving to a file (`optionChoice`).
void CarryOutOption(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files);

}  // namespace shell
