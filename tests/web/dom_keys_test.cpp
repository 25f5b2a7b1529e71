// SPDX-License-Identifier: MIT
// Browser key presses become the codes the terminal keyboard delivers.
#include "web/dom_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace web {
namespace {

using platform::KeyEvent;

struct Case {
  std::string_view press;
  std::optional<KeyEvent> key;
};

TEST(DomKeys, PressesAsClassicCodes) {
  const Case cases[] = {
      {"F1", KeyEvent{0, 59}},        {"F10", KeyEvent{0, 68}},
      {"ArrowUp", KeyEvent{0, 72}},   {"ArrowLeft", KeyEvent{0, 75}},
      {"PageDown", KeyEvent{0, 81}},  {"Insert", KeyEvent{0, 82}},
      {"Delete", KeyEvent{0, 83}},    {"Ctrl+Home", KeyEvent{0, 119}},
      {"Ctrl+End", KeyEvent{0, 117}}, {"Enter", KeyEvent{13, 0}},
      {"Escape", KeyEvent{27, 0}},    {"Backspace", KeyEvent{8, 0}},
      {"Tab", KeyEvent{9, 0}},        {"Ctrl+y", KeyEvent{25, 0}},
      {"Ctrl+C", KeyEvent{3, 0}},     {"a", KeyEvent{'a', 0}},
      {" ", KeyEvent{' ', 0}},        {";", KeyEvent{';', 0}},
      {"Ж", KeyEvent{0x86, 0}},       {"я", KeyEvent{0xEF, 0}},
      {"ё", KeyEvent{0xF1, 0}},       {"№", KeyEvent{0xFC, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyOfDomKey(c.press), c.key) << c.press;
}

TEST(DomKeys, KeysTheProgramDoesNotTake) {
  // Modifiers alone, keys past F10, characters outside the code page, other
  // Ctrl keys, an F1 with Ctrl, broken or several characters, nothing.
  for (std::string_view press : {"Shift", "Control", "F11", "F12", "€", "日", "Ctrl+r", "Ctrl+F1",
                                 "Ctrl+", "ab", "\xD0", "", "Unidentified", "Dead"}) {
    EXPECT_EQ(KeyOfDomKey(press), std::nullopt) << press;
  }
}

}  // namespace
}  // namespace web
