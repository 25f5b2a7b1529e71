// SPDX-License-Identifier: MIT
#include "srcedit/driver.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "machine/run_control.h"
#include "platform/cp866.h"
#include "screen/boxes.h"
#include "srcedit/edit_source.h"
#include "srcedit/memory_map.h"
#include "translate/translate_program.h"

namespace srcedit {
namespace {

using platform::literals::operator""_cp;
using screen::Ui;

// Every box of the driver: screen columns 15..65, rows 6..17, its text on
// screen row 11.
constexpr int kBoxLeft = 15, kBoxTop = 6, kBoxRight = 65, kBoxBottom = 17;
constexpr int kTextRow = 11;

void OpenDriverBox(Ui& ui, screen::ColorRole back, screen::ColorRole text) {
  screen::OpenBox(ui, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, back, text);
}

void WriteInBox(Ui& ui, int screenColumn, std::string_view text) {
  ui.con.WriteAt(screenColumn - kBoxLeft + 1, kTextRow - kBoxTop + 1, text);
}

// A refusal in its own box, left with Enter.
void Refuse(Ui& ui, int screenColumn, std::string_view text) {
  screen::KeepAttr keep(ui.con);
  OpenDriverBox(ui, screen::BoxBack, screen::BoxText);
  WriteInBox(ui, screenColumn, text);
  screen::WaitForEnter(ui);
  ui.FullScreen();
}

// The message of the first error, and the cursor on its line and column when
// it has a position (the Pascal translator's own limits have none).
void RunTranslators(Editor& ed, Workspace& ws) {
  const std::optional<translate::Error> error =
      translate::TranslateProgram(ed.kind, ed.text, ws.autocodeText, ws.machine, ws.tables);
  ws.translationMessage = error ? translate::MessageOf(*error) : "";
  if (error && error->line > 0) {
    ed.cur = error->line;
    ed.errorColumn = error->column;
  }
}

// The page that holds the error line: lines 1..22, 23..44 or 45..64. An error
// reported in the generated Автокод may lie past the end of the Pascal text;
// the cursor then goes to the text's last line.
void ShowErrorPage(Editor& ed) {
  ed.cur = std::clamp(ed.cur, 1, std::max(ed.text.count, 1));
  ed.top = (ed.cur - 1) / kTextRows * kTextRows + 1;
}

}  // namespace

void Translate(Ui& ui, Editor& ed, Workspace& ws) {
  screen::KeepAttr keep(ui.con);
  OpenDriverBox(ui, screen::BusyBack, screen::BusyText);
  WriteInBox(ui, 33, "Трансляция..."_cp);
  RunTranslators(ed, ws);
  if (!ws.translationMessage.empty()) {
    ed.needsTranslation = true;
    ShowErrorPage(ed);
  } else if (ws.machine.programLength == 0) {
    Refuse(ui, 31, "Введите  программу"_cp);
  } else {
    ed.errorColumn = 0;
    ed.needsTranslation = false;
    WriteInBox(ui, 25, "Трансляция завершена успешно"_cp);
    ed.cur = ed.top = ed.col = 1;
    screen::WaitForEnter(ui);
  }
  ui.FullScreen();
}

void ViewDistribution(Ui& ui, const Editor& ed, Workspace& ws) {
  if (ed.needsTranslation) {
    Refuse(ui, 30, "Выполните трансляцию"_cp);
    return;
  }
  ShowMemoryDistribution(ui, ws.machine, ws.tables);
}

void Run(Ui& ui, const Editor& ed, Workspace& ws) {
  if (ed.needsTranslation) {
    Refuse(ui, 30, "Выполните трансляцию"_cp);
    return;
  }
  machine::RunProgram(ui, ws.machine);
}

}  // namespace srcedit
