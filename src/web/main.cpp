// SPDX-License-Identifier: MIT
// rudoro in a web page: the same program on the page backend, drive A: in the
// browser's storage, the example programs on B:.
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "shell/colors_file.h"
#include "shell/menus.h"
#include "web/unsaved_work.h"
#include "web/web_device.h"
#include "web/web_files.h"

int main() {
  umask(022);  // emscripten starts with 0777, which would save files no one may read
  web::ProtectExamples();
  chdir(web::kDriveA);  // "config.clr" and the first listing are on A:
  auto stores = std::make_unique<shell::ProgramStores>();
  web::UnsavedWork work(*stores);
  web::WebDevice device([&work] { return work.Check(); });
  platform::Console console(device);
  platform::Keyboard keyboard(device, console);
  web::WebFiles files(work);
  stores->colors = shell::LoadColors(files);
  screen::Ui ui{console, keyboard, stores->colors};
  shell::StartUp(ui, *stores);
  shell::RunMenus(ui, *stores, files);
  // F10 leaves a cleared screen; Ctrl+C at a prompt ends the program at once.
  if (!keyboard.QuitRequested()) shell::ClearForExit(ui);
  device.Exit(0);
}
