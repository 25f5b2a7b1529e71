#include <vector>

#include "browser/browse_file.h"
#include "platform/cp866.h"
#include "screen/boxes.h"
#include "shell/program_files.h"
#include "shell/program_files_jmk.h"
#include "shell/text_file_decode.h"

namespace shell {
namespace {

using platform::Cp866;

// Drawn over the screen as it is, without a copy: the menu draws itself anew.
void ShowBadLine(screen::Ui& ui, int lineNumber) {
  screen::KeepAttr keep(ui.con);
  screen::OpenBox(ui, 8, 12, 72, 20, screen::BoxBack, screen::BoxText);
  ui.con.GotoXY(14, 5);
  ui.con.WriteChar(platform::key::Bell);
  ui.con.Write(Cp866("Ошибка : команда с номером ") + std::to_string(lineNumber) +
               Cp866(" неверна"));
  screen::WaitForEnter(ui);
}

void LoadCells(screen::Ui& ui, const std::vector<std::string>& lines,
               machine::MachineState& machine) {
  int count = 0;
  for (const std::string& line : lines) {
    machine::Cell& cell = machine.memory[count++];
    if (!ReadJmkLine(line, cell)) {
      machine::ClearCell(cell);
      ShowBadLine(ui, count);
    }
  }
  machine.programLength = count;
  machine.nextFreeCell = count + 1;
}

void LoadText(const std::vector<std::string>& lines, srcedit::SourceText& text) {
  for (size_t i = 0; i < lines.size(); ++i) text.lines[i] = lines[i];
  text.count = static_cast<int>(lines.size());
}

}  // namespace

void LoadProgram(screen::Ui& ui, ProgramStores& stores, platform::HostFiles& files) {
  std::string& fileName = stores.fileName;
  bool chosen = browser::BrowseFile(ui, fileName, files);
  if (!chosen && !IsFileMask(fileName)) return;  // ESC never reloads the last file
  std::vector<std::string> lines;
  platform::LineLimits limits{srcedit::kMaxLines, kRawLineBytes};
  if (IsFileMask(fileName) || !files.ReadLines(platform::HostPath(fileName), limits, lines)) {
    screen::MessageBox(ui, Cp866("Файл  ") + fileName + Cp866("  не найден"));
    ui.FullScreen();
    return;
  }
  DecodeProgramLines(lines);
  if (stores.mainChoice == Yamk) {
    LoadCells(ui, lines, stores.machine);
  } else {
    LoadText(lines, stores.mainChoice == Autocode ? stores.autocodeText : stores.pascalText);
  }
  ui.FullScreen();
}

}  // namespace shell
