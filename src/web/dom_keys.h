// SPDX-License-Identifier: MIT
// Browser keys as the classic keyboard delivers them. The page hands over each
// key press as the `key` value of its KeyboardEvent, with "Ctrl+" in front when
// Ctrl was held (and then the Latin letter of the key's place for a letter, so
// that Ctrl+Y is the same key under a Russian layout).
#pragma once

#include <optional>
#include <string_view>

#include "platform/device.h"

namespace web {

// The key code of a press, or nothing for a key the program does not take
// (modifiers alone, F11, characters outside code page 866, other Ctrl keys).
std::optional<platform::KeyEvent> KeyOfDomKey(std::string_view press);

}  // namespace web
