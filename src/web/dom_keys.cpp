// SPDX-License-Identifier: MIT
#include "web/dom_keys.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "platform/cp866.h"
#include "platform/key_names.h"

namespace web {
namespace {

using platform::KeyEvent;

// The browser's names of the keys whose names differ from the program's.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kBrowserNames = {{
    {"ArrowUp", "Up"},
    {"ArrowDown", "Down"},
    {"ArrowLeft", "Left"},
    {"ArrowRight", "Right"},
    {"PageUp", "PgUp"},
    {"PageDown", "PgDn"},
    {"Insert", "Ins"},
    {"Delete", "Del"},
    {"Escape", "Esc"},
}};

// The keys taken with Ctrl held.
constexpr std::array<std::string_view, 4> kCtrlKeys = {"Home", "End", "C", "Y"};

// Turns one key press, as the browser words it, into the program's key event. KeyOfDomKey tries a
// Ctrl combination, then a key name, put into the program's wording by ProgramName, and last a
// single typed character. Whatever fits none of these gives no event.
std::string_view ProgramName(std::string_view browserName) {
  for (const auto& [browser, program] : kBrowserNames) {
    if (browser == browserName) return program;
  }
  return browserName;
}

std::optional<KeyEvent> CtrlKey(std::string_view name) {
  std::string key(name);
  // Single letters are raised to match the table, so "y" and "Y" both give Ctrl+Y. The inner cast
  // is needed because toupper does not accept negative values.
  if (key.size() == 1) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  for (std::string_view taken : kCtrlKeys) {
    if (taken == key) return platform::KeyOfName("Ctrl+" + key);
  }
  return std::nullopt;
}

// A printable character typed: its code page byte.
std::optional<KeyEvent> TypedCharacter(std::string_view text) {
  size_t pos = 0;
  auto character = platform::DecodeUtf8(text, pos);
  // The text must be exactly one character: "Shift" decodes as "S" with text left over and is
  // dropped, as are control characters.
  if (!character || pos != text.size() || *character < U' ') return std::nullopt;
  auto byte = platform::ByteOf(*character);
  if (!byte) return std::nullopt;
  return KeyEvent{*byte, 0};
}

}  // namespace

std::optional<KeyEvent> KeyOfDomKey(std::string_view press) {
  constexpr std::string_view kCtrl = "Ctrl+";
  // Returns even when the combination is not taken, so Ctrl+A does not type an "A".
  if (press.starts_with(kCtrl)) return CtrlKey(press.substr(kCtrl.size()));
  if (press.empty()) return std::nullopt;
  if (auto named = platform::KeyOfName(ProgramName(press))) return named;
  return TypedCharacter(press);
}

}  // namespace web
