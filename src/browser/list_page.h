// SPDX-License-Identifier: MIT
// Which part of the listing the list box shows and which entry is current:
// twelve rows a page, paging by eleven.
#pragma once

#include <cstdint>

namespace browser {

inline constexpr int kPageRows = 12;
inline constexpr int kPageStep = 11;

struct ListPage {
  int count = 0;    // entries in the listing
  int top = 1;      // the entry on row 1
  int current = 0;  // the current entry, 0 when the listing is empty

  int Row() const { return current == 0 ? 1 : current - top + 1; }
};

// Entry 1 current on row 1 (none when empty).
ListPage FirstPage(int count);

enum class Move {
  NotAMove,  // the code is not one of the list's moving keys
  Row,       // the same page, another current row (or none)
  Page,      // the page has to be drawn again
};

// The moving keys by their code alone (so "P", "H", "G", "O", "Q" and "I"
// move too): Down 80, Up 72, Home 71, End 79, PgDn 81, PgUp 73.
Move MoveInList(ListPage& page, uint8_t code);

}  // namespace browser
