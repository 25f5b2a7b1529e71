// SPDX-License-Identifier: MIT
#include "srcedit/memory_map.h"

#include "autocode/map_rows.h"
#include "platform/cp866.h"
#include "platform/glyphs.h"
#include "screen/frames.h"
#include "screen/skeleton.h"

namespace srcedit {
namespace {

namespace scan = platform::scan;
namespace glyph = platform::glyph;
using platform::literals::operator""_cp;
using screen::Ui;

// Shows the memory cells as a scrolling table in a box and runs its own key loop until ESC. Moved
// works out the next cursor from a key code without drawing; the loop then compares it with the
// old one and redraws the whole page if top changed, or two rows if only the highlight moved. Rows
// and columns count from the corner of the window that DrawBox sets, so DrawBox must run before
// any row is drawn.
constexpr int kBoxLeft = 12, kBoxTop = 6, kBoxRight = 79, kBoxBottom = 23;
constexpr int kBoxWidth = kBoxRight - kBoxLeft + 1;
constexpr int kFirstDataRow = 6;  // box rows 6..17
constexpr int kPageRows = 12;
constexpr int kLastTop = core::kCells - kPageRows + 1;  // 53
// One less than the page, so a row stays in sight: paging down from cells 1..12 shows 12..23.
constexpr int kPageStep = 11;
// The fields that DrawRow writes at 35, 49 and 55 each start one column to the right of a rule.
constexpr int kRuleColumns[] = {34, 48, 54};

// Moved keeps top in 1..53 and cur in top..top + 11, so Row() stays in 1..12.
struct MapCursor {
  int top = 1;  // cell on the first data row
  int cur = 1;  // the highlighted cell
  int Row() const { return cur - top + 1; }
};

void DrawRule(Ui& ui, int y) {
  ui.con.PokeChar(1, y, glyph::TeeRight);
  for (int x = 2; x < kBoxWidth; ++x) ui.con.PokeChar(x, y, glyph::Horizontal);
  ui.con.PokeChar(kBoxWidth, y, glyph::TeeLeft);
}

void DrawColumnRules(Ui& ui) {
  for (int x : kRuleColumns) {
    ui.con.PokeChar(x, 3, glyph::TeeDown);
    ui.con.PokeChar(x, 4, glyph::Vertical);
    ui.con.PokeChar(x, 5, glyph::Cross);
    for (int y = kFirstDataRow; y < kFirstDataRow + kPageRows; ++y)
      ui.con.PokeChar(x, y, glyph::Vertical);
    // Box row 18 (23 - 6 + 1), the bottom line of the frame.
    ui.con.PokeChar(x, kBoxBottom - kBoxTop + 1, glyph::TeeUp);
  }
}

void DrawBox(Ui& ui) {
  screen::DrawLegend(ui, {{3, "<ESC>", 8, " - Возврат в редактор"}});
  ui.con.SetWindow(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
  ui.Colors(screen::MapBack, screen::MapText);
  ui.con.ClrScr();
  screen::PlainFrame(ui.con);
  ui.con.WriteAt(16, 2, "Р А С П Р Е Д Е Л Е Н И Е  П А М Я Т И"_cp);
  DrawRule(ui, 3);
  DrawRule(ui, 5);
  // Must follow the two DrawRule calls, because it replaces their characters at the crossings with
  // joints.
  DrawColumnRules(ui);
  ui.con.WriteAt(14, 4, "Тип"_cp);
  ui.con.WriteAt(40, 4, "Имя"_cp);
  ui.con.WriteAt(49, 4, "Адрес"_cp);
}

void DrawRow(Ui& ui, const core::MachineState& machine, const autocode::Tables& tables, int cell,
             int row, bool highlighted) {
  autocode::MapRow fields = autocode::MapRowOfCell(machine, tables, cell);
  if (highlighted) {
    ui.Colors(screen::MapSelBack, screen::MapSelText);
  } else {
    ui.Colors(screen::MapBack, screen::MapText);
  }
  int y = kFirstDataRow + row - 1;
  ui.con.WriteAt(2, y, fields.type);
  ui.con.WriteAt(35, y, fields.name);
  ui.con.WriteAt(49, y, fields.address);
  ui.con.WriteAt(55, y, fields.contents);
  // Leaves the console cursor on the row just drawn, so callers draw the highlighted row last.
  ui.con.GotoXY(2, y);
}

void DrawPage(Ui& ui, const core::MachineState& machine, const autocode::Tables& tables,
              const MapCursor& at) {
  for (int row = 1; row <= kPageRows; ++row) {
    if (row != at.Row()) DrawRow(ui, machine, tables, at.top + row - 1, row, false);
  }
  DrawRow(ui, machine, tables, at.cur, at.Row(), true);
}

// Where a key moves the cursor; ESC and keys without a move leave it.
MapCursor Moved(MapCursor at, uint8_t code) {
  switch (code) {
    // The key test looks at the code alone: "P", "M", "H", "K", "G", "O", "Q"
    // and "I" act as the keys whose codes they share.
    case scan::Down:
    case scan::Right:
    case '5':
      // The cell needs no test here: top is at most 53, so any row before the twelfth holds a cell
      // before 64.
      if (at.Row() < kPageRows) {
        ++at.cur;
      } else if (at.cur < core::kCells) {
        ++at.top;
        ++at.cur;
      }
      break;
    case scan::Up:
    case scan::Left:
    case '8':
      if (at.Row() > 1) {
        --at.cur;
      } else if (at.cur > 1) {
        --at.top;
        --at.cur;
      }
      break;
    case scan::Home:
      at = MapCursor{1, 1};
      break;
    case scan::End:
      at = MapCursor{kLastTop, core::kCells};
      break;
    case scan::PgDn:
      at.top += kPageStep;
      at.cur += kPageStep;
      // From top 42 the page moves to 53; from 43 it would reach 54, so the cursor jumps to the
      // last cell whatever row it was on.
      if (at.top > kLastTop) at = MapCursor{kLastTop, core::kCells};
      break;
    case scan::PgUp:
      at.top -= kPageStep;
      at.cur -= kPageStep;
      // From top 12 the page moves to 1; from 11 it would reach 0, so the cursor jumps to the
      // first cell.
      if (at.top < 1) at = MapCursor{1, 1};
      break;
    default:
      break;
  }
  return at;
}

}  // namespace

void ShowMemoryDistribution(Ui& ui, const core::MachineState& machine,
                            const autocode::Tables& tables) {
  screen::KeepAttr keep(ui.con);
  DrawBox(ui);
  MapCursor at;
  DrawPage(ui, machine, tables, at);
  for (;;) {
    uint8_t code = ui.keys.ReadKey();
    // A 0 is only the prefix of a special key; its scan code comes with the next read.
    if (code == 0) code = ui.keys.ReadKey();  // the key test looks at the code alone
    if (code == platform::key::Esc) break;
    MapCursor next = Moved(at, code);
    if (next.top != at.top) {
      DrawPage(ui, machine, tables, next);
    } else if (next.cur != at.cur) {
      // The old row loses its highlight first, so the console cursor ends on the new one.
      DrawRow(ui, machine, tables, at.cur, at.Row(), false);
      DrawRow(ui, machine, tables, next.cur, next.Row(), true);
    }
    at = next;
  }
  ui.FullScreen();
}

}  // namespace srcedit
