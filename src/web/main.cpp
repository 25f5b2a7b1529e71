// SPDX-License-Identifier: MIT
// rudoro in a web page: the same program on the page backend, drive A: in the
// browser's storage, the example programs on B:. Started with "--link FILE",
// it first takes the program of a link (linked_program.h).
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string_view>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "shell/colors_file.h"
#include "shell/menus.h"
#include "web/bridge.h"
#include "web/linked_program.h"
#include "web/web_device.h"
#include "web/web_files.h"

int main(int argc, char** argv) {
  umask(022);  // emscripten starts with 0777, which would save files no one may read
  web::ProtectExamples();
  chdir(web::kDriveA);  // "config.clr" and the first listing are on A:
  web::WebDevice device;
  platform::Console console(device);
  platform::Keyboard keyboard(device, console);
  web::WebFiles files;
  auto stores = std::make_unique<shell::ProgramStores>();
  stores->colors = shell::LoadColors(files);
  screen::Ui ui{console, keyboard, stores->colors};
  rudoro_web_offer_stores(stores.get());
  shell::StartUp(ui, *stores);
  bool linked = argc == 3 && std::string_view(argv[1]) == "--link";
  if (linked && web::OpenLinkedProgram(ui, *stores, files, argv[2])) {
    shell::RunMenusFromOptions(ui, *stores, files);
  } else {
    shell::RunMenus(ui, *stores, files);
  }
  // F10 leaves a cleared screen; Ctrl+C at a prompt ends the program at once.
  if (!keyboard.QuitRequested()) shell::ClearForExit(ui);
  device.Exit(0);
}
