// SPDX-License-Identifier: MIT
// The 8 x 16 screen font of the page: the glyphs of a console font, put in
// code page 866 order by the characters the code page shows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace web {

// One row of the font's Unicode table: a character and the glyph that shows it.
struct FontMapEntry {
  char32_t character;
  uint16_t glyph;
};

// The console font, converted at build time (sorted by character).
extern const std::array<uint8_t, 16> kFontGlyphs[];
extern const FontMapEntry kFontMap[];
extern const size_t kFontMapSize;

// Sixteen rows of eight pixels for every code page byte, the top pixel row
// first, the leftmost pixel in the high bit.
using Cp866Font = std::array<std::array<uint8_t, 16>, 256>;

// The font in code page order; a byte whose character the font lacks (and has
// no stand-in for) stays blank. `missing` counts those bytes.
Cp866Font BuildCp866Font(int& missing);

}  // namespace web
