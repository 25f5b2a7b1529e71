// SPDX-License-Identifier: MIT
// rudoro in a web page: the same program on the page backend, drive A: in the
// browser's storage, the example programs on B:.
#include <sys/stat.h>
#include <unistd.h>

#include "shell/session.h"
#include "web/web_device.h"
#include "web/web_files.h"

int main() {
  umask(022);  // emscripten starts with 0777, which would save files no one may read
  web::ProtectExamples();
  chdir(web::kDriveA);  // "config.clr" and the first listing are on A:
  web::WebDevice device;
  web::WebFiles files;
  shell::RunSession(device, files, true);
}
