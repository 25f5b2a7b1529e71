// SPDX-License-Identifier: MIT
#include "shell/options.h"

#include "codeedit/code_editor.h"
#include "shell/program_files.h"
#include "srcedit/edit_source.h"

namespace shell {

// The Автокод or the Pascal editor on its text, with the stores that
// translating and running need.
static void EditSourceText(screen::Ui& ui, ProgramStores& stores) {
  // The workspace gets the Автокод text whichever language is edited; the text to edit is a
  // separate argument below.
  srcedit::Workspace workspace{stores.autocodeText, stores.machine, stores.tables,
                               stores.translationMessage};
  const core::ProgramKind kind = stores.mainChoice;
  // Every kind but Autocode gets the Pascal text here, so the caller has to send ЯМК to the
  // machine code editor first.
  srcedit::EditSource(ui, kind,
                      kind == core::ProgramKind::Autocode ? stores.autocodeText : stores.pascalText,
                      workspace);
}

void CarryOutOption(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files) {
  // A number outside 1..3 matches no case, and nothing happens. Loading and saving pick the store
  // by `mainChoice` themselves, so only editing tests the language here.
  switch (static_cast<Option>(stores.optionChoice)) {
    case Option::EditAndRun:
      if (stores.mainChoice == core::ProgramKind::Yamk) {
        codeedit::EditMachineCode(ui, stores.machine);
      } else {
        EditSourceText(ui, stores);
      }
      break;
    case Option::LoadFromFile:
      LoadProgram(ui, stores, files);
      break;
    case Option::SaveToFile:
      SaveProgram(ui, stores, files);
      break;
  }
}

}  // namespace shell
