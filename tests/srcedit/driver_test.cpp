// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "editor_rig.h"

namespace srcedit {
namespace {

using testing_rig::End;
using testing_rig::Padded;

// Plays keys to the editor and checks what F2, F3 and F9 do: the refusals before a translation,
// the box after a success, the page and mark after an error, and the way back from the memory view
// and run control. Each case fills the text, queues its keys and then calls Edit. When the keys
// run out, the screen stays as it was, so a box is examined by ending the script while it is open.
// A second rig with a longer script often checks what comes after the box.
TEST(DriverRefusals, F3AndF9BeforeATranslation) {
  for (const char* key : {"F3", "F9"}) {
    EditorRig rig;
    rig.SetText({"STOP"});
    // With a length of 1, a mere test for a non-empty program would let both keys through. The
    // refusal has to rest on a translation made in this call of the editor.
    rig.machine.programLength = 1;  // a program left by an earlier call
    rig.machine.nextFreeCell = 2;
    rig.device.Press(key);
    EXPECT_EQ(rig.Edit(), End::ScriptEnded) << key;
    EXPECT_EQ(rig.Text(30, 11, 20), "Выполните трансляцию") << key;
    EXPECT_EQ(rig.Attr(30, 11), rig.AttrOf(screen::BoxBack, screen::BoxText)) << key;
    EXPECT_EQ(rig.Text(30, 17, 33), " Для продолжения нажмите <Enter> ") << key;
    EXPECT_EQ(rig.Text(16, 6, 1), "┌") << key;
  }
}

TEST(DriverRefusals, AnEmptyTextAsksForAProgram) {
  EditorRig rig;
  // Three lines without a character are no program, whereas a single line holding one blank does
  // translate, to one command.
  rig.SetText({"", "", ""});
  rig.device.Press("F2");
  rig.Edit();
  EXPECT_EQ(rig.Text(31, 11, 18), "Введите  программу");
  EXPECT_EQ(rig.Attr(31, 11), rig.AttrOf(screen::BoxBack, screen::BoxText));

  EditorRig after;  // F3 stays refused afterwards
  after.SetText({""});
  // Enter closes the box of the refused F2, so the text read below comes from F3. A refused F2
  // does not count as a translation.
  after.device.Press("F2").Press("Enter").Press("F3");
  after.Edit();
  EXPECT_EQ(after.Text(30, 11, 20), "Выполните трансляцию");
}

TEST(DriverTranslate, SuccessBoxThenTheStartOfTheText) {
  EditorRig rig;
  rig.SetText({"INPUT N", "L1: OUTPUT N", "SUB N,<1>,N", "IFGO L1", "STOP"});
  rig.device.Press("Down", 3).Press("End").Press("F2");
  rig.Edit();
  EXPECT_EQ(rig.Text(25, 11, 28), "Трансляция завершена успешно");
  EXPECT_EQ(rig.Attr(25, 11), rig.AttrOf(screen::BusyBack, screen::BusyText));
  EXPECT_EQ(rig.Text(30, 17, 33), " Для продолжения нажмите <Enter> ");
  EXPECT_EQ(rig.machine.programLength, 5);

  EditorRig after;
  after.SetText({"INPUT N", "L1: OUTPUT N", "SUB N,<1>,N", "IFGO L1", "STOP"});
  after.device.Press("Down", 3).Press("End").Press("F2").Press("Enter");
  after.Edit();
  EXPECT_EQ(after.Position(), PositionText(1, 1));
  EXPECT_EQ(after.Message(), Padded("", 50));
  EXPECT_EQ(after.TextRow(1), Padded("INPUT N"));
  EXPECT_EQ(after.CursorX(), 1);
  EXPECT_EQ(after.CursorY(), 3);
}

TEST(DriverTranslate, OneBlankLineIsOneNopCommand) {
  EditorRig rig;
  rig.SetText({" "});
  rig.device.Press("F2");
  rig.Edit();
  EXPECT_EQ(rig.Text(25, 11, 28), "Трансляция завершена успешно");
  EXPECT_EQ(rig.machine.programLength, 1);
}

TEST(DriverTranslate, F3AndF9WorkAfterASuccessAndAfterLaterEdits) {
  EditorRig rig;
  rig.SetText({"INPUT A", "STOP"});
  rig.device.Press("F2").Press("Enter").Type("changed").Press("F3");
  rig.Edit();
  EXPECT_EQ(rig.Text(27, 7, 38), "Р А С П Р Е Д Е Л Е Н И Е  П А М Я Т И");

  EditorRig back;  // ESC from the view: the editor redraws itself
  back.SetText({"INPUT A", "STOP"});
  back.device.Press("F2").Press("Enter").Press("F3").Press("Esc");
  back.Edit();
  // Screen row 7 held the heading of the view. It is row 5 of the text area, past this text of two
  // lines, so it has to be blank again.
  EXPECT_EQ(back.Row(7), Padded("          "));
  EXPECT_EQ(back.TextRow(1), Padded("INPUT A"));
  EXPECT_EQ(back.Row(25).substr(0, 6), "  <F1>");
}

// A text of count lines with the faulty "JUMP L1" on line errorLine.
void TextWithErrorOn(EditorRig& rig, int count, int errorLine) {
  // NumberedText is called for its count, as the loop replaces its lines. The faulty line comes
  // last, because the loop would overwrite it.
  rig.NumberedText(count);
  for (int n = 1; n <= count; ++n) rig.autocodeText.Line(n) = "NOP";
  rig.autocodeText.Line(errorLine) = "JUMP L1";
}

TEST(DriverTranslate, TheErrorPageAndTheCursorOnTheMark) {
  struct Case {
    int errorLine, firstShown, row;
  };
  for (Case c : {Case{22, 1, 22}, Case{23, 23, 1}, Case{30, 23, 8}}) {
    EditorRig rig;
    TextWithErrorOn(rig, 40, c.errorLine);
    rig.device.Press("F2");
    rig.Edit();
    std::string trace = "line " + std::to_string(c.errorLine);
    EXPECT_EQ(rig.Message(), Padded("  Ошибка в коде операции", 50)) << trace;
    EXPECT_EQ(rig.device.Bells(), 0) << trace;
    // The "?" is put right behind the four letters of JUMP, in column 5, and the cursor stands on
    // it.
    EXPECT_EQ(rig.Position(), PositionText(c.errorLine, 5)) << trace;
    EXPECT_EQ(rig.TextRow(c.row), Padded("JUMP? L1")) << trace;
    EXPECT_EQ(rig.TextRow(1), Padded(c.firstShown == c.errorLine ? "JUMP? L1" : "NOP")) << trace;
    EXPECT_EQ(rig.CursorY(), 2 + c.row) << trace;
    EXPECT_EQ(rig.CursorX(), 5) << trace;
    EXPECT_EQ(rig.Attr(1, 2 + c.row), rig.AttrOf(screen::EditBack, screen::EditLineText)) << trace;
    // The mark is part of the stored text, not only of the screen.
    EXPECT_EQ(rig.Line(c.errorLine), "JUMP? L1") << trace;
  }
  EditorRig rig;  // line 30 of 40: lines 23..44 on the screen, the rows after 40 blank
  TextWithErrorOn(rig, 40, 30);
  rig.device.Press("F2");
  rig.Edit();
  EXPECT_EQ(rig.TextRow(18), Padded("NOP"));
  EXPECT_EQ(rig.TextRow(19), Padded(""));
}

TEST(DriverTranslate, TheMessageGoesAtTheNextKeyAndComesBackWithEveryRedraw) {
  EditorRig rig;
  TextWithErrorOn(rig, 3, 2);
  rig.device.Press("F2").Press("Left");
  rig.Edit();
  EXPECT_EQ(rig.Message(), Padded("", 50));
  EXPECT_EQ(rig.Position(), PositionText(2, 4));

  // A key wipes the message from the screen only; it is kept, and a full redraw after the help or
  // a box prints it again.
  for (const char* redraw : {"F1", "F3"}) {
    EditorRig again;
    TextWithErrorOn(again, 3, 2);
    // Help is left with ESC, the refusal of F3 with Enter.
    bool help = std::string_view(redraw) == "F1";
    again.device.Press("F2").Press("Left").Press(redraw).Press(help ? "Esc" : "Enter");
    again.Edit();
    EXPECT_EQ(again.Message(), Padded("  Ошибка в коде операции", 50)) << redraw;
  }

  EditorRig fixed;  // a later success empties it
  TextWithErrorOn(fixed, 3, 2);
  fixed.device.Press("F2").Press("Ctrl+Y").Press("F2").Press("Enter").Press("F1").Press("Esc");
  fixed.Edit();
  EXPECT_EQ(fixed.Message(), Padded("", 50));
  EXPECT_EQ(fixed.translationMessage, "");
}

TEST(DriverRun, F9AfterASuccessOpensRunControlAndComesBack) {
  EditorRig rig;
  rig.SetText({"STOP"});
  rig.device.Press("F2").Press("Enter").Press("F9");
  rig.Edit();
  EXPECT_NE(rig.Row(25).find("Авт.Исп."), std::string::npos);

  EditorRig back;
  back.SetText({"STOP"});
  back.device.Press("F2").Press("Enter").Press("F9").Press("Esc");
  back.Edit();
  // rfind with position 0 looks only at the start of the row, so this is a test of the prefix.
  EXPECT_EQ(back.Row(25).rfind("  <F1>-Помощь <F2>-Трансляция", 0), 0u);
  EXPECT_EQ(back.TextRow(1), Padded("STOP"));
  EXPECT_EQ(back.Position(), PositionText(1, 1));
}

}  // namespace
}  // namespace srcedit
