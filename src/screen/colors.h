// SPDX-License-Identifier: MIT
// The colour scheme: 34 roles, every screen names its colours by role.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace screen {

enum class ColorRole : uint8_t {
  HelpBack,
  HelpText,
  TitleBack,
  TitleText,
  RadixText,
  MenuBack,
  MenuSelBack,
  MenuText,
  MenuSelText,
  KeysBack,
  KeysKey,
  KeysText,
  DeskBack,
  CaptionText,
  PanelBack,
  PanelSelBack,
  PanelFrameText,
  PanelText,
  PromptBack,
  PromptText,
  BoxBack,
  BoxText,
  StatusBack,
  StatusPosText,
  StatusMsgText,
  EditBack,
  EditText,
  EditLineText,
  BusyBack,
  BusyText,
  MapBack,
  MapSelBack,
  MapSelText,
  MapText,
};
// The screens name a role without its type: screen::MenuBack.
using enum ColorRole;

inline constexpr int kColorRoles = static_cast<int>(MapText) + 1;

// The roles by name, in the order of the colour file; the manual pages and
// the sample colour file list them so.
inline constexpr std::array<std::string_view, kColorRoles> kColorRoleNames{
    "HelpBack",     "HelpText",       "TitleBack",    "TitleText",     "RadixText",
    "MenuBack",     "MenuSelBack",    "MenuText",     "MenuSelText",   "KeysBack",
    "KeysKey",      "KeysText",       "DeskBack",     "CaptionText",   "PanelBack",
    "PanelSelBack", "PanelFrameText", "PanelText",    "PromptBack",    "PromptText",
    "BoxBack",      "BoxText",        "StatusBack",   "StatusPosText", "StatusMsgText",
    "EditBack",     "EditText",       "EditLineText", "BusyBack",      "BusyText",
    "MapBack",      "MapSelBack",     "MapSelText",   "MapText",
};

// The values in the order of the roles, as the colour file lists them.
struct ColorScheme {
  std::array<uint16_t, kColorRoles> values{};

  uint16_t& Value(ColorRole role) { return values[static_cast<size_t>(role)]; }
  uint16_t Value(ColorRole role) const { return values[static_cast<size_t>(role)]; }
  // Only the low byte of a value is a colour.
  int operator[](ColorRole role) const { return Value(role) & 0xFF; }
};

ColorScheme DefaultColors();

// For a terminal without colours, which shows an attribute only as reverse
// video (any background but black) and bold (a bright text colour): plain
// roles on black, the highlights (menu bar, current cell and row, the chosen
// yes/no button, title and legend bars) reversed, error and emphasis bold.
ColorScheme MonochromeColors();

// The attribute of a text colour on a background, as the console forms it.
constexpr uint8_t MakeAttr(int back, int text) {
  return static_cast<uint8_t>(((back & 7) << 4) | (text & 0x0F) | (text > 15 ? 0x80 : 0));
}

}  // namespace screen
