// SPDX-License-Identifier: MIT
#include "platform/key_names.h"

#include <array>
#include <utility>

namespace platform {

// Looks a written key name up in a fixed table, by exact and case-sensitive match, and gives the
// event that key produces; "f1" or another unlisted name gives nullopt.
std::optional<KeyEvent> KeyOfName(std::string_view name) {
  // One half of each event is 0: F1 is {0, scan::F1}, Enter is {key::Enter, 0}. The size must
  // equal the number of rows, since a larger one would add rows with an empty name, which an empty
  // argument would match.
  static constexpr std::array<std::pair<std::string_view, KeyEvent>, 27> kNames = {{
      {"F1", {0, scan::F1}},
      {"F2", {0, scan::F2}},
      {"F3", {0, scan::F3}},
      {"F4", {0, scan::F4}},
      {"F5", {0, scan::F5}},
      {"F6", {0, scan::F6}},
      {"F7", {0, scan::F7}},
      {"F8", {0, scan::F8}},
      {"F9", {0, scan::F9}},
      {"F10", {0, scan::F10}},
      {"Home", {0, scan::Home}},
      {"Up", {0, scan::Up}},
      {"PgUp", {0, scan::PgUp}},
      {"Left", {0, scan::Left}},
      {"Right", {0, scan::Right}},
      {"End", {0, scan::End}},
      {"Down", {0, scan::Down}},
      {"PgDn", {0, scan::PgDn}},
      {"Ins", {0, scan::Ins}},
      {"Del", {0, scan::Del}},
      {"Ctrl+End", {0, scan::CtrlEnd}},
      {"Ctrl+Home", {0, scan::CtrlHome}},
      {"Enter", {key::Enter, 0}},
      {"Esc", {key::Esc, 0}},
      {"Backspace", {key::Backspace, 0}},
      {"Tab", {key::Tab, 0}},
      {"Ctrl+Y", {key::CtrlY, 0}},
  }};
  for (const auto& [keyName, event] : kNames) {
    if (keyName == name) return event;
  }
  if (name == "Ctrl+C") return KeyEvent{key::CtrlC, 0};
  return std::nullopt;
}

}  // namespace platform
