// SPDX-License-Identifier: MIT
#include <algorithm>
#include <vector>

#include "platform/cp866.h"
#include "screen/boxes.h"
#include "screen/line_input.h"
#include "screen/skeleton.h"
#include "shell/program_files.h"
#include "shell/program_files_jmk.h"
#include "shell/program_files_parts.h"

namespace shell {
namespace {

using platform::literals::operator""_cp;

std::vector<std::string> TextLines(const core::SourceText& text) {
  int count = std::clamp(text.count, 0, core::kMaxLines);
  return std::vector<std::string>(text.lines.begin(), text.lines.begin() + count);
}

// The name dialog; leaves the colours of its input field set.
void DrawNameDialog(screen::Ui& ui) {
  ui.FullScreen();
  ui.Back(screen::DeskBack);
  ui.con.ClrScr();
  screen::DrawTitleBar(ui);
  ui.Text(screen::PromptText);  // the dialog is cleared in its own text colour
  screen::OpenBox(ui, 11, 6, 70, 16, screen::PromptBack, screen::PromptText);
  ui.con.WriteAt(21, 5, "Введите имя файла:"_cp);
  ui.Colors(screen::DeskBack, screen::PromptBack);
}

// "Файл  name  уже существует" at column 20 of the question box; a name too
// long for the room before the right frame keeps its start and end around
// "...".
void WriteExistsLine(screen::Ui& ui, const std::string& fileName) {
  constexpr size_t kColumn = 20, kLastInside = 64;
  std::string head = "Файл  "_cp, tail = "  уже существует"_cp;
  std::string name = fileName;
  size_t nameRoom = kLastInside - kColumn + 1 - head.size() - tail.size();
  if (name.size() > nameRoom) {
    size_t part = (nameRoom - 3) / 2;
    name = name.substr(0, part) + "..." + name.substr(name.size() - (nameRoom - 3 - part));
  }
  ui.con.WriteAt(static_cast<int>(kColumn), 4, head + name + tail);
}

// The host path a file name names: the loaded file's own while the name is
// still the one shown for it, so that saving under the offered name writes
// that same file.
std::string HostPathOfName(const ProgramStores& stores) {
  const std::string& loaded = stores.loadedHostPath;
  if (!loaded.empty() && stores.fileName == platform::DisplayName(loaded)) return loaded;
  return platform::HostPath(stores.fileName);
}

}  // namespace

std::vector<std::string> StoreLines(const ProgramStores& stores) {
  if (stores.mainChoice == core::ProgramKind::Yamk) return JmkLines(stores.machine);
  return TextLines(stores.mainChoice == core::ProgramKind::Autocode ? stores.autocodeText
                                                                    : stores.pascalText);
}

bool ConfirmOverwrite(screen::Ui& ui, const std::string& fileName) {
  ui.FullScreen();
  platform::ScreenCopy copy = ui.con.SaveScreen();
  screen::KeepAttr keep(ui.con);
  screen::OpenBox(ui, 8, 12, 73, 21, screen::BoxBack, screen::BoxText);
  WriteExistsLine(ui, fileName);
  ui.con.WriteAt(29, 6, "Переписать ?"_cp);
  bool yes = screen::AskYesNo(ui, 28, 36, 9, ui.Attr(screen::DeskBack, screen::BoxBack));
  ui.con.RestoreScreen(copy);
  return yes;
}

void SaveProgram(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files) {
  std::string& fileName = stores.fileName;
  const std::vector<std::string> lines = StoreLines(stores);
  for (;;) {
    DrawNameDialog(ui);
    if (!screen::LineInput(ui, fileName, 3, 58, 8)) return;
    std::string path = HostPathOfName(stores);
    bool writable = !IsFileMask(fileName) || path == stores.loadedHostPath;
    if (writable && files.IsRegularFile(path) && !ConfirmOverwrite(ui, fileName)) continue;
    if (writable && files.WriteLines(path, lines)) return;
    screen::MessageBox(ui, "Ошибка записи!"_cp);
  }
}

}  // namespace shell
