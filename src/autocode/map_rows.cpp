// SPDX-License-Identifier: MIT
#include "autocode/map_rows.h"

#include "platform/cp866.h"

namespace autocode {
namespace {

using platform::literals::operator""_cp;

// Builds one row of the memory view as four text fields of fixed width, where one byte is one
// character. MapRowOfCell sorts the cell into free, program, variable or constant, in that order,
// and fills type and name to match; address and contents are formed the same way for each cell. A
// cell that fits none of the four keeps blank type and name fields. The helpers hold no state and
// only read the machine and the tables.
std::string Fitted(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string Centred(const std::string& text) {
  size_t width = kMapNameWidth;
  // The test keeps the unsigned subtraction from wrapping for long text, which Fitted then cuts.
  // An odd blank goes to the right: six characters in 13 get 7 / 2 = 3 blanks before and 4 after.
  size_t before = text.size() < width ? (width - text.size()) / 2 : 0;
  return Fitted(std::string(before, ' ') + text, width);
}

// Five blanks, the number right-aligned in two characters, six blanks.
std::string CommandNumber(int cell) {
  std::string number = std::to_string(cell);
  if (number.size() < 2) number = " " + number;
  return std::string(5, ' ') + number + std::string(6, ' ');
}

std::string AddressField(int cell) {
  int address = core::AddressOfCell(cell);
  return std::string("  ") + core::kHexDigits[address / 16] + core::kHexDigits[address % 16] + " ";
}

std::string ContentsField(const core::Cell& cell) {
  return " " + (cell.IsDefined() ? core::RegisterText(cell) : core::kEmptyRegisterText);
}

const autocode::VariableEntry* VariableIn(const Tables& tables, int cell) {
  for (int i = 0; i < tables.variableCount && i < autocode::kTableSize; ++i) {
    if (tables.variables[i].cell == cell) return &tables.variables[i];
  }
  return nullptr;
}

const autocode::ConstantEntry* ConstantIn(const Tables& tables, int cell) {
  for (int i = 0; i < tables.constantCount && i < autocode::kTableSize; ++i) {
    if (tables.constants[i].cell == cell) return &tables.constants[i];
  }
  return nullptr;
}

}  // namespace

MapRow MapRowOfCell(const core::MachineState& machine, const Tables& tables, int cell) {
  MapRow row{{}, {}, AddressField(cell), ContentsField(machine.memory[cell - 1])};
  // Must come first: the dots then cover whatever an unused cell holds, and the table searches see
  // only cells below nextFreeCell.
  if (cell >= machine.nextFreeCell) {
    row.type = " " + std::string(30, '.');
    row.name = " " + std::string(11, '.') + " ";
  } else if (cell <= machine.programLength) {
    row.type = tables.listing[cell - 1];
    row.name = CommandNumber(cell);
  } else if (const autocode::VariableEntry* variable = VariableIn(tables, cell)) {
    row.type = std::string(11, ' ') + "переменная"_cp;
    row.name = Centred(variable->name);
  } else if (const autocode::ConstantEntry* constant = ConstantIn(tables, cell)) {
    row.type = std::string(11, ' ') + "константа"_cp;
    row.name = Centred("<" + constant->text + ">");
  }
  row.type = Fitted(row.type, kMapTypeWidth);
  row.name = Fitted(row.name, kMapNameWidth);
  return row;
}

}  // namespace autocode
