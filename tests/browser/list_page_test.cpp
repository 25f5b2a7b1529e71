// SPDX-License-Identifier: MIT
#include "browser/list_page.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/device.h"

namespace browser {
namespace {

namespace scan = platform::scan;

// Entry numbers and rows count from 1, and row is current - top + 1: top 12 with current 14 is row
// 3. An empty list has current 0 but still reports row 1.
struct Expected {
  int top, current, row;
};

void ExpectPage(const ListPage& page, Expected e, const std::string& what) {
  EXPECT_EQ(page.top, e.top) << what;
  EXPECT_EQ(page.current, e.current) << what;
  EXPECT_EQ(page.Row(), e.row) << what;
}

TEST(ListPage, KeySequences) {
  struct Case {
    int count;
    std::vector<uint8_t> codes;
    Expected end;
  };
  // A page has twelve rows and PgDn and PgUp move by eleven, so one entry stays in view: from 1 to
  // 12. If the next page would pass the end, top becomes count - 11 and the last entry is
  // selected, for 30 entries 19 and 30. PgUp past the start selects entry 1.
  const std::vector<Case> cases = {
      {11, {scan::End}, {1, 11, 11}},
      {30, {scan::End}, {19, 30, 12}},
      {30, {scan::PgDn}, {12, 12, 1}},
      {30, {scan::PgDn, scan::PgDn}, {19, 30, 12}},
      {30, {scan::End, scan::PgUp}, {8, 19, 12}},
      {30, {scan::End, scan::PgUp, scan::PgUp}, {1, 1, 1}},
      {30, {scan::Down, scan::Down, scan::PgDn}, {12, 14, 3}},
      {13, {scan::Down, scan::Down, scan::Down, scan::Down, scan::PgDn}, {2, 13, 12}},
      {30, {scan::End, scan::Home}, {1, 1, 1}},
      {5, {scan::End, scan::Down}, {1, 5, 5}},  // no row past the last entry
      {5, {scan::Up}, {1, 1, 1}},
      {13, std::vector<uint8_t>(12, scan::Down), {2, 13, 12}},  // Down on row 12 scrolls
      {13, {scan::End, scan::Up, scan::Up}, {2, 11, 10}},
      {30, {scan::PgDn, scan::Up}, {11, 11, 1}},  // Up on row 1 scrolls back
      {0, {scan::Down, scan::End, scan::PgDn, scan::PgUp, scan::Home, scan::Up}, {1, 0, 1}},
      {30, {'Q', 'P', 'H', 'O', 'I', 'G'}, {1, 1, 1}},  // plain letters with the keys' codes
      {30, {'Q', 'P'}, {12, 13, 2}},
  };
  for (const Case& c : cases) {
    ListPage page = FirstPage(c.count);
    std::string what = "count " + std::to_string(c.count) + ", " + std::to_string(c.codes.size()) +
                       " keys, first " + std::to_string(c.codes.front());
    // A list key counts as a move even when nothing can move, such as Up on the first entry or any
    // of these keys in an empty list.
    for (uint8_t code : c.codes) EXPECT_NE(MoveInList(page, code), Move::NotAMove) << what;
    ExpectPage(page, c.end, what);
  }
}

// Row means the page's top is unchanged; Page means other entries have come into view. The
// lowercase 'p' has a different code from 'P' and is no list key.
TEST(ListPage, WhichMovesRedrawThePage) {
  ListPage page = FirstPage(30);
  EXPECT_EQ(MoveInList(page, scan::Down), Move::Row);
  EXPECT_EQ(MoveInList(page, scan::PgDn), Move::Page);
  EXPECT_EQ(MoveInList(page, 'p'), Move::NotAMove);
  EXPECT_EQ(MoveInList(page, platform::key::Enter), Move::NotAMove);
}

}  // namespace
}  // namespace browser
