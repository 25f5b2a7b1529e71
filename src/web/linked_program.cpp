// SPDX-License-Identifier: MIT
#include "web/linked_program.h"

#include "shell/program_files.h"
#include "web/bridge.h"
#include "web/program_link.h"
#include "web/web_files.h"

namespace web {

// Decodes the link file and passes its program to TakeProgramFile under a path on drive A:. The
// stores are not touched until the bytes have proved to be a program.
bool OpenLinkedProgram(screen::Ui& ui, shell::ProgramStores& stores, platform::HostFiles& files,
                       const std::string& bytesPath) {
  std::string bytes;
  std::optional<LinkedProgram> program;
  // An unreadable file leaves program empty and is refused just like bytes that do not decode.
  if (ReadFileBytes(bytesPath, bytes)) program = ReadLinkBytes(bytes);
  if (!program) {
    rudoro_web_link_refused();
    return false;
  }
  stores.mainChoice = program->kind;
  stores.optionChoice = 1;
  std::string hostPath = std::string(kDriveA) + "/" + platform::HostPath(program->name);
  shell::TakeProgramFile(ui, stores, files, hostPath, program->lines);
  return true;
}

}  // namespace web
