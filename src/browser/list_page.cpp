// SPDX-License-Identifier: MIT
#include "browser/list_page.h"

#include <algorithm>

#include "platform/device.h"

namespace browser {
namespace {

// Moves the current entry and the page top together, so that the current entry stays on one of the
// visible rows. MoveInList picks the step by key code and reports how much must be redrawn; single
// steps ask for a whole page only when they scroll.
void ToLast(ListPage& page) {
  page.top = std::max(1, page.count - kPageStep);
  page.current = page.count;
}

void ToFirst(ListPage& page) {
  page.top = 1;
  page.current = std::min(1, page.count);
}

Move Down(ListPage& page) {
  if (page.current >= page.count) return Move::Row;
  ++page.current;
  if (page.Row() <= kPageRows) return Move::Row;
  ++page.top;
  return Move::Page;
}

Move Up(ListPage& page) {
  if (page.current <= 1) return Move::Row;
  --page.current;
  if (page.current >= page.top) return Move::Row;
  page.top = page.current;
  return Move::Page;
}

void PageDown(ListPage& page) {
  page.top += kPageStep;
  page.current += kPageStep;
  // With 30 entries, top 1 and current 3 become 12 and 14. The next step would give top 23, past
  // 19, so the last full page 19..30 is shown with entry 30 current.
  if (page.top > page.count - kPageStep) ToLast(page);
}

void PageUp(ListPage& page) {
  page.top -= kPageStep;
  page.current -= kPageStep;
  if (page.top < 1) ToFirst(page);
}

}  // namespace

ListPage FirstPage(int count) {
  ListPage page;
  page.count = count;
  ToFirst(page);
  return page;
}

Move MoveInList(ListPage& page, uint8_t code) {
  switch (code) {
    case platform::scan::Down:
      return Down(page);
    case platform::scan::Up:
      return Up(page);
    case platform::scan::Home:
      ToFirst(page);
      return Move::Page;
    case platform::scan::End:
      ToLast(page);
      return Move::Page;
    case platform::scan::PgDn:
      PageDown(page);
      return Move::Page;
    case platform::scan::PgUp:
      PageUp(page);
      return Move::Page;
    default:
      return Move::NotAMove;
  }
}

}  // namespace browser
