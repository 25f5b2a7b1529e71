// SPDX-License-Identifier: MIT
// Windows-1251, what Russian Windows saves texts in ("ANSI"), read into code
// page 866.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The Unicode character of a Windows-1251 byte; 0 for the one byte (98h) the
// code page leaves unused.
char32_t CharOf1251(uint8_t byte);

// Windows-1251 text as code page 866 bytes. ASCII stays; a character code
// page 866 has becomes its byte; quotes, dashes and the ellipsis become their
// ASCII look-alikes; anything else becomes "?". One byte gives one byte but
// for the ellipsis, which gives "...".
std::string Cp866Of1251(std::string_view text);

}  // namespace platform
