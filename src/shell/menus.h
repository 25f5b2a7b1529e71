// SPDX-License-Identifier: MIT
// The main menu and the options menu: the program's main line.
#pragma once

#include "platform/host_files.h"
#include "screen/ui.h"
#include "shell/program_stores.h"

namespace shell {

// Prepares the screen and the stores, as at start-up (the colours are loaded before).
void StartUp(screen::Ui& ui, ProgramStores& stores);

// Runs the main menu and the options menus until F10; returns then.
void RunMenus(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files);

// The same, entered at the options menu of the language `mainChoice` names
// (a program handed over at the start is ready there); ESC leads on to the
// main menu.
void RunMenusFromOptions(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files);

// Leaves a cleared white-on-black screen.
void ClearForExit(screen::Ui& ui);

}  // namespace shell
