// SPDX-License-Identifier: MIT
// Names of keys ("F1", "Down", "Ctrl+Home", "Enter", ...) for scripts and tests.
#pragma once

#include <optional>
#include <string_view>

#include "platform/device.h"

namespace platform {

std::optional<KeyEvent> KeyOfName(std::string_view name);

}  // namespace platform
