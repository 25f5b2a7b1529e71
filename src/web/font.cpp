// SPDX-License-Identifier: MIT
#include "web/font.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/cp866.h"

namespace web {
namespace {

// Characters some console fonts draw under a sibling's name.
constexpr std::pair<char32_t, char32_t> kStandIns[] = {
    {U'\u25BA', U'\u25B6'},  // ► as ▶
    {U'\u25C4', U'\u25C0'},  // ◄ as ◀
    {U'\u00A0', U' '},       // no-break space as space
};

std::optional<uint16_t> GlyphFor(char32_t character) {
  const FontMapEntry* end = kFontMap + kFontMapSize;
  const FontMapEntry* it =
      std::lower_bound(kFontMap, end, character,
                       [](const FontMapEntry& entry, char32_t c) { return entry.character < c; });
  // lower_bound stops at the first entry not below the character, which may be a later character
  // or the end.
  if (it == end || it->character != character) return std::nullopt;
  return it->glyph;
}

}  // namespace

Cp866Font BuildCp866Font(int& missing) {
  Cp866Font font{};
  missing = 0;
  for (int byte = 0; byte < 256; ++byte) {
    char32_t character = platform::GlyphOf(static_cast<uint8_t>(byte));
    auto glyph = GlyphFor(character);
    for (const auto& [wanted, standIn] : kStandIns) {
      if (!glyph && character == wanted) glyph = GlyphFor(standIn);
    }
    if (glyph) {
      font[byte] = kFontGlyphs[*glyph];
    } else {
      ++missing;
    }
  }
  return font;
}

}  // namespace web
