// SPDX-License-Identifier: MIT
#include "srcedit/editor_view.h"

#include <string>

#include "platform/cp866.h"
#include "screen/skeleton.h"

namespace srcedit {
namespace {

using platform::literals::operator""_cp;
using screen::Ui;

// Paints the editor's screen as a whole or in parts: text area, position indicator, message. The
// public functions hold a KeepAttr and select the full screen first, so the coordinates below are
// those of the whole screen. The current line is drawn from ed.buffer and the others from ed.text,
// so typing shows before it is committed. DrawEditorScreen does not place the cursor; that is left
// to ShowPosition.
constexpr int kStatusRow = 2;
constexpr int kMessageEnd = 50;      // the message area: columns 1..50
constexpr int kPositionColumn = 51;  // the position indicator: columns 51..80

// Writes text from column x of row 2, never past the message area.
void WriteInMessageArea(Ui& ui, int x, std::string_view text) {
  // Text is cut to the columns left: from column 3 there is room for 48 characters, which end in
  // column 50.
  ui.con.WriteAt(x, kStatusRow, text.substr(0, kMessageEnd - x + 1));
}

void ClearStatusPart(Ui& ui, int x1, int x2, screen::ColorRole text) {
  ui.Colors(screen::StatusBack, text);
  for (int x = x1; x <= x2; ++x) ui.con.PokeChar(x, kStatusRow, ' ');
}

// One row of the text area: the text's first 80 characters, blanks after it.
void DrawTextRow(Ui& ui, int y, std::string_view text, screen::ColorRole color) {
  ui.Colors(screen::EditBack, color);
  for (int x = 1; x <= kTextColumns; ++x) {
    size_t i = static_cast<size_t>(x - 1);
    // The cast keeps code page bytes above 127 from turning negative where char is signed.
    ui.con.PokeChar(x, y, i < text.size() ? static_cast<uint8_t>(text[i]) : ' ');
  }
}

}  // namespace

void DrawEditorScreen(Ui& ui, const Editor& ed, std::string_view translationMessage) {
  screen::KeepAttr keep(ui.con);
  ui.FullScreen();
  ui.Back(screen::EditBack);
  ui.con.ClrScr();
  screen::DrawTitleBar(ui);
  screen::DrawLegend(ui, {{3, "<F1>", 7, "-Помощь"},
                          {15, "<F2>", 19, "-Трансляция"},
                          {31, "<F3>", 35, "-Просмотр"},
                          {45, "<F9>", 49, "-Исполнение"},
                          {61, "<ESC>", 66, "-Выход в меню"}});
  ClearStatusPart(ui, kPositionColumn, platform::kScreenWidth, screen::StatusPosText);
  // Cleared after the position part because the clearing also sets the colours, and the message
  // below is written in them.
  ClearStatusPart(ui, 1, kMessageEnd, screen::StatusMsgText);
  if (!translationMessage.empty()) WriteInMessageArea(ui, 3, translationMessage);
  DrawTextArea(ui, ed);
}

void DrawTextArea(Ui& ui, const Editor& ed) {
  screen::KeepAttr keep(ui.con);
  ui.FullScreen();
  for (int row = 1; row <= kTextRows; ++row) {
    int line = ed.top + row - 1;
    int y = kTextFirstRow + row - 1;
    if (line == ed.cur) {
      // Drops what is scrolled off at the left: with a shift of 20, column 1 shows the 21st
      // character. The shift must not pass the buffer's length, or substr throws. Other lines are
      // shown from their first character.
      DrawTextRow(ui, y, std::string_view(ed.buffer).substr(ed.shift), screen::EditLineText);
    } else if (line <= ed.text.count) {
      DrawTextRow(ui, y, ed.text.Line(line), screen::EditText);
    } else {
      DrawTextRow(ui, y, {}, screen::EditText);
    }
  }
}

void ShowPosition(Ui& ui, const Editor& ed) {
  screen::KeepAttr keep(ui.con);
  ui.FullScreen();
  ClearStatusPart(ui, kPositionColumn, platform::kScreenWidth, screen::StatusPosText);
  std::string text =
      "строка : "_cp + std::to_string(ed.cur) + "  колонка : "_cp + std::to_string(ed.col) + " ";
  ui.con.WriteAt(kPositionColumn, kStatusRow, text);
  // Turns the text position into a screen position: column 85 with a shift of 20 stands in screen
  // column 65, and the line at top is on screen row 3.
  ui.con.GotoXY(ed.col - ed.shift, kTextFirstRow + ed.Row() - 1);
}

void ShowMessage(Ui& ui, std::string_view text) {
  screen::KeepAttr keep(ui.con);
  ui.FullScreen();
  ClearStatusPart(ui, 1, kMessageEnd, screen::StatusMsgText);
  ui.con.WriteChar(platform::key::Bell);
  WriteInMessageArea(ui, 2, text);
}

void ClearMessage(Ui& ui) {
  screen::KeepAttr keep(ui.con);
  ui.FullScreen();
  ClearStatusPart(ui, 1, kMessageEnd, screen::StatusMsgText);
}

}  // namespace srcedit
