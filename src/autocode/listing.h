// SPDX-License-Identifier: MIT
// The listing texts of the memory distribution view: each command as read.
#pragma once

#include <string>

#include "autocode/line_scanner.h"

namespace autocode {

inline constexpr size_t kLabelFieldWidth = 8;
inline constexpr size_t kMnemonicFieldWidth = 15;  // label field and mnemonic
inline constexpr size_t kMaxListingLength = 60;

// A blank, the label and a colon, or nothing, filled with blanks to 8 characters.
std::string LabelFieldText(const std::string& label);

// The label field, the mnemonic filled with blanks to 15 characters, and the
// operands separated by ","; a line with no mnemonic gives the label field alone.
std::string ListingText(const ScannedLine& line);

}  // namespace autocode
