// SPDX-License-Identifier: MIT
#include "srcedit/edit_source.h"

#include <algorithm>
#include <string>

#include "help/help.h"
#include "platform/cp866.h"
#include "srcedit/driver.h"
#include "srcedit/editor.h"
#include "srcedit/editor_edits.h"
#include "srcedit/editor_moves.h"
#include "srcedit/editor_view.h"

namespace srcedit {
namespace {

using platform::literals::operator""_cp;
using screen::Ui;
namespace key = platform::key;
namespace scan = platform::scan;

// Drives the editor from the keyboard: each pass of EditSource's loop shows the position, reads a
// key, clears the old message, lets the key act on the shared Editor and redraws the text area.
// Extended keys arrive as a zero code followed by a scan code. Edits that can be refused answer
// with a Refusal, which ShowRefusal turns into a message. The function keys commit the buffer
// first, since the translator reads the text store and not the buffer, and they end with a redraw
// of the whole screen.
void ShowRefusal(Ui& ui, Refusal refusal) {
  switch (refusal) {
    case Refusal::None:
      break;
    case Refusal::LineFull:
      ShowMessage(ui, "Длина строки <= 80"_cp);
      break;
    case Refusal::TextFull:
      ShowMessage(ui, "Длина программы <= 64"_cp);
      break;
    case Refusal::JoinTooLong:
      ShowMessage(ui, "Длина строки <= 255"_cp);
      break;
  }
}

// After F1, F2, F3 and F9: the whole screen again, the cursor on the error
// column the driver handed over, if any, and the translation's message.
void Redraw(Ui& ui, Editor& ed, const std::string& translationMessage) {
  MakeCurrent(ed);
  if (ed.errorColumn > 0) {
    // An error column may lie past the line's end: column 12 on a line of 5 characters becomes 6,
    // just after the last one.
    ed.col = std::min(ed.errorColumn, ed.Length() + 1);
    ed.errorColumn = 0;
    FollowCursor(ed);
  }
  // A translation error stays on show after F1 too, because ed.needsTranslation is still true
  // then.
  DrawEditorScreen(ui, ed, ed.needsTranslation ? translationMessage : "");
}

// F1, F2, F3, F9: commit, hand over, redraw.
void LeaveForFunction(Ui& ui, Editor& ed, Workspace& workspace, uint8_t scanCode) {
  Commit(ed);
  switch (scanCode) {
    case scan::F1:
      help::HelpSourceEditor(ui, ed.kind);
      break;
    case scan::F2:
      Translate(ui, ed, workspace);
      break;
    case scan::F3:
      ViewDistribution(ui, ed, workspace);
      break;
    case scan::F9:
      Run(ui, ed, workspace);
      break;
  }
  Redraw(ui, ed, workspace.translationMessage);
}

// The extended keys: function keys, cursor and paging keys, Delete.
void HandleExtended(Ui& ui, Editor& ed, Workspace& workspace, uint8_t scanCode) {
  switch (scanCode) {
    case scan::F1:
    case scan::F2:
    case scan::F3:
    case scan::F9:
      LeaveForFunction(ui, ed, workspace, scanCode);
      break;
    case scan::Left:
      MoveLeft(ed);
      break;
    case scan::Right:
      MoveRight(ed);
      break;
    case scan::Home:
      MoveHome(ed);
      break;
    case scan::End:
      MoveEnd(ed);
      break;
    case scan::Up:
      LineUp(ed);
      break;
    case scan::Down:
      LineDown(ed);
      break;
    case scan::PgUp:
      PageUp(ed);
      break;
    case scan::PgDn:
      PageDown(ed);
      break;
    case scan::CtrlHome:
      TextStart(ed);
      break;
    case scan::CtrlEnd:
      TextEnd(ed);
      break;
    case scan::Del:
      ShowRefusal(ui, DeleteForward(ed));
      break;
    default:
      break;
  }
}

// The single-code keys but ESC: Backspace, Ctrl+Y, Enter and typed characters.
void HandlePlain(Ui& ui, Editor& ed, uint8_t code) {
  switch (code) {
    case key::Backspace:
      ShowRefusal(ui, DeleteBackward(ed));
      break;
    case key::CtrlY:
      DeleteLine(ed);
      break;
    case key::Enter:
      ShowRefusal(ui, SplitLine(ed));
      break;
    default:
      ShowRefusal(ui, TypeChar(ed, code));
      break;
  }
}

}  // namespace

void EditSource(Ui& ui, core::ProgramKind kind, core::SourceText& text, Workspace& workspace) {
  text.count = std::clamp(text.count, 0, core::kMaxLines);
  workspace.translationMessage.clear();
  Editor ed(text, kind);
  Redraw(ui, ed, workspace.translationMessage);
  for (;;) {
    ShowPosition(ui, ed);
    uint8_t code = ui.keys.ReadKey();
    // Clearing waits for the key, so a refusal stays readable until then, and comes before the key
    // is handled, which may show a new one.
    ClearMessage(ui);
    if (code == key::Esc) {
      // Leaving keeps the edits: changes to the current line are only in the buffer until this
      // commit.
      Commit(ed);
      return;
    }
    if (code == 0) {
      HandleExtended(ui, ed, workspace, ui.keys.ReadKey());
    } else {
      HandlePlain(ui, ed, code);
    }
    DrawTextArea(ui, ed);
  }
}

}  // namespace srcedit
