// SPDX-License-Identifier: MIT
// How rudoro-batch refuses a wrong command line.
#pragma once

#include <ostream>
#include <string>

namespace batch {

// "rudoro-batch: text" and where to read more, on `err`; returns kExitUsage.
// The text is code page 866.
int UsageError(std::ostream& err, const std::string& text);

}  // namespace batch
