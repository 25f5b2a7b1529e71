#include "web/dom_keys.h"

#include <array>
#include <utility>

#include "platform/cp866.h"

namespace web {
namespace {

using platform::KeyEvent;
namespace scan = platform::scan;
namespace key = platform::key;

constexpr std::array<std::pair<std::string_view, KeyEvent>, 24> kNamedKeys = {{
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
    {"ArrowUp", {0, scan::Up}},
    {"PageUp", {0, scan::PgUp}},
    {"ArrowLeft", {0, scan::Left}},
    {"ArrowRight", {0, scan::Right}},
    {"End", {0, scan::End}},
    {"ArrowDown", {0, scan::Down}},
    {"PageDown", {0, scan::PgDn}},
    {"Insert", {0, scan::Ins}},
    {"Delete", {0, scan::Del}},
    {"Enter", {key::Enter, 0}},
    {"Escape", {key::Esc, 0}},
    {"Backspace", {key::Backspace, 0}},
    {"Tab", {key::Tab, 0}},
}};

constexpr std::array<std::pair<std::string_view, KeyEvent>, 6> kCtrlKeys = {{
    {"Home", {0, scan::CtrlHome}},
    {"End", {0, scan::CtrlEnd}},
    {"c", {key::CtrlC, 0}},
    {"C", {key::CtrlC, 0}},
    {"y", {key::CtrlY, 0}},
    {"Y", {key::CtrlY, 0}},
}};

template <size_t N>
std::optional<KeyEvent> Find(const std::array<std::pair<std::string_view, KeyEvent>, N>& table,
                             std::string_view name) {
  for (const auto& [keyName, event] : table) {
    if (keyName == name) return event;
  }
  return std::nullopt;
}

// A printable character typed: its code page byte.
std::optional<KeyEvent> TypedCharacter(std::string_view text) {
  size_t pos = 0;
  auto character = platform::DecodeUtf8(text, pos);
  if (!character || pos != text.size() || *character < U' ') return std::nullopt;
  auto byte = platform::ByteOf(*character);
  if (!byte) return std::nullopt;
  return KeyEvent{*byte, 0};
}

}  // namespace

std::optional<KeyEvent> KeyOfDomKey(std::string_view press) {
  constexpr std::string_view kCtrl = "Ctrl+";
  if (press.size() > kCtrl.size() && press.substr(0, kCtrl.size()) == kCtrl) {
    return Find(kCtrlKeys, press.substr(kCtrl.size()));
  }
  if (press.empty()) return std::nullopt;
  if (auto named = Find(kNamedKeys, press)) return named;
  return TypedCharacter(press);
}

}  // namespace web
