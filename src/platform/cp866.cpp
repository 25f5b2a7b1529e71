// SPDX-License-Identifier: MIT
#include "platform/cp866.h"

#include <array>
#include <unordered_map>

namespace platform {
namespace {

// Glyphs of the codes 0..31 and 127, and of 128..255.
constexpr char32_t kLow[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

// Indexed by byte - 128. The small letters are split, а..п at A0..AF and р..я at E0..EF, so one
// offset cannot cover the alphabet as it does in CharOf1251.
constexpr char32_t kHigh[128] = {
    // 80..AF: А..Я, а..п
    U'А', U'Б', U'В', U'Г', U'Д', U'Е', U'Ж', U'З', U'И', U'Й', U'К', U'Л', U'М', U'Н', U'О', U'П',
    U'Р', U'С', U'Т', U'У', U'Ф', U'Х', U'Ц', U'Ч', U'Ш', U'Щ', U'Ъ', U'Ы', U'Ь', U'Э', U'Ю', U'Я',
    U'а', U'б', U'в', U'г', U'д', U'е', U'ж', U'з', U'и', U'й', U'к', U'л', U'м', U'н', U'о', U'п',
    // B0..DF: shades and box drawing
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    // E0..FF: р..я and the rest
    U'р', U'с', U'т', U'у', U'ф', U'х', U'ц', U'ч', U'ш', U'щ', U'ъ', U'ы', U'ь', U'э', U'ю', U'я',
    U'Ё', U'ё', U'Є', U'є', U'Ї', U'ї', U'Ў', U'ў', U'°', U'∙', U'·', U'√', U'№', U'¤', U'■',
    U'\u00A0'};

// Built from GlyphOf on the first call and only read afterwards, so a change to the glyph tables
// carries over to ByteOf.
const std::unordered_map<char32_t, uint8_t>& ReverseTable() {
  static const std::unordered_map<char32_t, uint8_t> table = [] {
    std::unordered_map<char32_t, uint8_t> t;
    // Code 0 is left out because its glyph is a blank too, and a blank must map back to 20h.
    for (int b = 1; b < 256; ++b)
      t.emplace(GlyphOf(static_cast<uint8_t>(b)), static_cast<uint8_t>(b));
    t[U' '] = 0x20;
    return t;
  }();
  return table;
}

}  // namespace

char32_t GlyphOf(uint8_t byte) {
  if (byte < 32) return kLow[byte];
  if (byte == 127) return U'\u2302';
  if (byte < 128) return byte;
  return kHigh[byte - 128];
}

std::optional<uint8_t> ByteOf(char32_t glyph) {
  // 127 is excluded because that code shows U+2302; the character U+007F itself, like those below
  // 32, is not in the table and gives nullopt.
  if (glyph >= 32 && glyph < 127) return static_cast<uint8_t>(glyph);
  auto& table = ReverseTable();
  auto it = table.find(glyph);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Ж, U+0416, becomes D0 96: 416h >> 6 is 10h, and the low six bits are 16h.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// pos must be below text.size(). Overlong forms are decoded as well; Cp866OfUtf8 refuses them by
// comparing lengths.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& pos) {
  auto lead = static_cast<uint8_t>(text[pos]);
  int extra = lead < 0x80         ? 0
              : (lead >> 5) == 6  ? 1
              : (lead >> 4) == 14 ? 2
              : (lead >> 3) == 30 ? 3
                                  : -1;
  // A stray continuation byte gives -1, and a sequence cut off by the end of the text fails the
  // second test, so the loop below stays inside the text.
  if (extra < 0 || pos + extra >= text.size()) {
    ++pos;
    return std::nullopt;
  }
  // The mask keeps the lead byte's payload: 1Fh, 0Fh or 07h for one, two or three further bytes.
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    auto next = static_cast<uint8_t>(text[pos + i]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead is skipped, so D0 41 fails once and the next call still reads the A.
      ++pos;
      return std::nullopt;
    }
    c = (c << 6) | (next & 0x3F);
  }
  pos += extra + 1;
  return c;
}

std::string Cp866(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    auto c = DecodeUtf8(utf8, pos);
    if (!c) continue;
    // ASCII must not go through ByteOf, which has nothing for control codes: line ends would be
    // dropped.
    if (*c < 0x80) {
      out += static_cast<char>(*c);
    } else if (auto b = ByteOf(*c)) {
      out += static_cast<char>(*b);
    }
  }
  return out;
}

std::string Utf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  // Control codes come out as glyphs, which Cp866 turns back into the same bytes, except 0, which
  // returns as a blank.
  for (char ch : cp866) AppendUtf8(out, GlyphOf(static_cast<uint8_t>(ch)));
  return out;
}

}  // namespace platform
