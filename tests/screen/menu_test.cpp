// SPDX-License-Identifier: MIT
#include "screen/menu.h"

#include <gtest/gtest.h>

#include <array>

#include "rig.h"

namespace screen {
namespace {

using testing_rig::End;
using testing_rig::Padded;
using testing_rig::Rig;

// Checks what the menu draws, how its highlight moves and which keys end it, against a scripted
// keyboard and a screen that can be read back. A test queues its keys and sets its colours first,
// because Show runs the whole menu within one call. It then reads rows, attributes, choice and
// result. Show gives End::ScriptEnded when the keys run out while the menu still waits, and
// End::Returned when RunMenu came back. The result starts as Back, so it tells something only
// after End::Returned.
struct MenuRig : Rig {
  std::array<std::string, 3> items = {platform::Cp866("Программирование на ЯМК"),
                                      platform::Cp866("Программирование на Автокоде"),
                                      platform::Cp866("Программирование на языке Паскаль")};
  int choice = 1;
  MenuResult result = MenuResult::Back;
  End Show(bool noEscape = true) {
    return Run(
        [&] { result = RunMenu(ui, noEscape, choice, platform::Cp866("Главное Меню"), items); });
  }
};

// A background above 7 shows its low three bits: the default title bar, 12,
// is red.
TEST(Menu, DefaultSchemeTitleIsRedOnALightGreyDesk) {
  MenuRig rig;
  rig.colors = screen::DefaultColors();
  rig.Show();
  EXPECT_EQ(rig.Back(1, 1), 4);
  EXPECT_EQ(rig.Back(5, 5), 7);
}

TEST(Menu, MainMenuScreenRowByRow) {
  MenuRig rig;
  EXPECT_EQ(rig.Show(), End::ScriptEnded);
  EXPECT_EQ(rig.Row(1), Padded("                             У К   \"R U D O R O\""));
  EXPECT_EQ(rig.Row(8), Padded("                   ╔════════════════════════════════════════╗"));
  EXPECT_EQ(rig.Row(9), Padded("                   ║              Главное Меню              ║██"));
  EXPECT_EQ(rig.Row(10), Padded("                   ╠════════════════════════════════════════╣██"));
  // Texts are centred in the 40 inner columns, with an odd blank going to the right: this one has
  // 23 characters, which leaves 17 blanks, 8 before it and 9 after.
  EXPECT_EQ(rig.Row(11), Padded("                   ║        Программирование на ЯМК         ║██"));
  EXPECT_EQ(rig.Row(12), Padded("                   ║      Программирование на Автокоде      ║██"));
  EXPECT_EQ(rig.Row(13), Padded("                   ║   Программирование на языке Паскаль    ║██"));
  EXPECT_EQ(rig.Row(14), Padded("                   ║                                        ║██"));
  EXPECT_EQ(rig.Row(15), Padded("                   ╚════════════════════════════════════════╝██"));
  EXPECT_EQ(rig.Row(16), Padded("                     ██████████████████████████████████████████"));
  EXPECT_EQ(rig.Row(25), Padded("  <ESC> - Возврат   <F1> - Помощь   <F10> - Выход"));
  EXPECT_EQ(rig.Row(7), Padded(""));
}

TEST(Menu, ColoursOfEachRole) {
  MenuRig rig;
  rig.Show();
  EXPECT_EQ(rig.Back(1, 1), rig.BackOf(TitleBack));
  EXPECT_EQ(rig.Attr(30, 1), rig.AttrOf(TitleBack, TitleText));
  EXPECT_EQ(rig.Back(5, 5), rig.BackOf(DeskBack));
  EXPECT_EQ(rig.Attr(20, 8), rig.AttrOf(MenuBack, MenuText));
  EXPECT_EQ(rig.Attr(30, 12), rig.AttrOf(MenuBack, MenuText));
  EXPECT_EQ(rig.Attr(30, 11), rig.AttrOf(MenuSelBack, MenuSelText));
  // The bar fills the inner columns, 21 to 60; the frame at 61 keeps the menu colours.
  EXPECT_EQ(rig.Attr(21, 11), rig.AttrOf(MenuSelBack, MenuSelText));
  EXPECT_EQ(rig.Attr(61, 11), rig.AttrOf(MenuBack, MenuText));
  // The shadow is made of full blocks, so its colour is the foreground: 0, black.
  EXPECT_EQ(rig.Fore(62, 9), 0);  // shadow
  EXPECT_EQ(rig.Attr(3, 25), rig.AttrOf(KeysBack, KeysKey));
  EXPECT_EQ(rig.Attr(8, 25), rig.AttrOf(KeysBack, KeysText));
  EXPECT_EQ(rig.Back(80, 25), rig.BackOf(KeysBack));
  EXPECT_EQ(rig.con.Screen().cursorX, 20);
  EXPECT_EQ(rig.con.Screen().cursorY, 11);
}

TEST(Menu, HighlightMovesAndWraps) {
  struct Case {
    const char* keys;
    int choice;
  };
  // Starting from item 1 of 3, Up and Left step back past the first item to the last.
  for (Case c : {Case{"Down", 2}, Case{"Up", 3}, Case{"Right", 2}, Case{"Left", 3}}) {
    MenuRig rig;
    rig.device.Press(c.keys);
    rig.Show();
    EXPECT_EQ(rig.choice, c.choice) << c.keys;
    EXPECT_EQ(rig.Attr(30, 10 + c.choice), rig.AttrOf(MenuSelBack, MenuSelText));
    EXPECT_EQ(rig.Attr(30, 11), c.choice == 1 ? rig.AttrOf(MenuSelBack, MenuSelText)
                                              : rig.AttrOf(MenuBack, MenuText));
  }
  MenuRig rig;
  rig.device.Type("P5M8HK");  // plain characters with the codes of the arrows
  rig.Show();
  EXPECT_EQ(rig.choice, 1 + 3 - 3);
}

TEST(Menu, KeysThatEndIt) {
  struct Case {
    const char* name;
    bool typed;
    MenuResult result;
  };
  for (Case c : {Case{"Enter", false, MenuResult::Chosen}, Case{"F1", false, MenuResult::Help},
                 Case{";", true, MenuResult::Help}, Case{"F10", false, MenuResult::Quit},
                 Case{"D", true, MenuResult::Quit}}) {
    MenuRig rig;
    // Down moves the choice off its starting 1, so the 2 checked below shows that the move
    // survives Help and Quit as well as Enter.
    rig.device.Press("Down");
    // Typed ; and D have the character codes 59 and 68, the scan codes of F1 and F10, and end the
    // menu as those keys do.
    c.typed ? rig.device.Type(c.name) : rig.device.Press(c.name);
    EXPECT_EQ(rig.Show(), End::Returned) << c.name;
    EXPECT_EQ(rig.result, c.result) << c.name;
    EXPECT_EQ(rig.choice, 2) << c.name;
  }
}

TEST(Menu, EscapeOnlyWhenAllowed) {
  MenuRig refused;
  refused.device.Press("Esc");
  // With noEscape set the menu ignores Esc and goes on waiting until the script has no more keys.
  EXPECT_EQ(refused.Show(true), End::ScriptEnded);
  MenuRig allowed;
  allowed.device.Press("Up").Press("Esc");
  EXPECT_EQ(allowed.Show(false), End::Returned);
  EXPECT_EQ(allowed.result, MenuResult::Back);
  EXPECT_EQ(allowed.choice, 3);
}

}  // namespace
}  // namespace screen
