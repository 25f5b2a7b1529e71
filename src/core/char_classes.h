// SPDX-License-Identifier: MIT
// The four fixed character classes (code page 866 bytes) that decide which
// typed characters are accepted and how source texts split into names and
// numbers. Pure and header-only: the translators use them too.
#pragma once

#include <cstdint>
#include <string_view>

namespace core {

constexpr bool IsLatinLetter(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// А..Я, а..п (80..AF) and р..я (E0..EF); Ё and ё are not members.
constexpr bool IsCyrillicLetter(uint8_t c) {
  return (c >= 0x80 && c <= 0xAF) || (c >= 0xE0 && c <= 0xEF);
}

constexpr bool IsDigit(uint8_t c) {
  return c >= '0' && c <= '9';
}

// Tab, space and 25 punctuation characters; the double quote, the apostrophe,
// "?", "[", "]", the backquote and "|" are left out.
constexpr bool IsSeparator(uint8_t c) {
  constexpr std::string_view kSeparators = "\t !#$%&()*+,-./:;<=>@\\^_{}~";
  return c != 0 && kSeparators.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace core
