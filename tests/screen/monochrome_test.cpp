// SPDX-License-Identifier: MIT
// On a terminal without colours every highlight must still differ from what
// it stands among, in reverse video or bold.
#include "platform/monochrome.h"

#include <gtest/gtest.h>

#include <array>

#include "rig.h"
#include "screen/boxes.h"
#include "screen/menu.h"

namespace screen {
namespace {

using platform::MonochromeLookOf;
using testing_rig::End;
using testing_rig::Rig;

platform::MonochromeLook LookOf(const ColorScheme& scheme, ColorRole back, ColorRole text) {
  return MonochromeLookOf(MakeAttr(scheme[back], scheme[text]));
}

TEST(Monochrome, EveryHighlightDiffersFromItsSurroundings) {
  struct Case {
    const char* what;
    ColorRole back, text;            // the highlight
    ColorRole plainBack, plainText;  // what it stands among
  };
  const ColorScheme mono = MonochromeColors();
  for (const Case& c : {
           Case{"menu bar", MenuSelBack, MenuSelText, MenuBack, MenuText},
           Case{"current panel cell", PanelSelBack, PanelText, PanelBack, PanelText},
           Case{"current map row", MapSelBack, MapSelText, MapBack, MapText},
           Case{"current editor line", EditBack, EditLineText, EditBack, EditText},
           Case{"chosen yes/no button", DeskBack, BoxBack, BoxBack, BoxText},
           Case{"key names in the legend", KeysBack, KeysKey, KeysBack, KeysText},
           Case{"error on the status line", StatusBack, StatusMsgText, StatusBack, StatusPosText},
           Case{"the save field", DeskBack, PromptBack, PromptBack, PromptText},
       }) {
    EXPECT_NE(LookOf(mono, c.back, c.text), LookOf(mono, c.plainBack, c.plainText)) << c.what;
  }
  // The same pairs are alike in the default colours, seen without colours.
  const ColorScheme colors = DefaultColors();
  EXPECT_EQ(LookOf(colors, MenuSelBack, MenuSelText), LookOf(colors, MenuBack, MenuText));
}

TEST(Monochrome, TheMenuBarIsReversedAndNothingElseInTheBox) {
  Rig rig;
  rig.colors = MonochromeColors();
  std::array<std::string, 3> items = {"A", "B", "C"};
  int choice = 2;
  EXPECT_EQ(rig.Run([&] { RunMenu(rig.ui, true, choice, "T", items); }), End::ScriptEnded);
  for (int row = 9; row <= 14; ++row) {
    bool highlighted = row == 12;
    for (int x = 21; x <= 60; ++x) {
      ASSERT_EQ(MonochromeLookOf(rig.Attr(x, row)).reverse, highlighted) << x << "," << row;
    }
  }
}

}  // namespace
}  // namespace screen
