// SPDX-License-Identifier: MIT
#include <algorithm>
#include <string_view>

#include "autocode/autocode.h"
#include "autocode/command_word.h"
#include "autocode/error_mark.h"
#include "autocode/errors.h"
#include "autocode/line_scanner.h"
#include "autocode/listing.h"
#include "autocode/symbol_tables.h"

namespace autocode {
namespace {

int LineCount(const core::SourceText& text) {
  return std::clamp(text.count, 0, core::kMaxLines);
}

// A line as the translator reads it: never more than 255 characters.
std::string_view LineText(const core::SourceText& text, int i) {
  return std::string_view(text.Line(i)).substr(0, core::kMaxLineLength);
}

Failure FailureAt(Error error, int line, int column) {
  return {error, line, column};
}

// Pass 1 for the line i of command k: enters its label with the cell k and
// starts its listing with the label field.
Failure EnterLabel(std::string_view lineText, int i, int k, bool pascalMode, Tables& tables) {
  ScannedLine line = ScanLabel(lineText, pascalMode);
  if (line.error != Error::None) return FailureAt(line.error, i, line.errorColumn);
  if (!line.label.empty()) {
    if (CellOfLabel(tables, line.label) != 0) {
      return FailureAt(Error::RepeatedLabel, i, line.colonEnd);
    }
    if (!AddLabel(tables, line.label, k))
      return FailureAt(Error::LabelTableFull, i, line.labelColumn);
  }
  tables.listing[k - 1] = LabelFieldText(line.label);
  return {};
}

// Calls step(line text, i, k) for each line i of non-zero length, the
// command k, until a step fails; `commands` receives the commands counted.
template <typename Step>
Failure ForEachCommand(const core::SourceText& text, int& commands, Step step) {
  Failure failure;
  commands = 0;
  for (int i = 1; i <= LineCount(text) && failure.error == Error::None; ++i) {
    std::string_view line = LineText(text, i);
    if (line.empty()) continue;
    ++commands;
    failure = step(line, i, commands);
  }
  return failure;
}

// Pass 1: numbers the commands and collects the labels.
Failure CollectLabels(const core::SourceText& text, bool pascalMode, core::MachineState& machine,
                      Tables& tables) {
  int k = 0;
  Failure failure = ForEachCommand(text, k, [&](std::string_view line, int i, int command) {
    return EnterLabel(line, i, command, pascalMode, tables);
  });
  machine.programLength = k;
  machine.nextFreeCell = k + 1;
  return failure;
}

// The address bytes of the operands or the jump target of a scanned line,
// allocating the variables and constants met first here. Stops at the first
// item that fails; those come before any error in the rest of the line.
Failure ResolveItems(const ScannedLine& line, int i, Tables& tables, core::MachineState& machine,
                     std::array<int, 3>& addresses) {
  for (int k = 0; k < line.operandCount; ++k) {
    int cell = 0;
    Error error = CellOfOperand(line.operands[k], tables, machine, cell);
    if (error != Error::None) return FailureAt(error, i, line.operands[k].column);
    addresses[k] = core::AddressOfCell(cell);
  }
  if (!line.target.empty()) {
    int cell = CellOfLabel(tables, line.target);
    if (cell == 0) return FailureAt(Error::Label, i, line.targetEnd);
    addresses[0] = core::AddressOfCell(cell);
  }
  return {};
}

// Pass 2 for the line i of command k: scans it, places its operands and
// writes its word and listing into cell k.
Failure AssembleLine(std::string_view lineText, int i, int k, bool pascalMode, Tables& tables,
                     core::MachineState& machine) {
  ScannedLine line = ScanLine(lineText, pascalMode);
  std::array<int, 3> addresses{};
  Failure failure = ResolveItems(line, i, tables, machine, addresses);
  if (failure.error != Error::None) return failure;
  if (line.error != Error::None) return FailureAt(line.error, i, line.errorColumn);
  core::Cell& cell = machine.memory[k - 1];
  core::CellOfWord(CommandWord(line.mnemonic, addresses), cell);
  cell.defined = 1;
  tables.listing[k - 1] = ListingText(line);
  return {};
}

// Pass 2: encodes every command into its cell and gives the variables and
// constants their cells after the program.
Failure AssembleCommands(const core::SourceText& text, bool pascalMode, core::MachineState& machine,
                         Tables& tables) {
  int k = 0;
  return ForEachCommand(text, k, [&](std::string_view line, int i, int command) {
    return AssembleLine(line, i, command, pascalMode, tables, machine);
  });
}

}  // namespace

Failure TranslateAutocode(core::SourceText& text, bool pascalMode, core::MachineState& machine,
                          Tables& tables) {
  tables = Tables{};
  core::ClearMemory(machine.memory);
  machine.programLength = 0;
  Failure failure = CollectLabels(text, pascalMode, machine, tables);
  if (failure.error == Error::None) failure = AssembleCommands(text, pascalMode, machine, tables);
  if (failure.error != Error::None)
    failure.column = MarkError(text.Line(failure.line), failure.column);
  return failure;
}

}  // namespace autocode
