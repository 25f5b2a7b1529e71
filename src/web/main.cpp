// SPDX-License-Identifier: MIT
// rudoro in a web page: the same program on the page backend, drive A: in the
// browser's storage, the example programs on B:.
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "shell/session.h"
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
  web::WebFiles files(work);
  shell::RunSession(device, files, *stores, true);
}
