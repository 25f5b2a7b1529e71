// SPDX-License-Identifier: MIT
#include "browser/browser_screen.h"

#include <algorithm>

#include "platform/cp866.h"
#include "screen/frames.h"
#include "screen/skeleton.h"

namespace browser {

using platform::literals::operator""_cp;
namespace {

// Paints the browser's screen from state the caller passes in and keeps none of its own.
// DrawBrowserFrame lays down the fixed parts and wipes everything else, so the path line, rows and
// drive line have to be drawn after it. Rows are always written at full field width, so a redraw
// covers the old contents without clearing. Most drawing uses screen coordinates; only the list
// box is built inside its own window, which is why the other functions switch back to the full
// screen first.
constexpr int kLeft = 16, kRight = 63;  // the columns of the path line, list box and drive line
constexpr int kPathRow = 3, kBoxTop = 5, kBoxBottom = 20, kDriveRow = 22;
constexpr int kFirstListRow = 8;
constexpr int kTitleColumn = 33;
constexpr int kNameWidth = 13;
constexpr int kLightCyan = 11, kYellow = 14;

// Box columns of the three vertical rules.
constexpr int kRules[] = {16, 28, 39};

// Columns 16..63 of the row cleared in MenuBack with the text colour given.
void ClearLine(screen::Ui& ui, int row, screen::ColorRole text) {
  // The full screen is selected first because an earlier DrawListBox leaves its window set. The
  // colours stay set afterwards, and callers write their text in them.
  ui.FullScreen();
  ui.Colors(screen::MenuBack, text);
  ui.con.WriteAt(kLeft, row, std::string(kRight - kLeft + 1, ' '));
}

void DrawTitle(screen::Ui& ui) {
  ui.Back(screen::TitleBack);
  ui.con.GotoXY(1, 1);
  ui.con.ClrEol();
  ui.Text(screen::TitleText);
  ui.con.WriteAt(kTitleColumn, 1, screen::ProductTitle());
}

void DrawListBox(screen::Ui& ui) {
  // From here on coordinates count from the box corner: box column 16 is screen column 31, and box
  // row 3 is screen row 7, just above the first list row.
  ui.con.SetWindow(kLeft, kBoxTop, kRight, kBoxBottom);
  ui.Colors(screen::MenuBack, screen::MenuText);
  ui.con.ClrScr();
  screen::PlainFrame(ui.con);
  int width = kRight - kLeft + 1, height = kBoxBottom - kBoxTop + 1;
  ui.con.PokeChar(1, 3, 0xC3);
  for (int x = 2; x < width; ++x) ui.con.PokeChar(x, 3, 0xC4);
  ui.con.PokeChar(width, 3, 0xB4);
  for (int x : kRules) {
    // The rule runs through the separator and stops short of the frame; the junction characters
    // then overwrite its crossings, so they must come after it.
    for (int y = 2; y < height; ++y) ui.con.PokeChar(x, y, 0xB3);
    ui.con.PokeChar(x, 1, 0xC2);
    ui.con.PokeChar(x, 3, 0xC5);
    ui.con.PokeChar(x, height, 0xC1);
  }
  ui.con.WriteAt(7, 2, "Имя"_cp);
  ui.con.WriteAt(19, 2, "Размер"_cp);
  ui.con.WriteAt(32, 2, "Дата"_cp);
  ui.con.WriteAt(41, 2, "Время"_cp);
}

std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string RightAligned(const std::string& text, size_t width) {
  return std::string(width - std::min(width, text.size()), ' ') + text;
}

void WriteFields(screen::Ui& ui, int screenRow, const DirEntry* entry) {
  // The fields fill screen columns 17..30, 32..42, 44..53 and 55..62, leaving the rules at 31, 43
  // and 54 untouched. Without an entry each field is written as blanks, which erases what the row
  // showed before.
  ui.con.WriteAt(17, screenRow, Padded(entry ? " " + NameInField(entry->name) : "", 14));
  ui.con.WriteAt(32, screenRow,
                 RightAligned(entry ? SizeText(entry->kind, entry->size) + " " : "", 11));
  ui.con.WriteAt(44, screenRow, Padded(entry ? " " + DateText(entry->time) + " " : "", 10));
  ui.con.WriteAt(55, screenRow, Padded(entry ? " " + TimeText(entry->time) + " " : "", 8));
}

}  // namespace

std::string NameInField(const std::string& name) {
  if (name.size() <= static_cast<size_t>(kNameWidth)) return name;
  return name.substr(0, kNameWidth - 1) + "~";
}

void DrawBrowserFrame(screen::Ui& ui) {
  screen::KeepAttr keep(ui.con);
  ui.FullScreen();
  ui.Back(screen::DeskBack);
  ui.con.ClrScr();
  DrawTitle(ui);
  ClearLine(ui, kPathRow, screen::MenuSelText);
  DrawListBox(ui);
  ClearLine(ui, kDriveRow, screen::MenuText);
  screen::DrawLegend(ui, {{3, "<ESC>", 8, " - Возврат в меню"},
                          {27, "<Tab>", 32, " - Смена диска "},
                          {48, "<Enter>", 55, " - Выбор файла или диска"}});
}

void DrawPathLine(screen::Ui& ui, const std::string& text) {
  screen::KeepAttr keep(ui.con);
  ClearLine(ui, kPathRow, screen::MenuSelText);
  // Columns 18..63 give 46 characters. A text of 50 is cut from offset 7, and its last 43
  // characters plus the three dots fill the line exactly.
  constexpr size_t kRoom = kRight - 18 + 1;
  std::string shown = text.size() <= kRoom ? text : "..." + text.substr(text.size() - kRoom + 3);
  ui.con.WriteAt(18, kPathRow, shown);
}

void DrawRow(screen::Ui& ui, const std::vector<DirEntry>& entries, const ListPage& page, int row,
             bool highlighted) {
  screen::KeepAttr keep(ui.con);
  ui.FullScreen();
  if (highlighted) {
    ui.Colors(screen::MenuSelBack, screen::MenuSelText);
  } else {
    ui.Colors(screen::MenuBack, screen::MenuText);
  }
  // With `top` 5, row 3 shows entry 7, which is entries[6]. Rows past the end are drawn blank, and
  // a page with count 0 blanks every row, as the drive panel does.
  int index = page.top + row - 1;
  bool shown = page.count > 0 && index >= 1 && index <= page.count;
  WriteFields(ui, kFirstListRow + row - 1, shown ? &entries[index - 1] : nullptr);
}

void DrawPage(screen::Ui& ui, const std::vector<DirEntry>& entries, const ListPage& page) {
  // Row() answers 1 for an empty listing too, so `current` is tested as well; otherwise a blank
  // first row would be highlighted.
  for (int row = 1; row <= kPageRows; ++row)
    DrawRow(ui, entries, page, row, page.current > 0 && row == page.Row());
}

void PlaceListCursor(screen::Ui& ui, const ListPage& page) {
  ui.FullScreen();
  ui.con.GotoXY(17, kFirstListRow + page.Row() - 1);
}

void DrawDriveLine(screen::Ui& ui, const Drives& drives, int current, int cursor) {
  screen::KeepAttr keep(ui.con);
  ClearLine(ui, kDriveRow, screen::MenuText);
  ui.con.WriteAt(18, kDriveRow, "Диски:"_cp);
  auto letter = [&](int drive) {
    // Each letter takes four columns in steps of six: drive 1 starts at 26, drive 6 at 56. It is
    // drawn in whatever colours are set at the time.
    ui.con.WriteAt(26 + 6 * (drive - 1), kDriveRow, std::string(" ") + DriveLetter(drive) + ": ");
  };
  auto notReady = [&](int drive) { return drives.states[drive - 1] == DriveState::NotReady; };
  for (int drive = 1; drive <= platform::kMaxDrives; ++drive) {
    if (drives.states[drive - 1] == DriveState::Absent) continue;
    notReady(drive) ? ui.con.TextColor(kLightCyan) : ui.Text(screen::MenuText);
    letter(drive);
  }
  // Later drawing wins: the current drive is repainted yellow even when not ready, and the
  // cursor's colours then cover that if both are the same drive.
  ui.con.TextColor(kYellow);
  letter(current);
  if (cursor == 0) return;
  ui.Back(screen::MenuSelBack);
  notReady(cursor) ? ui.con.TextColor(kLightCyan) : ui.Text(screen::MenuSelText);
  letter(cursor);
  ui.con.GotoXY(27 + 6 * (cursor - 1), kDriveRow);
}

}  // namespace browser
