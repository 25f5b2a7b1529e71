// SPDX-License-Identifier: MIT
#include "help/viewer.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "help_rig.h"

namespace help {
namespace {

using help_rig::End;
using help_rig::HelpRig;
using testing_rig::Padded;

// A single page is Only, although it is both first and last. With two pages there is no Middle;
// with eleven, pages 2 to 10 are.
TEST(HelpViewer, KindOfEachPage) {
  EXPECT_EQ(LegendOfPage(1, 1), PageLegend::Only);
  EXPECT_EQ(LegendOfPage(1, 2), PageLegend::First);
  EXPECT_EQ(LegendOfPage(2, 2), PageLegend::Last);
  EXPECT_EQ(LegendOfPage(1, 11), PageLegend::First);
  for (int page = 2; page <= 10; ++page) EXPECT_EQ(LegendOfPage(page, 11), PageLegend::Middle);
  EXPECT_EQ(LegendOfPage(11, 11), PageLegend::Last);
}

// The column is the screen column, from 1, of the blank that begins the text.
struct LegendCase {
  PageLegend kind;
  const char* text;
  int column;
};

// Each column roughly centres its text: the shortest is 16 wide and runs from column 32 to 47, the
// longest is 41 wide and runs from 20 to 60.
constexpr LegendCase kLegends[] = {
    {PageLegend::Middle, " Нажмите  <PageUp>, <PageDown> или <ESC> ", 20},
    {PageLegend::First, " Нажмите  <PageDown> или <ESC> ", 25},
    {PageLegend::Last, " Нажмите  <PageUp> или <ESC> ", 26},
    {PageLegend::Only, " Нажмите  <ESC> ", 32},
};

// "═" from column from to column to.
std::string DoubleLine(int from, int to) {
  // Both ends are included, so 3 to 35 gives 33 characters; a start beyond the end gives an empty
  // string.
  std::string line;
  for (int x = from; x <= to; ++x) line += "═";
  return line;
}

TEST(HelpViewer, FrameTitleAndLegendOfEveryKind) {
  for (const LegendCase& c : kLegends) {
    HelpRig rig;
    rig.ui.Colors(screen::HelpBack, screen::HelpText);
    HelpFrame(rig.ui, c.kind);
    // Measured in the code page, where a byte is a column, because the rest of the bottom line is
    // computed from it.
    const int length = static_cast<int>(platform::Cp866(c.text).size());
    // The title takes columns 36 to 43. Columns 1 and 80 stay blank outside the frame, whose sides
    // are in columns 2 and 79.
    EXPECT_EQ(rig.Row(1), " ╔" + DoubleLine(3, 35) + " Помощь " + DoubleLine(44, 78) + "╗ ");
    for (int row = 2; row <= 24; ++row) {
      EXPECT_EQ(rig.Row(row), Padded(" ║", 78) + "║ ") << row;
    }
    EXPECT_EQ(rig.Row(25), " ╚" + DoubleLine(3, c.column - 1) + c.text +
                               DoubleLine(c.column + length, 78) + "╝ ")
        << c.text;
    EXPECT_EQ(rig.Window(), (std::array{3, 2, 79, 23}));  // the text area
  }
}

TEST(HelpViewer, FrameClearsTheWholeScreenInTheHelpColours) {
  HelpRig rig;
  // Something to be wiped: without it the blank expected at the end would prove nothing.
  rig.con.WriteAt(40, 12, "x");
  rig.ui.Colors(screen::HelpBack, screen::HelpText);
  HelpFrame(rig.ui, PageLegend::Only);
  const uint8_t help = rig.AttrOf(screen::HelpBack, screen::HelpText);
  // Screen corners, frame corners, the wiped cell and the starts of the title and the legend: one
  // missed by the colours would show here.
  for (auto [x, y] : {std::pair{1, 1}, {80, 25}, {40, 12}, {2, 1}, {79, 25}, {36, 1}, {32, 25}}) {
    EXPECT_EQ(rig.Attr(x, y), help) << x << "," << y;
  }
  EXPECT_EQ(rig.Text(40, 12, 1), " ");
}

// What HelpKeys answers to one key on a page of each kind; nullopt: the key
// is ignored and the page keeps waiting.
std::optional<HelpMove> Answer(PageLegend kind, std::string_view key) {
  HelpRig rig;
  rig.Keys({key});
  std::optional<HelpMove> move;
  // If the key is ignored, HelpKeys goes on waiting until the script runs out, and the run does
  // not end with Returned.
  if (rig.Run([&] { move = HelpKeys(rig.ui, kind); }) != End::Returned) return std::nullopt;
  return move;
}

TEST(HelpViewer, KeysEachKindAccepts) {
  using enum PageLegend;
  constexpr auto kPrevious = HelpMove::Previous, kNext = HelpMove::Next;
  // A page answers only to the keys that its legend names: First has nothing before it, Last
  // nothing after it, and Only has neither.
  EXPECT_EQ(Answer(Middle, "PgUp"), kPrevious);
  EXPECT_EQ(Answer(Middle, "PgDn"), kNext);
  EXPECT_EQ(Answer(First, "PgUp"), std::nullopt);
  EXPECT_EQ(Answer(First, "PgDn"), kNext);
  EXPECT_EQ(Answer(Last, "PgUp"), kPrevious);
  EXPECT_EQ(Answer(Last, "PgDn"), std::nullopt);
  EXPECT_EQ(Answer(Only, "PgUp"), std::nullopt);
  EXPECT_EQ(Answer(Only, "PgDn"), std::nullopt);
  for (PageLegend kind : {Middle, First, Last, Only}) {
    EXPECT_EQ(Answer(kind, "Esc"), HelpMove::Leave);
    // "I" and "Q" have the codes of PageUp and PageDown; ";" that of F1.
    for (std::string_view ignored : {"I", "Q", "i", "q", ";", "Enter", "Up", "Down", "Home", "End",
                                     "F1", "F10", "Backspace", "Ctrl+Home"}) {
      EXPECT_EQ(Answer(kind, ignored), std::nullopt) << ignored;
    }
  }
}

TEST(HelpViewer, KeysTypedAheadAreDiscarded) {
  HelpRig rig;
  rig.device.TypeAhead().Press("PgDn").Press("Esc").EndTypeAhead();
  rig.Keys({"PgDn"});
  std::optional<HelpMove> move;
  EXPECT_EQ(rig.Run([&] { move = HelpKeys(rig.ui, PageLegend::Middle); }), End::Returned);
  EXPECT_EQ(move, HelpMove::Next);
}

TEST(HelpViewer, IgnoredKeysDoNotStopTheWait) {
  HelpRig rig;
  // The first four keys, PgUp among them on a first page, must be passed over within a single
  // call; the fifth ends it.
  rig.device.Type("IQ").Press("Down").Press("PgUp").Press("PgDn");
  std::optional<HelpMove> move;
  rig.Run([&] { move = HelpKeys(rig.ui, PageLegend::First); });
  EXPECT_EQ(move, HelpMove::Next);
}

TEST(HelpViewer, FullPageFillsTheTextAreaWithoutScrolling) {
  std::array<std::string, kPageRows> texts;
  std::array<std::string_view, kPageRows> lines;
  for (int i = 0; i < kPageRows; ++i) {
    texts[i] = "line " + std::to_string(i + 1) + std::string(66, '.') + "end";  // 75 wide
    texts[i].resize(kLineColumns, '-');
    // The views borrow from texts, so they are taken only after the resize, which may move the
    // characters.
    lines[i] = texts[i];
  }
  HelpRig rig;
  rig.ui.Colors(screen::HelpBack, screen::HelpText);
  HelpFrame(rig.ui, PageLegend::Only);
  WritePage(rig.con, lines);
  for (int r = 1; r <= kPageRows; ++r) {
    // The text ends in column 77, so column 78 stays blank before the frame.
    EXPECT_EQ(rig.Row(r + 1), Padded(" ║" + texts[r - 1], 78) + "║ ") << r;
  }
  // The row below the text area must stay blank: neither a spill nor a scroll may touch it.
  EXPECT_EQ(rig.Row(24), Padded(" ║", 78) + "║ ");
}

TEST(HelpViewer, OverlongPageIsCutToTheTextArea) {
  // Too large both ways: 30 lines for 22 rows, and a line of 90 characters for 75 columns.
  std::array<std::string_view, 30> lines;
  lines.fill("");
  const std::string wide(90, 'W');
  lines[0] = wide;
  lines[29] = "never shown";
  HelpRig rig;
  HelpFrame(rig.ui, PageLegend::Only);
  WritePage(rig.con, lines);
  // The 15 characters too many are dropped, not wrapped, so the next row stays blank.
  EXPECT_EQ(rig.Row(2), Padded(" ║" + std::string(75, 'W'), 78) + "║ ");
  EXPECT_EQ(rig.Row(3), Padded(" ║", 78) + "║ ");
  EXPECT_EQ(rig.Row(24), Padded(" ║", 78) + "║ ");
}

}  // namespace
}  // namespace help
