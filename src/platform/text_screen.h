// SPDX-License-Identifier: MIT
// The 80 x 25 text screen: a character byte (code page 866) and an attribute
// byte per cell, as a PC's text video memory holds them. Attribute: low four
// bits foreground, bits 4..6 background, bit 7 blink.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kScreenWidth = 80;
inline constexpr int kScreenHeight = 25;
inline constexpr int kScreenCells = kScreenWidth * kScreenHeight;

struct TextScreen {
  std::array<uint8_t, kScreenCells> chars{};
  std::array<uint8_t, kScreenCells> attrs{};
  int cursorX = 1;  // absolute screen column of the cursor, 1..80
  int cursorY = 1;  // absolute screen row, 1..25

  static constexpr int Index(int x, int y) { return (y - 1) * kScreenWidth + (x - 1); }
  uint8_t CharAt(int x, int y) const { return chars[Index(x, y)]; }
  uint8_t AttrAt(int x, int y) const { return attrs[Index(x, y)]; }
};

// The whole-screen copy that boxes take before they draw: 2000 characters and
// their attributes.
struct ScreenCopy {
  std::array<uint8_t, kScreenCells> chars{};
  std::array<uint8_t, kScreenCells> attrs{};
};

constexpr int Foreground(uint8_t attr) {
  return attr & 0x0F;
}
constexpr int Background(uint8_t attr) {
  return (attr >> 4) & 0x07;
}

}  // namespace platform
