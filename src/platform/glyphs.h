// SPDX-License-Identifier: MIT
// The code page 866 bytes of the box-drawing and block glyphs the screens
// draw frames, rules and shadows with, named by what they look like.
#pragma once

#include <cstdint>

namespace platform::glyph {

// Single lines.
inline constexpr uint8_t Horizontal = 0xC4, Vertical = 0xB3;          // ─ │
inline constexpr uint8_t TopLeft = 0xDA, TopRight = 0xBF;             // ┌ ┐
inline constexpr uint8_t BottomLeft = 0xC0, BottomRight = 0xD9;       // └ ┘
inline constexpr uint8_t TeeRight = 0xC3, TeeLeft = 0xB4;             // ├ ┤
inline constexpr uint8_t TeeDown = 0xC2, TeeUp = 0xC1, Cross = 0xC5;  // ┬ ┴ ┼
// Double lines.
inline constexpr uint8_t DoubleHorizontal = 0xCD, DoubleVertical = 0xBA;     // ═ ║
inline constexpr uint8_t DoubleTopLeft = 0xC9, DoubleTopRight = 0xBB;        // ╔ ╗
inline constexpr uint8_t DoubleBottomLeft = 0xC8, DoubleBottomRight = 0xBC;  // ╚ ╝
inline constexpr uint8_t DoubleTeeRight = 0xCC, DoubleTeeLeft = 0xB9;        // ╠ ╣
// Single and double mixed: the corners of a dialog frame whose right and
// bottom sides are double.
inline constexpr uint8_t DownDoubleLeftSingle = 0xB7;  // ╖
inline constexpr uint8_t UpSingleRightDouble = 0xD4;   // ╘
// Blocks.
inline constexpr uint8_t FullBlock = 0xDB, LightShade = 0xB0;  // █ ░

}  // namespace platform::glyph
