// SPDX-License-Identifier: MIT
#include "shell/menus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "memory_files.h"
#include "rig.h"
#include "shell/session.h"
#include "temp_tree.h"

namespace shell {
namespace {

using testing_rig::End;
using testing_rig::Rig;

// Drives the menus with scripted keys on a simulated screen and checks where the run stops and
// what it leaves in the stores. A test queues its keys first; RunShell then works through them,
// and its result tells menus that ended by themselves (Returned) from a screen still waiting for a
// key when the script ran out (ScriptEnded). The constructor puts the stores in their start state,
// and files stands after tree because its initialiser needs the tree's root. The session test at
// the end goes through RunSession instead, which adds the colour choice and the exit code.
struct ShellRig : Rig {
  ProgramStores stores;
  testing_rig::TempTree tree;
  testing_rig::TreeFiles files{{tree.Root()}, tree.Root()};
  ShellRig() { StartUp(ui, stores); }
  End RunShell() {
    return Run([&] { RunMenus(ui, stores, files); });
  }
  // Binary mode keeps the \r\n line ends as they are on the disk. A file that cannot be opened
  // gives an empty string as well.
  std::string FileText(std::string_view name) {
    std::ifstream file(tree.Path(name), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  bool OnMenu(std::string_view title) { return Row(9).find(title) != std::string::npos; }
};

TEST(Menus, StartUpClearsTheStores) {
  ShellRig rig;
  for (const auto& cell : rig.stores.machine.memory) EXPECT_FALSE(cell.IsDefined());
  EXPECT_EQ(rig.stores.autocodeText.count, 1);
  EXPECT_EQ(rig.stores.pascalText.count, 1);
  EXPECT_EQ(rig.stores.machine.programLength, 0);
  EXPECT_EQ(rig.stores.machine.displayRadix, 16);
  EXPECT_TRUE(rig.stores.noEscape);
}

// Ctrl+C at the prompt of a refusal deep in the source editor: every screen
// leaves on its own, the main menu too (where Esc alone is refused).
TEST(Menus, CtrlCAtAPromptEndsTheMenusFromWhereverItIs) {
  ShellRig rig;
  rig.device.Press("Down").Press("Enter").Press("Enter").Press("F3").Press("Ctrl+C");
  EXPECT_EQ(rig.RunShell(), End::Returned);
  EXPECT_TRUE(rig.keys.QuitRequested());
}

TEST(Menus, EscapeNeverLeavesTheMainMenuAndF10EndsIt) {
  ShellRig rig;
  rig.device.Press("Down").Press("Esc").Press("F10");
  EXPECT_EQ(rig.RunShell(), End::Returned);
  EXPECT_EQ(rig.stores.mainChoice, core::ProgramKind::Autocode);
  ShellRig typed;
  typed.device.Type("D");  // the code of F10
  EXPECT_EQ(typed.RunShell(), End::Returned);
}

TEST(Menus, OptionsMenuOfTheChosenLanguage) {
  ShellRig rig;
  // Two Downs reach Pascal, Enter opens its options menu, and the last Down moves from option 1 to
  // option 2. Entering that menu also sets the file mask and clears noEscape.
  rig.device.Press("Down", 2).Press("Enter").Press("Down");
  EXPECT_EQ(rig.RunShell(), End::ScriptEnded);
  EXPECT_TRUE(rig.OnMenu("Меню опций"));
  EXPECT_EQ(rig.stores.fileName, "*.pas");
  EXPECT_EQ(rig.stores.optionChoice, 2);
  EXPECT_FALSE(rig.stores.noEscape);
}

TEST(Menus, EscapeBackKeepsBothChoicesAndAllowsEscapeInTheMainMenu) {
  ShellRig rig;
  // The first Esc goes back to the main menu. The second must not end the run, or the result would
  // be Returned; the last Enter then opens the options menu again.
  rig.device.Press("Down").Press("Enter").Press("Down", 2).Press("Esc").Press("Esc").Press("Enter");
  EXPECT_EQ(rig.RunShell(), End::ScriptEnded);
  EXPECT_TRUE(rig.OnMenu("Меню опций"));
  EXPECT_EQ(rig.stores.mainChoice, core::ProgramKind::Autocode);
  EXPECT_EQ(rig.stores.optionChoice, 3);
  // Row 13 shows the third option, so the menu reopens with the highlight where it was left.
  EXPECT_EQ(rig.Attr(30, 13), rig.AttrOf(screen::MenuSelBack, screen::MenuSelText));
  EXPECT_EQ(rig.stores.fileName, "*.avt");
}

TEST(Menus, HelpAndF10InTheOptionsMenu) {
  ShellRig rig;
  // ESC leaves the help page.
  rig.device.Press("Enter").Press("Down").Press("F1").Press("Esc").Press("F10");
  // Returned shows that F10 ends the whole run from here. Had it gone back to the main menu, the
  // script would have run out there.
  EXPECT_EQ(rig.RunShell(), End::Returned);
  EXPECT_EQ(rig.stores.optionChoice, 2);
}

TEST(Menus, SavingRightAfterStartWritesAnEmptyProgramFile) {
  ShellRig rig;
  // The first typed character replaces the offered mask, so the name does not become
  // "*.jmkEMPTY.JMK".
  rig.device.Press("Enter").Press("Down", 2).Press("Enter").Type("EMPTY.JMK").Press("Enter");
  EXPECT_EQ(rig.RunShell(), End::ScriptEnded);
  EXPECT_TRUE(rig.OnMenu("Меню опций"));
  EXPECT_EQ(rig.FileText("EMPTY.JMK"), "");
  EXPECT_EQ(rig.stores.fileName, "EMPTY.JMK");
}

TEST(Menus, TheMaskComesBackWithTheLanguageTheLoadedNameWithinTheOptionsMenu) {
  ShellRig rig;
  std::ofstream(rig.tree.Path("PROG.AVT"), std::ios::binary) << "STOP\r\n";
  // The second Down and Enter choose loading, and the last Enter takes PROG.AVT, the one entry of
  // the browser.
  rig.device.Press("Down").Press("Enter").Press("Down").Press("Enter").Press("Enter");
  rig.device.Press("Down").Press("Enter");  // save, in the same visit of the options menu
  EXPECT_EQ(rig.RunShell(), End::ScriptEnded);
  EXPECT_EQ(rig.stores.fileName, rig.tree.Path("PROG.AVT"));
  EXPECT_EQ(rig.stores.autocodeText.Line(1), "STOP");
  // Row 13 is the input field of the save dialog, which offers the full path of the loaded file.
  EXPECT_NE(rig.Row(13).find(rig.tree.Path("PROG.AVT")), std::string::npos);
  ShellRig again;
  std::ofstream(again.tree.Path("PROG.AVT"), std::ios::binary) << "STOP\r\n";
  again.device.Press("Down").Press("Enter").Press("Down").Press("Enter").Press("Enter");
  // Leaving for the main menu and coming back puts the mask in place of the loaded name.
  again.device.Press("Esc").Press("Enter");
  again.RunShell();
  EXPECT_EQ(again.stores.fileName, "*.avt");
}

TEST(Menus, ExitLeavesAClearedWhiteOnBlackScreen) {
  ShellRig rig;
  rig.RunShell();
  ClearForExit(rig.ui);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(rig.Row(row), std::string(80, ' '));
  EXPECT_EQ(rig.Attr(80, 25), 0x0F);
}

// The terminal's and the page's whole run: the colour file when the device
// shows colours, else the monochrome scheme; F10 ends it with exit code 0.
TEST(Session, ColoursOfTheFileOrMonochromeAndExitCodeZero) {
  for (bool showsColors : {true, false}) {
    SCOPED_TRACE(showsColors);
    Rig rig;
    testing_rig::MemoryFiles files;
    std::string everyRoleRed;
    for (int role = 0; role < screen::kColorRoles; ++role) everyRoleRed += "4\r\n";
    // The file is there in both passes, so the monochrome pass also shows that it is ignored
    // without colours.
    files.File("config.clr", everyRoleRed);
    rig.device.Press("F10");
    ProgramStores stores;
    EXPECT_EQ(rig.Run([&] { RunSession(rig.device, files, stores, showsColors); }),
              End::ProgramEnded);
    EXPECT_EQ(rig.exitCode, 0);
    const platform::TextScreen& menu = rig.device.LastShown();
    EXPECT_NE(testing_rig::RowText(menu, 9).find("Главное Меню"), std::string::npos);
    const screen::ColorScheme mono = screen::MonochromeColors();
    // With every role set to 4, background and text of the highlighted item are both 4.
    const uint8_t highlighted =
        showsColors ? screen::MakeAttr(4, 4)
                    : screen::MakeAttr(mono[screen::MenuSelBack], mono[screen::MenuSelText]);
    int item = 0;
    for (int row = 1; row <= platform::kScreenHeight && item == 0; ++row)
      if (testing_rig::RowText(menu, row).find("Программирование на ЯМК") != std::string::npos)
        item = row;
    // Without a hit item stays 0, which is no screen row, so the test must stop before AttrAt.
    ASSERT_GT(item, 0);
    EXPECT_EQ(menu.AttrAt(40, item), highlighted);
  }
}

}  // namespace
}  // namespace shell
