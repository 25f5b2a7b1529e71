// SPDX-License-Identifier: MIT
#include "shell/program_stores.h"

namespace shell {

// Resets the stores field by field, in place: assigning a fresh ProgramStores would also replace
// `colors`, which the session sets before its start-up screen.
void ResetStores(ProgramStores& stores) {
  core::ClearMemory(stores.machine.memory);
  core::ResetText(stores.autocodeText);
  core::ResetText(stores.pascalText);
  stores.machine.programLength = 0;
  stores.machine.nextFreeCell = 0;
  stores.machine.displayRadix = 16;
  stores.machine.registers = core::Registers{};
  stores.mainChoice = core::ProgramKind::Yamk;
  stores.optionChoice = 1;
  stores.noEscape = true;
  stores.fileName.clear();
  stores.loadedHostPath.clear();
  stores.translationMessage.clear();
  stores.tables = autocode::Tables{};
}

std::string FileMask(core::ProgramKind kind) {
  switch (kind) {
    case core::ProgramKind::Autocode:
      return "*.avt";
    case core::ProgramKind::Pascal:
      return "*.pas";
    case core::ProgramKind::Yamk:
      // Yamk shares the return after the switch, so a value outside the enumeration gets this mask
      // too.
      break;
  }
  return "*.jmk";
}

}  // namespace shell
