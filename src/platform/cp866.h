// SPDX-License-Identifier: MIT
// Code page 866: the character set of every text inside the program. One byte
// is one screen column; codes below 32 have their classic glyphs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The Unicode character shown for a code page byte (all 256 codes).
char32_t GlyphOf(uint8_t byte);

// The code page byte of a Unicode character, if the code page has it.
// ASCII 32..126 maps to itself; the glyphs of codes 1..31 and 127 map back to them.
std::optional<uint8_t> ByteOf(char32_t glyph);

// UTF-8 text to code page 866 bytes; characters outside the code page are dropped.
std::string Cp866(std::string_view utf8);

// Code page 866 bytes to UTF-8, every byte as its glyph (codes below 32 included).
std::string Utf8(std::string_view cp866);

// Appends the UTF-8 form of one character.
void AppendUtf8(std::string& out, char32_t c);

// Decodes one UTF-8 character from text at pos; advances pos. Returns nullopt
// (and skips one byte) on a malformed sequence.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& pos);

namespace literals {
// "Главное Меню"_cp is the code page 866 form of a UTF-8 literal.
inline std::string operator""_cp(const char* text, size_t size) {
  return Cp866(std::string_view(text, size));
}
}  // namespace literals

}  // namespace platform
