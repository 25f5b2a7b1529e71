// SPDX-License-Identifier: MIT
#include "codeedit/view_mode.h"

#include <algorithm>

#include "help/help.h"
#include "screen/skeleton.h"

namespace codeedit {
namespace {

using core::kCells;
using machine::kFirstViewLine;
using machine::kLastViewLine;
using machine::kLastViewTop;
using machine::RowPair;
using namespace screen;

constexpr int kPage = 12;

class ViewMode {
 public:
  ViewMode(machine::Panel& panel, int& cell) : p_(panel), ui_(panel.ui), cell_(cell) {}
  void Run();

  // Applies one move; true when the whole view has to be redrawn.
  bool Next();
  bool Previous();
  bool Home();
  bool End();
  bool PageDown();
  bool PageUp();

 private:
  void DrawViewLegend();
  void Redraw();
  bool Move(uint8_t code);  // false when the code is no move

  machine::Panel& p_;
  Ui& ui_;
  int& cell_;
};

void ViewMode::DrawViewLegend() {
  DrawLegend(ui_, {{3, "<F1>", 7, " - Помощь"},
                   {19, "<F2>", 23, " - 16<->2"},
                   {35, "<ESC>", 40, " - Возврат в редактор"}});
}

void ViewMode::Redraw() {
  ui_.Colors(PanelBack, PanelFrameText);
  p_.ClearIndicator();
  p_.DrawView();
  p_.MarkCurrent(cell_);
}

bool ViewMode::Next() {
  if (p_.currentLine < kLastViewLine) {
    ++p_.currentLine;
    ++cell_;
    return false;
  }
  if (cell_ >= core::kCells) return false;
  ++p_.viewTop;
  ++cell_;
  return true;
}

bool ViewMode::Previous() {
  if (p_.currentLine > kFirstViewLine) {
    --p_.currentLine;
    --cell_;
    return false;
  }
  if (cell_ <= 1) return false;
  p_.viewTop = std::max(1, p_.viewTop - 1);
  --cell_;
  p_.currentLine = kFirstViewLine;
  return true;
}

bool ViewMode::Home() {
  p_.viewTop = 1;
  cell_ = 1;
  p_.currentLine = kFirstViewLine;
  return true;
}

// The last cell of the program; with no program, cell 1.
bool ViewMode::End() {
  cell_ = std::clamp(p_.m.programLength, 1, core::kCells);
  if (cell_ > machine::kViewRows) {
    p_.viewTop = cell_ - kPage;
    p_.currentLine = kLastViewLine;
  } else {
    p_.viewTop = 1;
    p_.currentLine = cell_ + kFirstViewLine - 1;
  }
  return true;
}

bool ViewMode::PageDown() {
  p_.viewTop += kPage;
  cell_ += kPage;
  if (p_.viewTop > kLastViewTop) {
    p_.viewTop = kLastViewTop;
    cell_ = core::kCells;
    p_.currentLine = kLastViewLine;
  }
  return true;
}

bool ViewMode::PageUp() {
  p_.viewTop -= kPage;
  cell_ -= kPage;
  if (p_.viewTop < 1) Home();
  return true;
}

// The moves and their keys, compared as one code: an extended key as its
// second code, so the plain characters with these codes act like the keys.
struct MoveKey {
  uint8_t code;
  bool (ViewMode::*move)();
};

constexpr MoveKey kMoveKeys[] = {
    {platform::scan::Down, &ViewMode::Next},
    {platform::scan::Right, &ViewMode::Next},
    {'5', &ViewMode::Next},
    {platform::scan::Up, &ViewMode::Previous},
    {platform::scan::Left, &ViewMode::Previous},
    {'8', &ViewMode::Previous},
    {platform::scan::Home, &ViewMode::Home},
    {platform::scan::End, &ViewMode::End},
    {platform::scan::PgDn, &ViewMode::PageDown},
    {platform::scan::PgUp, &ViewMode::PageUp},
};

// Each move draws the old current cell unmarked, moves, and marks the new one.
bool ViewMode::Move(uint8_t code) {
  for (const MoveKey& key : kMoveKeys) {
    if (key.code != code) continue;
    p_.DrawRow(cell_, p_.currentLine, RowPair::Normal);
    if ((this->*key.move)()) p_.DrawView();
    p_.MarkCurrent(cell_);
    return true;
  }
  return false;
}

// Besides the moves: F2 the radix, F1 help, Esc back to the editor.
void ViewMode::Run() {
  DrawViewLegend();
  Redraw();
  for (;;) {
    uint8_t code = ui_.keys.ReadKey();
    if (code == 0) code = ui_.keys.ReadKey();
    if (Move(code)) continue;
    if (code == platform::scan::F2) {
      p_.m.displayRadix = p_.m.displayRadix == 16 ? 2 : 16;
      p_.ShowRadix();
      Redraw();
    } else if (code == platform::scan::F1) {
      {
        KeepAttr keep(ui_.con);
        help::HelpMachineEditor(ui_);
      }
      p_.Draw();
      DrawViewLegend();
      Redraw();
    } else if (code == platform::key::Esc) {
      return;
    }
  }
}

}  // namespace

void ViewMemory(machine::Panel& panel, int& currentCell) {
  ViewMode mode(panel, currentCell);
  mode.Run();
}

}  // namespace codeedit
