// SPDX-License-Identifier: MIT
// The label, variable and constant tables: look-up, and the allocation of a
// cell for each variable and constant when it is first met.
#pragma once

#include <string_view>

#include "autocode/autocode.h"
#include "autocode/errors.h"
#include "autocode/line_scanner.h"

namespace autocode {

// The cell of the command that label marks, or 0 when no line defines it.
int CellOfLabel(const Tables& tables, std::string_view name);

// Enters a label; false when the table is full.
bool AddLabel(Tables& tables, std::string_view name, int cell);

// The cell of a variable or constant operand. A name or text met for the first
// time takes the cell NextFreeCell: a variable's cell is cleared, a constant's
// receives its value. Refused when its table is full or the next cell would be
// the indicator.
Error CellOfOperand(const Operand& operand, Tables& tables, core::MachineState& machine, int& cell);

}  // namespace autocode
