// SPDX-License-Identifier: MIT
// Names from outside (file names of the command line) as rudoro-batch prints
// them: a name could hold escape sequences that drive the reader's terminal,
// so control characters are shown the way file contents show them.
#pragma once

#include <string>
#include <string_view>

namespace batch {

// UTF-8 text with every control character made visible: codes below 32 and
// 127 as their code page glyphs (ESC as "←"), the C1 controls 80h..9Fh and
// bytes that are not well-formed UTF-8 as "?". Everything else stays.
std::string VisibleText(std::string_view hostText);

}  // namespace batch
