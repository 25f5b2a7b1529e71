#include "shell/options.h"

#include "codeedit/code_editor.h"
#include "shell/program_files.h"

namespace shell {

void CarryOutOption(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files) {
  switch (stores.optionChoice) {
    case 1:
      stores.pascalMode = stores.mainChoice == Pascal ? 1 : 0;
      if (stores.mainChoice == Yamk) codeedit::EditMachineCode(ui, stores.machine);
      break;
    case 2:
      LoadProgram(ui, stores, files);
      break;
    case 3:
      SaveProgram(ui, stores, files);
      break;
  }
}

}  // namespace shell
