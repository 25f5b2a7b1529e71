// SPDX-License-Identifier: MIT
// A program that came by link: the page hands its bytes over in a file of its
// own before the program starts (see page/share.js).
#pragma once

#include <string>

#include "platform/host_files.h"
#include "shell/program_files.h"
#include "shell/program_stores.h"

namespace web {

// Puts the program of the link bytes in the file at `bytesPath` on drive A:
// (asking before replacing another file of its name) and into its
// language's store, chosen in the main menu. False, and the page is told,
// when the bytes are not a program link.
bool OpenLinkedProgram(screen::Ui& ui, shell::ProgramStores& stores, platform::HostFiles& files,
                       const std::string& bytesPath);

}  // namespace web
