// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "editor_rig.h"

namespace srcedit {
namespace {

using testing_rig::Padded;

// Runs Pascal programs through the editor with F2 and checks what remains in the Pascal text, the
// generated Автокод, the message line and the cursor. Each test fills the text through SetPascal,
// which clears it first and stores lines from 1 in CP866, then queues keys and calls Edit. Success
// replaces the Автокод text; an error in the Pascal text leaves it alone.
void SetPascal(EditorRig& rig, std::initializer_list<std::string_view> lines) {
  core::ResetText(rig.pascalText);
  int n = 0;
  for (std::string_view line : lines) rig.pascalText.Line(++n) = platform::Cp866(line);
  rig.pascalText.count = n;
}

TEST(PascalDriver, ASuccessReplacesTheAutocodeText) {
  EditorRig rig;
  rig.SetText({"old", "old", "old", "old", "old", "old", "old", "old", "old"});
  SetPascal(rig, {"program sum; var a, b, c: integer;", "begin read(a, b); c := a + b * 2;",
                  "write(c) end."});
  rig.device.Press("F2");
  rig.Edit(core::ProgramKind::Pascal);
  EXPECT_EQ(rig.Text(25, 11, 28), "Трансляция завершена успешно");
  EXPECT_EQ(rig.autocodeText.count, 6);
  // Two reads come first, then the product, since b * 2 is computed before the sum.
  EXPECT_EQ(rig.Line(3), "        MUL    B,<2>,$wr4");
  EXPECT_EQ(rig.Line(7), "");
  EXPECT_EQ(rig.machine.programLength, 6);
}

TEST(PascalDriver, AnErrorInThePascalTextLeavesTheAutocodeText) {
  EditorRig rig;
  rig.SetText({"STOP"});
  SetPascal(rig, {"var a: integer;", "begin", "  a := 1", "  a := 2", "end."});
  rig.device.Press("F2");
  rig.Edit(core::ProgramKind::Pascal);
  EXPECT_NE(rig.translationMessage, "");
  EXPECT_EQ(rig.Message(), Padded("  " + platform::Utf8(rig.translationMessage), 50));
  EXPECT_EQ(rig.autocodeText.count, 1);
  EXPECT_EQ(rig.Line(1), "STOP");
  std::string marked = platform::Utf8(rig.pascalText.Line(4));
  EXPECT_NE(marked.find('?'), std::string::npos);
  // find counts from 0 and columns from 1; byte offsets equal columns here because the line is
  // ASCII.
  EXPECT_EQ(rig.Position(), PositionText(4, static_cast<int>(marked.find('?')) + 1));
  EXPECT_EQ(rig.TextRow(4), Padded(marked));
}

TEST(PascalDriver, AnAutocodeErrorPastThePascalTextPutsTheCursorOnItsLastLine) {
  // 59 statements on three Pascal lines make 60 commands, which leave three
  // cells for data: A, <1> and <2> take them, and B on line 59 of the
  // generated Автокод finds no cell left.
  auto statements = [](int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "a:=a+1;";
    return text;
  };
  EditorRig rig;
  SetPascal(rig, {"var a, b: integer; begin a:=1;", statements(32), statements(25) + "b:=2 end."});
  rig.device.Press("F2").Press("Esc");
  rig.Edit(core::ProgramKind::Pascal);
  EXPECT_EQ(rig.translationMessage, platform::Cp866("Переполнение памяти"));
  EXPECT_EQ(rig.autocodeText.Line(59), "        MOV    <2>,?B");
  EXPECT_EQ(rig.pascalText.count, 3);
  EXPECT_EQ(rig.pascalText.Line(4), "");

  EditorRig shown;
  SetPascal(shown,
            {"var a, b: integer; begin a:=1;", statements(32), statements(25) + "b:=2 end."});
  shown.device.Press("F2");
  shown.Edit(core::ProgramKind::Pascal);
  // The line is held to the last Pascal line, 3, while column 20 is still that of the "?" in the
  // generated line: 15 columns up to the operands, then "<2>,".
  EXPECT_EQ(shown.Position(), PositionText(3, 20));
  EXPECT_EQ(shown.CursorY(), 5);
  EXPECT_EQ(shown.TextRow(1), Padded("var a, b: integer; begin a:=1;"));
}

}  // namespace
}  // namespace srcedit
