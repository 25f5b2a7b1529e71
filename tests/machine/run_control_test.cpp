// SPDX-License-Identifier: MIT
#include "machine/run_control.h"

#include <gtest/gtest.h>

#include "machine_rig.h"

namespace machine {
namespace {

using testing_rig::End;
using testing_rig::Placed;
using namespace screen;

// Drives RunProgram through scripted key presses and checks what it leaves on the screen, in
// memory and in the registers. A test writes instruction words into cells, queues keys on the
// scripted device and then calls Start(), which gives End::Returned when RunProgram came back by
// itself and End::ScriptEnded when the keys ran out first. The second result lets a test stop at a
// chosen prompt and look at the screen there. The legends below tell the states apart on row 25:
// the menu, the wait between steps and the automatic run.
const std::string kMenuLegend = Placed({{2, "<F1>"},
                                        {6, " - Помощь"},
                                        {17, "<F2>"},
                                        {21, " - 16<->2"},
                                        {32, "<F3>"},
                                        {36, " - Авт.Исп."},
                                        {48, "<F4>"},
                                        {52, " - Пошаг.Исп."},
                                        {66, "<ESC>"},
                                        {71, " - Выход"}});
const std::string kStepLegend =
    Placed({{3, "<Enter>"}, {10, " - Продолжение"}, {28, "<ESC>"}, {33, " - Выход"}});
const std::string kAutoLegend = Placed({{3, "<ESC>"}, {10, " - Выход"}});
// An undefined cell has the same 37-column picture, so this also serves to check a line of the
// memory listing.
const std::string kEmptyIndicator = "    ..       ..       ..       ..    ";

struct RunRig : testing_rig::MachineRig {
  End Start() {
    return Run([&] { RunProgram(ui, m); });
  }
  // Reads two numbers into cells 9 and 10 (20, 24), adds them into cell 11
  // (28), shows the sum on the indicator and stops.
  void AddTwoNumbers() {
    // A word is an operation byte and three address bytes, and address byte b designates cell b /
    // 4 + 1: 20, 24, 28 and FC are cells 9, 10, 11 and 64. Taking the source from FC is what makes
    // the program ask for a number.
    Set(1, 0x00FC0020);
    Set(2, 0x00FC0024);
    Set(3, 0x01202428);
    // Storing into FC puts the value on the indicator and pauses until Enter, so a run of this
    // program needs an extra Enter here.
    Set(4, 0x002800FC);
    Set(5, 0x77000000);
  }
  std::string Register(int line) const { return Text(66, line, 12); }
  std::string Indicator() const { return Text(16, 22, 37); }
  std::string Counter() const { return Text(63, 22, 11); }
  bool Marked(int line) const { return Attr(4, line) == AttrOf(PanelSelBack, PanelText); }
  // A line of the error box, centred in its 65 columns from screen column 8.
  std::string BoxLine(int row, std::string_view utf8) const {
    // The length is counted after conversion to CP866, where a Cyrillic letter takes one byte and
    // not two as in UTF-8, so it equals the columns used. "Ошибка!" has 7, which gives column 7 +
    // 58 / 2 = 36.
    int length = static_cast<int>(platform::Cp866(utf8).size());
    return Text(7 + (65 - length) / 2, row, length);
  }
};

TEST(RunControl, MenuScreen) {
  RunRig rig;
  rig.AddTwoNumbers();
  EXPECT_EQ(rig.Start(), End::ScriptEnded);
  EXPECT_EQ(rig.Row(25), kMenuLegend);
  EXPECT_EQ(rig.Attr(2, 25), rig.AttrOf(KeysBack, KeysKey));
  EXPECT_EQ(rig.Attr(6, 25), rig.AttrOf(KeysBack, KeysText));
  EXPECT_EQ(rig.Text(16, 6, 37), "    00       FC       00       20    ");
  for (int line = 6; line <= 18; ++line) EXPECT_FALSE(rig.Marked(line)) << line;
  EXPECT_EQ(rig.Counter(), "    0 0    ");
  EXPECT_EQ(rig.Attr(67, 22), rig.AttrOf(PanelBack, PanelFrameText));
  // The label of cell 64 takes 11 columns and the bar one, which puts the word at column 16, where
  // Indicator() reads it. It shows dots because nothing has defined cell 64 yet.
  EXPECT_EQ(rig.Text(4, 22, 49), "    F C    │" + kEmptyIndicator.substr(0, 37));
  EXPECT_EQ(rig.Register(8), ".. .. .. .. ");
  EXPECT_EQ(rig.Text(76, 16, 1), " ");
}

// A step-by-step run of the add-two-numbers program, stopped at each of its
// prompts by the end of the script.
TEST(RunControl, StepByStepRunOfAnAddition) {
  struct Stage {
    const char* keys;  // typed after F4
    std::string row25;
    std::string counter;
    // 0 is outside the lines checked, 6 to 18, so it stands for no highlighted line.
    int markedLine;
  };
  // Each script extends the one before it. In a step run the wait comes after the instruction,
  // with the counter still on it: the first Enter completes the number, the second moves on from
  // cell 1 to cell 2. After the second number one Enter completes it, one runs the addition and
  // one runs cell 4, which pauses at the indicator. There "ok" has no effect, one Enter ends the
  // pause and the next reaches the stop in cell 5.
  const Stage stages[] = {
      {"", Placed({{3, "Введите число"}}), "    0 0    ", 6},
      {"00000005\r", kStepLegend, "    0 0    ", 6},
      {"00000005\r\r", Placed({{3, "Введите число"}}), "    0 4    ", 7},
      {"00000005\r\r0000000a\r\r\r",
       Placed({{3,
                "Прочтите индикатор, для продолжения нажмите "
                "<Enter>"}}),
       "    0 C    ", 9},
      {"00000005\r\r0000000a\r\r\rok\r\r",
       Placed({{3, "Программный останов, для продолжения нажмите <Enter>"}}), "    1 0    ", 10},
      {"00000005\r\r0000000a\r\r\rok\r\r\r", kMenuLegend, "    0 0    ", 0},
  };
  // A rig is used for one script, so each stage replays the run from F4 on a new one.
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.keys);
    RunRig rig;
    rig.AddTwoNumbers();
    rig.device.Press("F4").Type(stage.keys);
    EXPECT_EQ(rig.Start(), End::ScriptEnded);
    EXPECT_EQ(rig.Row(25), stage.row25);
    EXPECT_EQ(rig.Counter(), stage.counter);
    for (int line = 6; line <= 18; ++line) EXPECT_EQ(rig.Marked(line), line == stage.markedLine);
  }
}

TEST(RunControl, StepByStepScreensInDetail) {
  RunRig first;
  first.AddTwoNumbers();
  first.device.Press("F4").Type("0000000");
  first.Start();
  EXPECT_EQ(first.Register(8), "00 FC 00 20 ");
  EXPECT_EQ(first.Register(10), ".. .. .. .. ");
  // Seven of the eight digits are in, so the last place still has its dot and the cursor stands on
  // it, in column 48.
  EXPECT_EQ(first.Indicator(), "    00       00       00       0.    ");
  EXPECT_EQ(first.CursorX(), 48);
  EXPECT_EQ(first.CursorY(), 22);
  EXPECT_EQ(first.device.Bells(), 1);

  RunRig sum;
  sum.AddTwoNumbers();
  sum.device.Press("F4").Type("00000005\r\r0000000a\r\r\r");
  sum.Start();
  EXPECT_EQ(sum.Indicator(), "    00       00       00       0F    ");
  EXPECT_EQ(sum.Register(8), "00 28 00 FC ");
  EXPECT_EQ(sum.Register(10), "00 00 00 0F ");
  EXPECT_EQ(sum.Register(12), ".. .. .. .. ");
  EXPECT_EQ(sum.Register(14), "00 00 00 0F ");
  EXPECT_EQ(sum.Text(76, 16, 1), "1");
  EXPECT_EQ(sum.Text(16, 8, 37), "    01       20       24       28    ");
  EXPECT_EQ(sum.Text(16, 16, 37), "    00       00       00       0F    ");  // cell 11
  // One bell for each of the two number entries and one for the indicator pause; the waits between
  // steps add none.
  EXPECT_EQ(sum.device.Bells(), 3);
}

TEST(RunControl, MemoryAfterTheRunAndARunAgain) {
  RunRig rig;
  rig.AddTwoNumbers();
  rig.device.Press("F4").Type("00000005\r\r0000000a\r\r\rok\r\r\r");
  // The automatic run has no waits between steps, so after the two numbers it needs just two
  // Enters, for the indicator and for the stop. The Esc then leaves the menu.
  rig.device.Press("F3").Type("FFFFFFFF\r").ThenWait().Type("00000001\r").ThenWait();
  rig.device.Type("\r").ThenWait().Type("\r").ThenWait().Press("Esc");
  EXPECT_EQ(rig.Start(), End::Returned);
  EXPECT_EQ(rig.At(9), 0xFFFFFFFFu);
  EXPECT_EQ(rig.At(10), 1u);
  // FFFFFFFF is -1, so adding 1 gives 0 without an overflow, and this replaces the 0F left by the
  // first run.
  EXPECT_EQ(rig.At(11), 0u);
  EXPECT_EQ(rig.At(64), 0u);
  EXPECT_EQ(rig.m.registers.w, 0);
  EXPECT_EQ(rig.m.registers.pc, 0);
}

TEST(RunControl, AutomaticRunEndsInEachRunTimeError) {
  struct Case {
    std::vector<std::pair<int, uint32_t>> cells;
    const char* message;
  };
  // The two low bits of an address are ignored, so operand 27 is reported as 24. The bounds count
  // as overflow too: 7FFFFFFE + 1 reaches 7FFFFFFF and 80000001 - 1 reaches 80000000, and both
  // expect the message. In the last case the jump leads to a do-nothing command in cell 64, after
  // which the counter is past the end of memory.
  const Case cases[] = {
      {{}, "Неопределенная команда"},
      {{{1, 0x01202428}, {10, 1}}, "Неопределен операнд по адресу 20"},
      {{{1, 0x01202728}, {9, 1}}, "Неопределен операнд по адресу 24"},
      {{{1, 0x06202428}}, "Неверный код операции"},
      {{{1, 0x01202428}, {9, 0x7FFFFFFE}, {10, 1}}, "Переполнение при сложении"},
      {{{1, 0x02202428}, {9, 0x80000001}, {10, 1}}, "Переполнение при вычитании"},
      {{{1, 0x03202428}, {9, 0x10000}, {10, 0x8000}}, "Переполнение при умножении"},
      {{{1, 0x04202428}, {9, 5}, {10, 0}}, "Деление на нуль"},
      {{{1, 0x05202428}, {9, 5}, {10, 0}}, "Деление на нуль"},
      {{{1, 0x0B0000FC}, {64, 0xFF000000}}, "Неопределенная команда"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    RunRig rig;
    for (auto [cell, word] : c.cells) rig.Set(cell, word);
    rig.device.Press("F3");
    EXPECT_EQ(rig.Start(), End::ScriptEnded);
    EXPECT_EQ(rig.BoxLine(16, "Ошибка!"), "Ошибка!");
    EXPECT_EQ(rig.BoxLine(17, c.message), c.message);
    EXPECT_EQ(rig.Row(25), kAutoLegend);
    // Cell 11 is the destination of the arithmetic cases; a failed operation must leave it
    // undefined.
    EXPECT_FALSE(rig.Defined(11));

    // The first script ended with the box still open. This one repeats the run and closes the box
    // with Enter, to check that the lines under it are drawn again.
    RunRig after;
    for (auto [cell, word] : c.cells) after.Set(cell, word);
    after.device.Press("F3").ThenWait().Press("Enter");
    EXPECT_EQ(after.Start(), End::ScriptEnded);
    EXPECT_EQ(after.Row(25), kMenuLegend);
    EXPECT_EQ(after.Text(16, 16, 37), kEmptyIndicator);  // cell 11, no box over it
  }
}

TEST(RunControl, CounterLeavingMemoryEndsTheRunAsAnUndefinedCommand) {
  RunRig rig;
  rig.Set(1, 0x0B0000FC);
  rig.Set(64, 0x000000F8);  // cell 1 into cell 63, then on past the end of memory
  // F4 runs the jump, the first Enter runs cell 64 and the second tries to go on from there.
  rig.device.Press("F4").Press("Enter").Press("Enter");
  EXPECT_EQ(rig.Start(), End::ScriptEnded);
  EXPECT_EQ(rig.BoxLine(17, "Неопределенная команда"), "Неопределенная команда");
  EXPECT_EQ(rig.At(63), 0x0B0000FCu);
  EXPECT_EQ(rig.Counter(), "    F C    ");
  for (int line = 6; line <= 18; ++line) EXPECT_FALSE(rig.Marked(line)) << line;
  // The counter is zero-based, so 64 is one past the last cell, while the screen still shows FC,
  // the last address.
  EXPECT_EQ(rig.m.registers.pc, 64);
}

TEST(RunControl, EscAbandonsAnEndlessAutomaticRun) {
  RunRig rig;
  rig.Set(1, 0x01202020);  // doubles cell 9 until it overflows...
  rig.Set(2, 0x0B000000);
  rig.Set(9, 0);  // ...which it never does from 0
  // The first Esc stops the run and the second leaves the menu, hence End::Returned.
  rig.device.Press("F3").Press("Esc").Press("Esc");
  EXPECT_EQ(rig.Start(), End::Returned);
  EXPECT_EQ(rig.m.registers.pc, 0);

  RunRig held;  // keys held during the run are dropped; only Esc counts
  held.Set(1, 0x0B000000);
  held.device.Press("F3").Type("x=").Press("F5").Press("Enter").Press("Esc").Press("Esc");
  EXPECT_EQ(held.Start(), End::Returned);
  EXPECT_EQ(held.device.KeysLeft(), 0u);

  RunRig endless;
  endless.Set(1, 0x0B000000);
  // With no Esc in the script this loop would go on for ever; the poll limit ends it, and the
  // screen can be checked as it is during a run.
  endless.device.SetPollLimit(1000);
  endless.device.Press("F3");
  EXPECT_EQ(endless.Start(), End::ScriptEnded);
  EXPECT_TRUE(endless.Marked(6));
  EXPECT_EQ(endless.Register(8), "0B 00 00 00 ");
  EXPECT_EQ(endless.Row(25), kAutoLegend);
}

TEST(RunControl, StepRunWaitsForEnterAndLeavesOnEsc) {
  RunRig rig;
  rig.Set(1, 0xFF000000);
  rig.Set(2, 0xFF000000);
  // One Esc leaves the run but not RunProgram, so the script ends at the menu.
  rig.device.Press("F4").Type(" a").Press("F3").Press("Enter").Press("Esc");
  EXPECT_EQ(rig.Start(), End::ScriptEnded);
  EXPECT_EQ(rig.Row(25), kMenuLegend);  // the run was abandoned at cell 3's wait
  EXPECT_EQ(rig.Counter(), "    0 0    ");
}

TEST(RunControl, NumberEntryIgnoresFunctionKeysAndShortWords) {
  RunRig rig;
  rig.Set(1, 0x00FC0020);
  rig.Set(2, 0x77000000);
  // Enter after seven digits is refused and the digits stay, so the next "1" becomes the eighth
  // and the word is 00000011.
  rig.device.Press("F3").Press("F1").Press("F10").Type("0000001\r").Type("1\r");
  rig.device.ThenWait().Press("Enter").Press("Esc");
  EXPECT_EQ(rig.Start(), End::Returned);
  EXPECT_EQ(rig.At(9), 0x00000011u);
  EXPECT_EQ(rig.At(64), 0x00000011u);
}

// A program that reads into FC without end: Esc at the entry leads back to
// the run-mode menu with nothing of the unfinished word stored.
TEST(RunControl, EscAtTheNumberEntryAbandonsTheRun) {
  for (bool automatic : {true, false}) {
    RunRig rig;
    rig.Set(1, 0x00FC0008);
    rig.Set(2, 0x0B000000);
    rig.device.Press(automatic ? "F3" : "F4").Type("00000005\r");
    // A step run also waits after the read in cell 1 and after the jump in cell 2, so it takes two
    // more Enters to get back to the entry.
    if (!automatic) rig.device.Press("Enter").Press("Enter");
    rig.device.Type("0000007").Press("Esc");
    EXPECT_EQ(rig.Start(), End::ScriptEnded) << automatic;
    EXPECT_EQ(rig.Row(25), kMenuLegend) << automatic;
    EXPECT_EQ(rig.At(3), 5u) << automatic;
    EXPECT_EQ(rig.At(64), 5u) << automatic;
    // The indicator is blank at the menu although cell 64 still holds 5.
    EXPECT_EQ(rig.Indicator(), kEmptyIndicator) << automatic;
    EXPECT_EQ(rig.Counter(), "    0 0    ") << automatic;
  }
}

TEST(RunControl, NumberEntryInRadix2) {
  RunRig rig;
  rig.Set(1, 0x00FC0020);
  rig.Set(2, 0x77000000);
  // The 32 bits make 5. The three Enters complete the word, pass the wait after cell 1 and answer
  // the stop in cell 2.
  rig.device.Press("F2").Press("F4").Type(std::string(29, '0') + "101\r\r\r").Press("Esc");
  EXPECT_EQ(rig.Start(), End::Returned);
  EXPECT_EQ(rig.At(9), 5u);
  EXPECT_EQ(rig.m.displayRadix, 2);  // the radix chosen stays in force
}

TEST(RunControl, MenuKeysAsPlainCharacters) {
  RunRig radix;
  radix.Set(1, 0x77000000);
  // The menu takes "<", "=" and ">" as F2, F3 and F4; their character codes equal the scan codes
  // of those keys on a PC keyboard.
  radix.device.Type("<");
  EXPECT_EQ(radix.Start(), End::ScriptEnded);
  EXPECT_EQ(radix.Text(72, 1, 6), "< 2 > ");
  EXPECT_EQ(radix.Text(4, 6, 11), " 0000 0000 ");
  EXPECT_EQ(radix.Text(16, 6, 37), " 01110111 00000000 00000000 00000000 ");
  EXPECT_EQ(radix.Text(4, 22, 11), " 1111 1100 ");
  EXPECT_EQ(radix.Counter(), " 0000 0000 ");
  EXPECT_EQ(radix.Row(25), kMenuLegend);

  RunRig automatic;
  automatic.Set(1, 0x77000000);
  automatic.device.Type("=");
  EXPECT_EQ(automatic.Start(), End::ScriptEnded);
  EXPECT_EQ(automatic.Row(25),
            Placed({{3, "Программный останов, для продолжения нажмите <Enter>"}}));

  RunRig step;
  step.Set(1, 0xFF000000);
  step.device.Type(">");
  EXPECT_EQ(step.Start(), End::ScriptEnded);
  EXPECT_EQ(step.Row(25), kStepLegend);
}

TEST(RunControl, HelpAndBackRedrawsTheMenu) {
  RunRig rig;
  rig.Set(1, 0x77000000);
  rig.device.Press("F1");
  rig.Start();
  EXPECT_NE(rig.Row(25), kMenuLegend);
  RunRig back;
  back.Set(1, 0x77000000);
  // Esc in the help goes back to the menu and not out of RunProgram, so the run ends with the
  // script.
  back.device.Press("F1").Press("Esc");
  EXPECT_EQ(back.Start(), End::ScriptEnded);
  EXPECT_EQ(back.Row(25), kMenuLegend);
  EXPECT_EQ(back.Text(16, 6, 37), "    77       00       00       00    ");
  EXPECT_EQ(back.Counter(), "    0 0    ");
  EXPECT_EQ(
      back.Text(1, 1, 80),
      testing_rig::Padded(
          "                             У К   \"R U D O R O\"                       < 16 > "));
}

TEST(RunControl, CtrlCAtAPromptLeavesForTheEndOfTheProgram) {
  RunRig rig;
  rig.Set(1, 0x77000000);
  // Ctrl+C at the stop prompt makes RunProgram return without passing through the menu, and the
  // request stays set for the caller to see.
  rig.device.Press("F3").Press("Ctrl+C");
  EXPECT_EQ(rig.Start(), End::Returned);
  EXPECT_TRUE(rig.keys.QuitRequested());
}

TEST(RunControl, TextTypedAtAPromptIsEchoedAndDropped) {
  RunRig rig;
  rig.Set(1, 0x77000000);
  rig.device.Press("F3").Type("abc");
  rig.Start();
  std::string prompt = "Программный останов, для продолжения нажмите <Enter>";
  // The prompt is 52 columns wide, so the echo starts at column 55 and column 56, checked next,
  // holds the "b".
  EXPECT_EQ(rig.Row(25), Placed({{3, prompt}, {3 + 52, "abc"}}));
  EXPECT_EQ(rig.Attr(56, 25), rig.AttrOf(KeysBack, KeysKey));
}

}  // namespace
}  // namespace machine
