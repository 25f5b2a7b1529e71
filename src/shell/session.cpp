// SPDX-License-Identifier: MIT
#include "shell/session.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/colors.h"
#include "shell/colors_file.h"
#include "shell/menus.h"

namespace shell {

void RunSession(platform::Device& device, platform::HostFiles& files, ProgramStores& stores,
                bool showsColors, const SessionOpening& opening) {
  platform::Console console(device);
  platform::Keyboard keyboard(device, console);
  stores.colors = showsColors ? LoadColors(files) : screen::MonochromeColors();
  screen::Ui ui{console, keyboard, stores.colors};
  StartUp(ui, stores);
  if (opening && opening(ui)) {
    RunMenusFromOptions(ui, stores, files);
  } else {
    RunMenus(ui, stores, files);
  }
  // F10 leaves a cleared screen; Ctrl+C at a prompt ends the program at once.
  if (!keyboard.QuitRequested()) ClearForExit(ui);
  device.Exit(0);
}

}  // namespace shell
