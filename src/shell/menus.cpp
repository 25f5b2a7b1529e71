// SPDX-License-Identifier: MIT
#include "shell/menus.h"

#include <array>

#include "help/help.h"
#include "platform/cp866.h"
#include "screen/menu.h"
#include "shell/options.h"

namespace shell {
namespace {

using platform::literals::operator""_cp;
using screen::MenuResult;

// RunMenus casts the chosen item's number straight to core::ProgramKind, so the order here has to
// follow the values of that enum.
std::array<std::string, 3> MainItems() {
  return {"Программирование на ЯМК"_cp, "Программирование на Автокоде"_cp,
          "Программирование на языке Паскаль"_cp};
}

// The order is that of Option: 1 edits and runs, 2 loads, 3 saves. CarryOutOption casts the number
// without looking at the text.
std::array<std::string, 3> OptionItems() {
  return {"Редактирование и исполнение"_cp, "Ввод программы из файла"_cp,
          "Сохранение программы в файле"_cp};
}

// The options menu of the chosen language. Returns false when the program is to end.
bool RunOptionsMenu(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files) {
  const auto items = OptionItems();
  for (;;) {
    // The choice lives in the stores, so help and CarryOutOption read the item just picked, and
    // the next round of the loop starts from it.
    switch (screen::RunMenu(ui, false, stores.optionChoice, "Меню опций"_cp, items)) {
      case MenuResult::Quit:
        return false;
      case MenuResult::Back:
        return true;
      case MenuResult::Help:
        help::HelpForOption(ui, stores.optionChoice);
        break;
      case MenuResult::Chosen:
        CarryOutOption(ui, stores, files);
        break;
    }
  }
}

}  // namespace

// The window and the background are set before ClrScr, because the clearing uses both.
void StartUp(screen::Ui& ui, ProgramStores& stores) {
  ui.FullScreen();
  ui.Back(screen::DeskBack);
  ui.con.ClrScr();
  ResetStores(stores);
}

void RunMenus(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files) {
  const auto items = MainItems();
  for (;;) {
    int item = static_cast<int>(stores.mainChoice);
    const MenuResult result = screen::RunMenu(ui, stores.noEscape, item, "Главное Меню"_cp, items);
    // Copied back before the switch, so that the help, the file mask and the options menu all see
    // the language just picked.
    stores.mainChoice = static_cast<core::ProgramKind>(item);
    switch (result) {
      case MenuResult::Quit:
        return;
      case MenuResult::Back:
        break;
      case MenuResult::Help:
        help::HelpForLanguage(ui, stores.mainChoice);
        break;
      case MenuResult::Chosen:
        // Choosing a language, even the same one again, replaces a name typed or loaded earlier
        // with the mask.
        stores.fileName = FileMask(stores.mainChoice);
        stores.noEscape = false;
        if (!RunOptionsMenu(ui, stores, files)) return;
        break;
    }
  }
}

// Unlike a choice in the main menu, this leaves `fileName` alone, so a name set by TakeProgramFile
// is still offered.
void RunMenusFromOptions(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files) {
  stores.noEscape = false;
  if (RunOptionsMenu(ui, stores, files)) RunMenus(ui, stores, files);
}

// Fixed colour numbers are used instead of the scheme, so the result does not depend on the colour
// file.
void ClearForExit(screen::Ui& ui) {
  ui.FullScreen();
  ui.con.TextBackground(0);
  ui.con.TextColor(15);
  ui.con.ClrScr();
}

}  // namespace shell
