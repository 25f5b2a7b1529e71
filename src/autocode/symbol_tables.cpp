// SPDX-License-Identifier: MIT
#include "autocode/symbol_tables.h"

namespace autocode {
namespace {

// The cell recorded for key in the first count entries, or 0.
template <typename Entry>
int FindCell(const std::array<Entry, kTableSize>& entries, int count, std::string_view key,
             std::string Entry::*field) {
  // Only the first count entries are in use. Cells are numbered from 1, so 0 is free to mean that
  // nothing was found.
  for (int k = 0; k < count; ++k) {
    if (entries[k].*field == key) return entries[k].cell;
  }
  return 0;
}

// Takes the next free cell for data; the indicator cell is never given out.
Error TakeDataCell(core::MachineState& machine, int& cell) {
  // Tested before the increment, so a refusal leaves nextFreeCell as it was.
  if (machine.nextFreeCell >= core::kIndicatorCell) return Error::MemoryFull;
  cell = machine.nextFreeCell++;
  return Error::None;
}

// Looks the name up first, so each later use of a variable shares the cell of its first use.
Error CellOfVariable(const std::string& name, Tables& tables, core::MachineState& machine,
                     int& cell) {
  cell = FindCell(tables.variables, tables.variableCount, name, &VariableEntry::name);
  if (cell != 0) return Error::None;
  // A full table is refused before a cell is taken; the other order would use up a cell that no
  // entry records.
  if (tables.variableCount == kTableSize) return Error::VariableTableFull;
  Error error = TakeDataCell(machine, cell);
  if (error != Error::None) return error;
  core::ClearCell(machine.memory[cell - 1]);
  tables.variables[tables.variableCount++] = {name, cell};
  return Error::None;
}

// Constants are matched by their text, not their value, so equal values with different texts take
// separate cells.
Error CellOfConstant(const Operand& constant, Tables& tables, core::MachineState& machine,
                     int& cell) {
  cell = FindCell(tables.constants, tables.constantCount, constant.text, &ConstantEntry::text);
  if (cell != 0) return Error::None;
  if (tables.constantCount == kTableSize) return Error::ConstantTableFull;
  Error error = TakeDataCell(machine, cell);
  if (error != Error::None) return error;
  core::CellOfValue(constant.value, machine.memory[cell - 1]);
  tables.constants[tables.constantCount++] = {constant.text, cell};
  return Error::None;
}

}  // namespace

int CellOfLabel(const Tables& tables, std::string_view name) {
  return FindCell(tables.labels, tables.labelCount, name, &LabelEntry::name);
}

// Does not look for a duplicate: the caller must ask CellOfLabel first, since a second entry of
// the same name would never be found.
bool AddLabel(Tables& tables, std::string_view name, int cell) {
  if (tables.labelCount == kTableSize) return false;
  tables.labels[tables.labelCount++] = {std::string(name), cell};
  return true;
}

Error CellOfOperand(const Operand& operand, Tables& tables, core::MachineState& machine,
                    int& cell) {
  if (operand.kind == OperandKind::Constant) {
    return CellOfConstant(operand, tables, machine, cell);
  }
  // Every kind other than Constant is treated as a variable name.
  return CellOfVariable(operand.text, tables, machine, cell);
}

}  // namespace autocode
