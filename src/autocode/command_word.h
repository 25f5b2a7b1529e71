// SPDX-License-Identifier: MIT
// The machine word of an assembled command.
#pragma once

#include <array>
#include <cstdint>

#include "autocode/mnemonics.h"

namespace autocode {

// КОП, А1, А2, А3 of the command as one 32-bit word. `addresses` holds the
// address bytes of the operands in the order read, or the jump target's in
// addresses[0]. A null mnemonic (a line with only a label, a comment or
// blanks) is a NOP.
uint32_t CommandWord(const Mnemonic* mnemonic, const std::array<int, 3>& addresses);

}  // namespace autocode
