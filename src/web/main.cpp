// SPDX-License-Identifier: MIT
// rudoro in a web page: the same program on the page backend, drive A: in the
// browser's storage, the example programs on B:. Started with "--link FILE",
// it first takes the program of a link (linked_program.h).
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string_view>

#include "shell/session.h"
#include "web/bridge.h"
#include "web/linked_program.h"
#include "web/unsaved_work.h"
#include "web/web_device.h"
#include "web/web_files.h"

int main(int argc, char** argv) {
  umask(022);  // emscripten starts with 0777, which would save files no one may read
  web::ProtectExamples();
  chdir(web::kDriveA);  // "config.clr" and the first listing are on A:
  auto stores = std::make_unique<shell::ProgramStores>();
  web::UnsavedWork work(*stores);
  web::WebDevice device([&work] { return work.Check(); });
  web::WebFiles files(work);
  rudoro_web_offer_stores(stores.get());
  const bool linked = argc == 3 && std::string_view(argv[1]) == "--link";
  shell::RunSession(device, files, *stores, true, [&](screen::Ui& ui) {
    return linked && web::OpenLinkedProgram(ui, *stores, files, argv[2]);
  });
}
