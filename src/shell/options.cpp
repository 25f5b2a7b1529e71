#include "shell/options.h"

namespace shell {

// The editors and the program files join here as they are built; until then
// an option returns to its menu at once.
void CarryOutOption(screen::Ui&, ProgramStores& stores) {
  if (stores.optionChoice == 1) stores.pascalMode = stores.mainChoice == Pascal ? 1 : 0;
}

}  // namespace shell
