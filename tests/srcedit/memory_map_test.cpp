// SPDX-License-Identifier: MIT
#include "srcedit/memory_map.h"

#include <gtest/gtest.h>

#include <string>

#include "autocode/map_rows.h"
#include "editor_rig.h"

namespace srcedit {
namespace {

using testing_rig::End;
using testing_rig::Padded;

// Translates the lines as an Автокод program into the rig's stores.
void Translate(EditorRig& rig, std::initializer_list<std::string_view> lines) {
  rig.SetText(lines);
  // ASSERT_EQ returns from this helper only, so after a failed translation the calling test is
  // marked as failed but still runs its remaining lines.
  ASSERT_EQ(autocode::TranslateAutocode(rig.autocodeText, false, rig.machine, rig.tables).error,
            autocode::Error::None);
}

// One map row as the tests compare it. Type and name go through Utf8 because they can hold
// Cyrillic, which must match the UTF-8 literals here.
struct Fields {
  std::string type, name, address, contents;
};

Fields FieldsOf(const EditorRig& rig, int cell) {
  autocode::MapRow row = autocode::MapRowOfCell(rig.machine, rig.tables, cell);
  return {platform::Utf8(row.type), platform::Utf8(row.name), row.address, row.contents};
}

// Both texts fill their fields exactly: 32 columns for the type, 13 for the name.
constexpr std::string_view kNotTakenType = " .............................. ";
constexpr std::string_view kNotTakenName = " ........... ";

TEST(MapRows, TheFiveLineProgram) {
  EditorRig rig;
  Translate(rig, {"INPUT A", "INPUT B", "ADD A,B,C", "OUTPUT C", "STOP"});
  for (int cell = 1; cell <= 5; ++cell) {
    EXPECT_EQ(FieldsOf(rig, cell).name, "      " + std::to_string(cell) + "      ") << cell;
  }
  Fields add = FieldsOf(rig, 3);
  EXPECT_EQ(add.type, Padded("        ADD    A,B,C", 32));
  EXPECT_EQ(add.name, "      3      ");
  // The address is the byte offset in hex, four bytes to a cell: cell 3 gives 2 * 4 = 08, cell 6
  // gives 5 * 4 = 20 = 14, cell 64 gives 63 * 4 = 252 = FC.
  EXPECT_EQ(add.address, "  08 ");
  // The last three bytes are the operand addresses: A in cell 6 is 14, B in cell 7 is 18, C in
  // cell 8 is 1C.
  EXPECT_EQ(add.contents, " 01 14 18 1C ");
  EXPECT_EQ(FieldsOf(rig, 5).type, Padded("        STOP", 32));

  const char* names[] = {"      A      ", "      B      ", "      C      "};
  // Variables take the cells right after the last command, in order of first use, and show dots
  // until they hold a value.
  for (int cell = 6; cell <= 8; ++cell) {
    Fields variable = FieldsOf(rig, cell);
    EXPECT_EQ(variable.type, Padded("           переменная", 32)) << cell;
    EXPECT_EQ(variable.name, names[cell - 6]) << cell;
    EXPECT_EQ(variable.contents, " .. .. .. .. ") << cell;
  }
  EXPECT_EQ(FieldsOf(rig, 6).address, "  14 ");
  for (int cell = 9; cell <= 64; ++cell) {
    Fields free = FieldsOf(rig, cell);
    EXPECT_EQ(free.type, kNotTakenType) << cell;
    EXPECT_EQ(free.name, kNotTakenName) << cell;
  }
  EXPECT_EQ(FieldsOf(rig, 64).address, "  FC ");
}

TEST(MapRows, ConstantsShowTheirTextCentred) {
  EditorRig rig;
  Translate(rig, {"ADD <+5>,<-12>,SUM", "STOP"});
  // Two commands fill cells 1 and 2, so the operands start at cell 3 in the order they are
  // written.
  Fields five = FieldsOf(rig, 3);
  EXPECT_EQ(five.type, Padded("           константа", 32));
  // The plus sign is dropped before centring: three characters with five blanks on each side make
  // 13.
  EXPECT_EQ(five.name, "     <5>     ");
  EXPECT_EQ(five.contents, " 00 00 00 05 ");
  Fields minus = FieldsOf(rig, 4);
  EXPECT_EQ(minus.name, "    <-12>    ");
  // Two's complement with the high byte first: 2^32 - 12 = FFFFFFF4.
  EXPECT_EQ(minus.contents, " FF FF FF F4 ");
  EXPECT_EQ(FieldsOf(rig, 5).name, "     SUM     ");
  EXPECT_EQ(FieldsOf(rig, 6).type, kNotTakenType);
}

TEST(MapRows, ALongListingIsCutAtThirtyTwo) {
  EditorRig rig;
  Translate(rig, {"LABEL1: MUL ALPHA1,BETA22,GAMMA3", "GO LABEL1"});
  // The label part takes 8 columns and the padded command name 7, which leaves 17 of the 32 for
  // operands, so GAMMA3 loses its last three letters.
  EXPECT_EQ(FieldsOf(rig, 1).type, " LABEL1:MUL    ALPHA1,BETA22,GAM");
  EXPECT_EQ(FieldsOf(rig, 1).name, "      1      ");
  // Six characters leave seven blanks, and the odd one goes to the right.
  EXPECT_EQ(FieldsOf(rig, 3).name, "   ALPHA1    ");
}

// A box row: the left border, four fields split by three rules, the right border.
std::string BoxRow(std::string_view left, std::string_view type, std::string_view rule,
                   std::string_view name, std::string_view address, std::string_view contents,
                   std::string_view right) {
  // With 11 blanks in front, the left border is column 12, the fields are columns 13-44, 46-58,
  // 60-64 and 66-78, and the right border is 79. The closing blank makes 80.
  std::string row = Padded("", 11);
  for (std::string_view part : {left, type, rule, name, rule, address, rule, contents, right}) {
    row += part;
  }
  return row + " ";
}

// The line character is several bytes in UTF-8, so it is appended as a string, and width counts
// columns, not bytes.
std::string Rule(int width) {
  std::string line;
  for (int i = 0; i < width; ++i) line += "─";
  return line;
}

struct MapRig : EditorRig {
  // The screen runs until it returns or the scripted keys are used up; in the second case the
  // result is End::ScriptEnded and the last screen shown can still be examined.
  End Show() {
    return Run([&] { ShowMemoryDistribution(ui, machine, tables); });
  }
  // Data rows count from 1 to 12 and lie on screen rows 11 to 22.
  std::string DataRow(int r) const { return Row(10 + r); }
  // The expected row comes from the same MapRowOfCell, so the screen tests check placement and
  // scrolling, while the MapRows tests pin down the texts themselves.
  std::string CellRow(int cell) const {
    Fields f = FieldsOf(*this, cell);
    return BoxRow("│", f.type, "│", f.name, f.address, f.contents, "│");
  }
};

TEST(MapScreen, LayoutOfTheBox) {
  MapRig rig;
  Translate(rig, {"INPUT A", "INPUT B", "ADD A,B,C", "OUTPUT C", "STOP"});
  EXPECT_EQ(rig.Show(), End::ScriptEnded);
  // 66 is the inner width: fields of 32 + 13 + 5 + 13 and three rules.
  EXPECT_EQ(rig.Row(6), Padded("           ┌" + Rule(66) + "┐"));
  EXPECT_EQ(rig.Row(7), Padded("           │              Р А С П Р Е Д Е Л Е Н И Е  П А М Я Т И"
                               "              │"));
  EXPECT_EQ(rig.Row(8), BoxRow("├", Rule(32), "┬", Rule(13), Rule(5), Rule(13), "┤"));
  EXPECT_EQ(rig.Row(9), BoxRow("│", Padded("            Тип", 32), "│", "     Имя     ", "Адрес",
                               Padded("", 13), "│"));
  EXPECT_EQ(rig.Row(10), BoxRow("├", Rule(32), "┼", Rule(13), Rule(5), Rule(13), "┤"));
  for (int r = 1; r <= 12; ++r) EXPECT_EQ(rig.DataRow(r), rig.CellRow(r)) << r;
  EXPECT_EQ(rig.Row(23), BoxRow("└", Rule(32), "┴", Rule(13), Rule(5), Rule(13), "┘"));
  EXPECT_EQ(rig.Row(25), Padded("  <ESC> - Возврат в редактор"));
}

TEST(MapScreen, Colours) {
  MapRig rig;
  Translate(rig, {"STOP"});
  rig.Show();
  uint8_t normal = rig.AttrOf(screen::MapBack, screen::MapText);
  uint8_t selected = rig.AttrOf(screen::MapSelBack, screen::MapSelText);
  EXPECT_EQ(rig.Attr(12, 6), normal);
  EXPECT_EQ(rig.Attr(30, 7), normal);
  // Column comes before row in Attr. These are the first and last columns of the four fields; the
  // rules between them keep the normal colour, as column 45 shows.
  for (int x : {13, 44, 46, 58, 60, 64, 66, 78}) EXPECT_EQ(rig.Attr(x, 11), selected) << x;
  EXPECT_EQ(rig.Attr(45, 11), normal);
  EXPECT_EQ(rig.Attr(13, 12), normal);
  EXPECT_EQ(rig.Attr(3, 25), rig.AttrOf(screen::KeysBack, screen::KeysKey));
  EXPECT_EQ(rig.Attr(8, 25), rig.AttrOf(screen::KeysBack, screen::KeysText));
}

TEST(MapScreen, KeysMoveTheHighlightAndThePage) {
  // top is the cell on the first data row, cur the highlighted cell; both count from 1.
  struct Case {
    std::vector<const char*> keys;
    int top, cur;
  };
  // The last page starts at 64 - 12 + 1 = 53. PgDn moves by 11, so one cell stays in view: 1, 12,
  // 23, 34, 45; the next step would reach 56, so the page stops at 53 and the highlight goes to
  // 64. Otherwise the highlight keeps its row: Down twice gives 3, PgDn 14, Up 13, PgUp 2.
  std::vector<Case> cases = {
      {{"Down"}, 1, 2},
      {{"Right"}, 1, 2},
      {{"P"}, 1, 2},  // the plain letter with the code of Down
      {{"5"}, 1, 2},
      {{"M"}, 1, 2},  // and the other letters with the codes of the keys
      {{"P", "H"}, 1, 1},
      {{"P", "K"}, 1, 1},
      {{"P", "8"}, 1, 1},
      {{"O"}, 53, 64},
      {{"O", "G"}, 1, 1},
      {{"Q"}, 12, 12},
      {{"Q", "I"}, 1, 1},
      {{"Down", "Up"}, 1, 1},
      {{"Up"}, 1, 1},  // nothing above cell 1
      {{"End"}, 53, 64},
      {{"End", "Down"}, 53, 64},
      {{"End", "Home"}, 1, 1},
      {{"PgDn"}, 12, 12},
      {{"PgDn", "PgDn", "PgDn", "PgDn"}, 45, 45},
      {{"PgDn", "PgDn", "PgDn", "PgDn", "PgDn"}, 53, 64},  // from cells 45-56
      {{"PgDn", "PgUp"}, 1, 1},
      {{"Down", "Down", "PgDn", "Up", "PgUp"}, 1, 2},
      {{"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down",
        "Down"},
       2,
       13},  // past row 12 the page scrolls by one
      {{"End", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up"}, 52, 52},
  };
  for (const Case& c : cases) {
    MapRig rig;
    Translate(rig, {"INPUT A", "STOP"});
    for (const char* key : c.keys) {
      std::string_view name = key;
      // A single character is typed as a plain character; longer strings are key names, so "P" and
      // "Down" reach the screen as different events.
      name.size() == 1 ? rig.device.Type(name) : rig.device.Press(name);
    }
    rig.Show();
    std::string trace = std::string(c.keys.front()) + " x" + std::to_string(c.keys.size());
    // The first and last rows together fix the whole page at 12 consecutive cells.
    EXPECT_EQ(rig.DataRow(1), rig.CellRow(c.top)) << trace;
    EXPECT_EQ(rig.DataRow(12), rig.CellRow(c.top + 11)) << trace;
    int r = c.cur - c.top + 1;
    // Checking every row also catches a highlight left behind on the row it moved from.
    for (int row = 1; row <= 12; ++row) {
      uint8_t expected = row == r ? rig.AttrOf(screen::MapSelBack, screen::MapSelText)
                                  : rig.AttrOf(screen::MapBack, screen::MapText);
      EXPECT_EQ(rig.Attr(13, 10 + row), expected) << trace << " row " << row;
    }
  }
}

TEST(MapScreen, EscReturnsWithTheWholeScreenAsWindow) {
  MapRig rig;
  Translate(rig, {"STOP"});
  rig.device.Press("Esc");
  EXPECT_EQ(rig.Show(), End::Returned);
  // The map must give the full window back, or the editor would go on drawing inside the box.
  EXPECT_EQ(rig.con.CurrentWindow().x1, 1);
  EXPECT_EQ(rig.con.CurrentWindow().y2, 25);
}

}  // namespace
}  // namespace srcedit
