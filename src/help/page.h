// SPDX-License-Identifier: MIT
// A help page is a list of fixed text lines (UTF-8), written one below the
// other into the 22 rows of the text area; a topic is a short run of pages.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace help {

inline constexpr int kPageRows = 22;     // rows of the text area
inline constexpr int kLineColumns = 75;  // longest line, so the right frame line stays whole

using Page = std::span<const std::string_view>;
using Topic = std::span<const Page>;

// One page made of several blocks of lines, for blocks that two pages share.
template <std::size_t... N>
constexpr auto JoinLines(const std::string_view (&... blocks)[N]) {
  std::array<std::string_view, (N + ...)> lines{};
  std::size_t next = 0;
  auto append = [&](std::span<const std::string_view> block) {
    for (std::string_view line : block) lines[next++] = line;
  };
  (append(blocks), ...);
  return lines;
}

}  // namespace help
