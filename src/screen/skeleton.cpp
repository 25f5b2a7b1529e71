// SPDX-License-Identifier: MIT
#include "screen/skeleton.h"

#include "platform/cp866.h"

namespace screen {

using platform::Cp866;
using platform::literals::operator""_cp;
using platform::kScreenHeight;

// Draws the title bar in row 1 and the bottom row, which the key legend and ShowPrompt share, each
// wiping what the other wrote. The drawing functions switch to the full screen and do not put the
// caller's window back.
std::string ProductTitle() {
  return "У К   \"R U D O R O\""_cp;
}

void DrawTitleBar(Ui& ui) {
  KeepAttr keep(ui.con);
  ui.FullScreen();
  ui.Back(TitleBack);
  ui.con.GotoXY(1, 1);
  ui.con.ClrEol();
  ui.Text(TitleText);
  ui.con.WriteAt(kTitleColumn, 1, ProductTitle());
}

static void ClearLegendRow(Ui& ui) {
  ui.FullScreen();
  ui.Back(KeysBack);
  ui.con.GotoXY(1, kScreenHeight);
  ui.con.ClrEol();
}

void DrawLegend(Ui& ui, std::initializer_list<LegendEntry> entries) {
  KeepAttr keep(ui.con);
  ClearLegendRow(ui);
  for (const LegendEntry& entry : entries) {
    ui.Text(KeysKey);
    ui.con.WriteAt(entry.keyColumn, kScreenHeight, Cp866(entry.key));
    ui.Text(KeysText);
    ui.con.WriteAt(entry.textColumn, kScreenHeight, Cp866(entry.text));
  }
}

// Writes the text as it comes, without the Cp866 conversion DrawLegend applies, so it must already
// be in code page 866.
void ShowPrompt(Ui& ui, std::string_view text) {
  KeepAttr keep(ui.con);
  ClearLegendRow(ui);
  ui.Text(KeysKey);
  ui.con.GotoXY(3, kScreenHeight);
  ui.con.WriteChar(7);
  ui.con.Write(text);
}

}  // namespace screen
