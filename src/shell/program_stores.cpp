#include "shell/program_stores.h"

namespace shell {

void ResetStores(ProgramStores& stores) {
  machine::ClearMemory(stores.machine.memory);
  srcedit::ResetText(stores.autocodeText);
  srcedit::ResetText(stores.pascalText);
  stores.machine.programLength = 0;
  stores.machine.nextFreeCell = 0;
  stores.machine.displayRadix = 16;
  stores.machine.registers = machine::Registers{};
  stores.mainChoice = Yamk;
  stores.optionChoice = 1;
  stores.noEscape = true;
  stores.pascalMode = 0;
  stores.fileName.clear();
  stores.loadedHostPath.clear();
  stores.translationMessage.clear();
  stores.tables = autocode::Tables{};
}

std::string FileMask(int kind) {
  switch (kind) {
    case Autocode:
      return "*.avt";
    case Pascal:
      return "*.pas";
    default:
      return "*.jmk";
  }
}

}  // namespace shell
