// SPDX-License-Identifier: MIT
// How a terminal without colours shows the attribute of a cell: any
// background but black as reverse video, a bright text colour as bold.
#pragma once

#include <cstdint>

namespace platform {

struct MonochromeLook {
  bool reverse = false;
  bool bold = false;
  bool blink = false;

  bool operator==(const MonochromeLook&) const = default;
};

constexpr MonochromeLook MonochromeLookOf(uint8_t attr) {
  return MonochromeLook{(attr & 0x70) != 0, (attr & 0x08) != 0, (attr & 0x80) != 0};
}

}  // namespace platform
