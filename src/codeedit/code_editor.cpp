// SPDX-License-Identifier: MIT
#include "codeedit/code_editor.h"

#include <algorithm>

#include "codeedit/editor_boxes.h"
#include "codeedit/view_mode.h"
#include "help/help.h"
#include "machine/panel.h"
#include "machine/run_control.h"
#include "machine/word_entry.h"
#include "screen/skeleton.h"

namespace codeedit {
namespace {

using core::kCells;
using machine::kFirstViewLine;
using machine::kLastViewLine;
using machine::RowPair;
using namespace screen;

class CodeEditor {
 public:
  CodeEditor(Ui& ui, core::MachineState& m) : ui_(ui), m_(m), panel_{ui, m}, entry_(panel_) {}
  void Edit();

 private:
  void Open();
  void FullRedraw();
  void RadixRedraw();
  void FunctionKey(uint8_t scan);
  void Run();
  void ClearMemory();
  void StoreWord();

  Ui& ui_;
  core::MachineState& m_;
  machine::Panel panel_;
  machine::WordEntry entry_;
  int current_ = 1;  // the cell that receives the next word, 1..64
};

void DrawEditorLegend(Ui& ui) {
  DrawLegend(ui, {{2, "<F1>", 6, "-Помощь"},
                  {14, "<F2>", 18, "-16<->2"},
                  {26, "<F3>", 30, "-Просмотр"},
                  {40, "<F4>", 44, "-Очистка"},
                  {53, "<F9>", 57, "-Исполнение"},
                  {69, "<ESC>", 74, "-Выход"}});
}

// The cell after the program is on screen, at the bottom of the view once
// the program is longer than 12 words. After a full memory the current cell
// stays on cell 64.
void CodeEditor::Open() {
  m_.displayRadix = 16;
  current_ = std::clamp(m_.programLength + 1, 1, core::kCells);
  if (current_ > machine::kViewRows) {
    panel_.viewTop = current_ - machine::kViewRows + 1;
    panel_.currentLine = kLastViewLine;
  } else {
    panel_.viewTop = 1;
    panel_.currentLine = current_ + kFirstViewLine - 1;
  }
}

void CodeEditor::FullRedraw() {
  panel_.Draw();
  DrawEditorLegend(ui_);
  RadixRedraw();
}

// An empty program shows no marked cell.
void CodeEditor::RadixRedraw() {
  panel_.DrawView();
  if (m_.programLength > 0) panel_.DrawRow(current_, panel_.currentLine, RowPair::Highlighted);
  ui_.Colors(PanelBack, PanelText);
  panel_.ShowCounter(current_);
  entry_.Start();
}

// The completed word goes into the current cell; the next cell becomes
// current, scrolling the view at the bottom line. Cell 64 stays current.
void CodeEditor::StoreWord() {
  core::Cell& cell = m_.memory[current_ - 1];
  core::SetDigits(cell, entry_.Digits());
  cell.defined = 1;
  m_.programLength = std::max(m_.programLength, current_);
  panel_.DrawRow(current_, panel_.currentLine, RowPair::Normal);
  if (current_ < core::kCells) {
    ++current_;
    if (panel_.currentLine < kLastViewLine) {
      ++panel_.currentLine;
    } else {
      ++panel_.viewTop;
      panel_.DrawView();
    }
  }
  panel_.MarkCurrent(current_);
  entry_.Restart();
}

void CodeEditor::Run() {
  if (m_.programLength == 0) {
    ShowEnterProgram(ui_);
  } else {
    machine::RunProgram(ui_, m_);
  }
  FullRedraw();
}

void CodeEditor::ClearMemory() {
  if (AskClearMemory(ui_)) {
    m_.programLength = 0;
    panel_.viewTop = 1;
    panel_.currentLine = kFirstViewLine;
    current_ = 1;
    core::ClearMemory(m_.memory);
    m_.registers.w = 0;
  }
  FullRedraw();
}

// Only these five extended keys act; each ends with the entry started afresh.
void CodeEditor::FunctionKey(uint8_t scan) {
  switch (scan) {
    case platform::scan::F1: {
      {
        KeepAttr keep(ui_.con);
        help::HelpMachineEditor(ui_);
      }
      FullRedraw();
      break;
    }
    case platform::scan::F2:
      m_.displayRadix = m_.displayRadix == 16 ? 2 : 16;
      panel_.ShowRadix();
      RadixRedraw();
      break;
    case platform::scan::F3:
      ViewMemory(panel_, current_);
      DrawEditorLegend(ui_);
      RadixRedraw();
      break;
    case platform::scan::F4:
      ClearMemory();
      break;
    case platform::scan::F9:
      Run();
      break;
    default:
      break;
  }
}

// Extended keys are function keys only; Esc leaves; every other plain key
// goes to the word entry field (so ';' is ignored and 'C' is a digit).
void CodeEditor::Edit() {
  Open();
  FullRedraw();
  for (;;) {
    uint8_t code = ui_.keys.ReadKey();
    if (code == 0) {
      FunctionKey(ui_.keys.ReadKey());
    } else if (code == platform::key::Esc) {
      m_.nextFreeCell = m_.programLength + 1;
      return;
    } else if (entry_.Key(code)) {
      StoreWord();
    }
  }
}

}  // namespace

void EditMachineCode(Ui& ui, core::MachineState& m) {
  CodeEditor editor(ui, m);
  editor.Edit();
}

}  // namespace codeedit
