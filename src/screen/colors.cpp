// SPDX-License-Identifier: MIT
#include "screen/colors.h"

namespace screen {

// The two built-in colour schemes. DefaultColors fills the values by position, so its numbers must
// stay in the order of the ColorRole enum, while MonochromeColors sets them by role name and does
// not depend on it.
ColorScheme DefaultColors() {
  return ColorScheme{{1,  15, 12, 14, 10, 1, 3,  15, 14, 3,  4,  0, 7,  0, 1, 3,  15,
                      14, 5,  14, 4,  15, 3, 14, 4,  1,  15, 14, 3, 14, 3, 0, 15, 14}};
}

ColorScheme MonochromeColors() {
  // Through MakeAttr, plain on black gives 0x07, bold on black 0x0F and black on light 0x70.
  constexpr uint16_t kPlain = 7, kBold = 15, kOnLight = 0, kBlack = 0, kLight = 7;
  // All values start at 0, so a role left out of the lists below would be black.
  ColorScheme scheme;
  auto set = [&](ColorRole role, uint16_t value) { scheme.Value(role) = value; };
  for (ColorRole back : {HelpBack, MenuBack, PanelBack, PromptBack, BoxBack, EditBack, MapBack})
    set(back, kBlack);
  for (ColorRole back :
       {TitleBack, MenuSelBack, KeysBack, DeskBack, PanelSelBack, StatusBack, BusyBack, MapSelBack})
    set(back, kLight);
  for (ColorRole text :
       {HelpText, MenuText, PanelFrameText, PanelText, PromptText, EditText, MapText})
    set(text, kPlain);
  for (ColorRole text : {RadixText, KeysKey, BoxText, StatusMsgText, EditLineText})
    set(text, kBold);
  for (ColorRole text :
       {TitleText, MenuSelText, KeysText, CaptionText, StatusPosText, BusyText, MapSelText})
    set(text, kOnLight);
  return scheme;
}

}  // namespace screen
