// SPDX-License-Identifier: MIT
#include "platform/cp866.h"
#include "screen/boxes.h"
#include "shell/program_files.h"
#include "shell/program_files_parts.h"
#include "shell/program_reading.h"
#include "shell/text_file_decode.h"

namespace shell {
namespace {

using platform::literals::operator""_cp;

// The lines of the file at the path as it holds them, undecoded.
bool SameLines(platform::HostFiles& files, const std::string& hostPath,
               const std::vector<std::string>& lines) {
  std::vector<std::string> there;
  platform::LineLimits limits{core::kMaxLines + 1, kRawLineBytes};
  return files.ReadLines(hostPath, limits, there) && there == lines;
}

// Whether the file at the path holds the lines once this is done.
bool PutFile(screen::Ui& ui, platform::HostFiles& files, const std::string& hostPath,
             const std::vector<std::string>& lines) {
  if (files.IsRegularFile(hostPath)) {
    if (SameLines(files, hostPath, lines)) return true;
    if (!ConfirmOverwrite(ui, platform::DisplayName(hostPath))) return false;
  }
  if (files.WriteLines(hostPath, lines)) return true;
  screen::MessageBox(ui, "Ошибка записи!"_cp);
  return false;
}

}  // namespace

void TakeProgramFile(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files,
                     const std::string& hostPath, const std::vector<std::string>& lines) {
  if (PutFile(ui, files, hostPath, lines)) {
    stores.fileName = platform::DisplayName(hostPath);
    stores.loadedHostPath = hostPath;
  } else {
    stores.fileName = FileMask(stores.mainChoice);
    stores.loadedHostPath.clear();
  }
  LoadStoreLines(ui, stores, lines);
  ui.FullScreen();
}

}  // namespace shell
