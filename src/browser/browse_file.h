// SPDX-License-Identifier: MIT
// The file browser: the full-screen dialog in which the user picks the
// program file to load.
#pragma once

#include <string>

#include "platform/host_files.h"
#include "screen/ui.h"

namespace browser {

// Lists the current directory of `files` (directories and files, sorted,
// every entry, whatever mask `fileName` holds), walks into directories and up
// to the parent, and switches drives (Tab). Every directory entered and every
// drive chosen becomes the current directory of `files`.
//
// Enter on a file: `fileName` becomes its full path (code page 866, as the
// path line shows it), `hostPath` the same path as the host spells it (the
// one to open: a name the code page cannot show reads "?" in `fileName`),
// and the result is true; the screen is left as it is. ESC, in the list or
// the drive panel: `fileName` and `hostPath` are untouched and the result is
// false.
bool BrowseFile(screen::Ui& ui, std::string& fileName, platform::HostFiles& files,
                std::string& hostPath);

}  // namespace browser
