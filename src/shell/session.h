// SPDX-License-Identifier: MIT
// The program's whole run on a backend, the same for the terminal and the
// page: the program stores, the colours, the start-up screen, the menus until
// F10 or Ctrl+C, and the end of the program.
#pragma once

#include <functional>

#include "platform/device.h"
#include "platform/host_files.h"
#include "screen/ui.h"
#include "shell/program_stores.h"

namespace shell {

// Runs the program on `device` with `files` and `stores` (which the caller
// makes, so that what watches them can be made first) and ends it with exit
// code 0: it does not return. The colour file is read when the device shows
// colours; without colours it cannot help, and the monochrome scheme keeps
// the highlights visible as reverse video and bold. `opening`, when given,
// runs after the start-up screen; when it returns true (it has put a program
// into its language's store) the menus begin at that language's options.
using SessionOpening = std::function<bool(screen::Ui& ui)>;
void RunSession(platform::Device& device, platform::HostFiles& files, ProgramStores& stores,
                bool showsColors, const SessionOpening& opening = {});

}  // namespace shell
