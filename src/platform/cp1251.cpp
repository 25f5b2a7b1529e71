// SPDX-License-Identifier: MIT
#include "platform/cp1251.h"

#include <optional>

#include "platform/cp866.h"

namespace platform {
namespace {

// 80..BF; C0..FF are А..я in order.
constexpr char32_t kHigh[64] = {
    U'Ђ', U'Ѓ', U'‚', U'ѓ', U'„', U'…', U'†',      U'‡', U'€', U'‰', U'Љ', U'‹', U'Њ',
    U'Ќ', U'Ћ', U'Џ', U'ђ', U'‘', U'’', U'“',      U'”', U'•', U'–', U'—', 0,    U'™',
    U'љ', U'›', U'њ', U'ќ', U'ћ', U'џ', U'\u00A0', U'Ў', U'ў', U'Ј', U'¤', U'Ґ', U'¦',
    U'§', U'Ё', U'©', U'Є', U'«', U'¬', U'\u00AD', U'®', U'Ї', U'°', U'±', U'І', U'і',
    U'ґ', U'µ', U'¶', U'·', U'ё', U'№', U'є',      U'»', U'ј', U'Ѕ', U'ѕ', U'ї'};

// The ASCII look-alike of a punctuation mark code page 866 lacks.
std::optional<std::string_view> LookAlike(char32_t c) {
  switch (c) {
    case U'‚':
    case U'‘':
    case U'’':
      return "'";
    case U'„':
    case U'“':
    case U'”':
    case U'«':
    case U'»':
      return "\"";
    case U'‹':
      return "<";
    case U'›':
      return ">";
    case U'–':
    case U'—':
    case U'\u00AD':
      return "-";
    case U'…':
      return "...";
    case U'•':
      return "*";
    default:
      return std::nullopt;
  }
}

}  // namespace

// Bytes C0..FF need no table because Unicode keeps А..я in the same order from U+0410: E0h gives
// 0410h + 20h = 0430h, а. Ё and ё lie outside that run and come from kHigh, at A8h and B8h.
char32_t CharOf1251(uint8_t byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xC0) return kHigh[byte - 0x80];
  return U'А' + (byte - 0xC0);
}

std::string Cp866Of1251(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    auto byte = static_cast<uint8_t>(ch);
    char32_t c = CharOf1251(byte);
    // ASCII is copied before any lookup, so control codes such as line ends pass through; ByteOf
    // has no entry for them.
    if (byte < 0x80) {
      out += ch;
    } else if (std::optional<uint8_t> cp866 = ByteOf(c); cp866 && c != 0) {
      out += static_cast<char>(*cp866);
    } else {
      // Reached when ByteOf finds no byte: the dash 97h gives "-", while ™ has no look-alike and
      // gives "?", as does 98h, whose character is 0.
      out += LookAlike(c).value_or("?");
    }
  }
  return out;
}

}  // namespace platform
