// SPDX-License-Identifier: MIT
// The machine panel: the full-screen picture of the machine that the
// machine-code editor and run control work on — a 13-row view of the memory,
// the indicator, the registers and the program counter. All positions are
// screen positions; the window is the whole screen.
#pragma once

#include <string_view>

#include "core/word.h"
#include "machine/execute.h"
#include "screen/ui.h"

namespace machine {

enum class RowPair { Normal, Highlighted };

inline constexpr int kViewRows = 13;
inline constexpr int kFirstViewLine = 6;
inline constexpr int kLastViewLine = kFirstViewLine + kViewRows - 1;  // 18
inline constexpr int kLastViewTop = core::kCells - kViewRows + 1;     // 52
inline constexpr int kIndicatorLine = 22;

// The memory view's state (the only state of the panel) and its drawing
// operations. The register, w, counter and indicator operations write in the
// colours in force; the rest set their own and put the previous ones back.
struct Panel {
  screen::Ui& ui;
  core::MachineState& m;
  int viewTop = 1;                   // cell shown on line 6, 1..52
  int currentLine = kFirstViewLine;  // line of the marked cell, 6..18

  // The whole static picture; the memory view, indicator and counter empty.
  void Draw();
  void ShowRadix();  // "< 16 > " or "< 2 > " at (72, 1)
  void DrawRow(int cell, int line, RowPair pair);
  void DrawRow(int cell, const core::Cell& word, int line,
               RowPair pair);  // the cell shown holding `word`
  void DrawView();             // the 13 cells from viewTop in the normal pair
  // Scrolls the view so that the cell is visible, redraws it and highlights the cell.
  void FollowCell(int cell);
  // The scrolling of FollowCell alone; a cell outside memory moves nothing.
  // An automatic run scrolls after every instruction and draws only now and
  // then, so this is inline.
  void Scroll(int cell) {
    if (cell < 1 || cell > core::kCells) return;
    if (cell < viewTop) {
      viewTop = cell;
    } else if (cell > viewTop + kViewRows - 1) {
      viewTop = cell - kViewRows + 1;
    }
    currentLine = kFirstViewLine + cell - viewTop;
  }
  void ShowCounter(int cell);
  // The editor's current cell: highlighted on the current line and shown in
  // the counter; the colours are PanelBack and PanelText afterwards.
  void MarkCurrent(int cell);
  void ShowRegister(Register reg, const core::Cell& word);
  void BlankRegister(Register reg);
  void ShowW(int w);
  void ShowIndicator(const core::Cell& word);
  // What an instruction changed: registers, w and the indicator.
  void Show(const PanelChanges& changes, int w);
  // The label of address FC at (4, 22) and the empty placeholder at (17, 22).
  void ClearIndicator();

 private:
  void Put(int x, int y, std::string_view text);
};

}  // namespace machine
