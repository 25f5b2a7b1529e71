// SPDX-License-Identifier: MIT
// The source editor on the headless backend, with its own program stores.
#pragma once

#include <string>
#include <string_view>

#include "autocode/autocode.h"
#include "core/word.h"
#include "rig.h"
#include "srcedit/edit_source.h"

namespace srcedit {

struct EditorRig : testing_rig::Rig {
  core::MachineState machine;
  core::SourceText autocodeText;
  core::SourceText pascalText;
  autocode::Tables tables;
  std::string translationMessage;
  Workspace workspace{autocodeText, machine, tables, translationMessage};

  // Runs the editor on the Автокод or the Pascal text.
  testing_rig::End Edit(core::ProgramKind kind = core::ProgramKind::Autocode) {
    core::SourceText& text = kind == core::ProgramKind::Pascal ? pascalText : autocodeText;
    return Run([&] { EditSource(ui, kind, text, workspace); });
  }

  // Fills the Автокод text with lines of UTF-8 text.
  void SetText(std::initializer_list<std::string_view> lines) {
    core::ResetText(autocodeText);
    int n = 0;
    for (std::string_view line : lines) autocodeText.Line(++n) = platform::Cp866(line);
    autocodeText.count = n;
  }
  // A text of count lines "line 1", "line 2", ...
  void NumberedText(int count) {
    core::ResetText(autocodeText);
    for (int n = 1; n <= count; ++n) autocodeText.Line(n) = "line " + std::to_string(n);
    autocodeText.count = count;
  }

  std::string Line(int n) const { return platform::Utf8(autocodeText.Line(n)); }
  std::string Position() const { return Text(51, 2, 30); }
  std::string Message() const { return Text(1, 2, 50); }
  // The text area row 1..22 (screen row 2 + r).
  std::string TextRow(int r) const { return Row(2 + r); }
  int CursorX() const { return con.Screen().cursorX; }
  int CursorY() const { return con.Screen().cursorY; }
};

// "строка : <line>  колонка : <col> " padded to the 30 columns of the indicator.
inline std::string PositionText(int line, int col) {
  return testing_rig::Padded(
      "строка : " + std::to_string(line) + "  колонка : " + std::to_string(col) + " ", 30);
}

}  // namespace srcedit
