// SPDX-License-Identifier: MIT
#include "screen/line_input.h"

#include <algorithm>

#include "core/char_classes.h"
#include "platform/glyphs.h"

namespace screen {
namespace {

namespace key = platform::key;
namespace scan = platform::scan;
namespace glyph = platform::glyph;

bool Accepted(uint8_t c) {
  return core::IsLatinLetter(c) || core::IsDigit(c) || core::IsSeparator(c);
}

// The text and the cursor in it. A text longer than the field (only a
// default can be) is shown in part, scrolled so that the cursor stays in the
// field, and nothing is ever drawn outside the field.
struct Field {
  Ui& ui;
  std::string text;
  int x1, width, y;
  int cursor = 0;  // the index in the text of the character under the cursor
  int first = 0;   // the index of the character in the field's first column

  int Length() const { return static_cast<int>(text.size()); }
  // Behind the last character while there is room for one more, else on it:
  // the cursor never leaves the field.
  int LastCursor() const { return Length() < width ? Length() : Length() - 1; }

  void Show() {
    first = std::clamp(first, cursor - width + 1, cursor);
    first = std::min(first, std::max(0, Length() - width));
    std::string shown = text.substr(first, width);
    shown.resize(width, static_cast<char>(glyph::LightShade));
    ui.con.WriteAt(x1, y, shown);
    ui.con.GotoXY(x1 + cursor - first, y);
  }

  void Clear() {
    text.clear();
    cursor = 0;
  }

  void Insert(uint8_t c) {
    if (Length() >= width) return;
    text.insert(text.begin() + cursor, static_cast<char>(c));
    cursor = std::min(cursor + 1, LastCursor());
  }

  void DeleteAtCursor() {
    if (cursor >= Length()) return;
    text.erase(cursor, 1);
    cursor = std::min(cursor, LastCursor());
  }

  // Right, Left, Home, End and Del. Other extended keys (Up, F1, ...) are
  // ignored: typing "H" for Up would put a letter into a file name the user
  // never typed.
  void HandleExtended(uint8_t code) {
    switch (code) {
      case scan::Right:
        if (cursor < LastCursor()) ++cursor;
        break;
      case scan::Left:
        if (cursor > 0) --cursor;
        break;
      case scan::Home:
        cursor = 0;
        break;
      case scan::End:
        cursor = std::max(0, LastCursor());
        break;
      case scan::Del:
        DeleteAtCursor();
        break;
      default:
        break;
    }
  }
};

}  // namespace

bool LineInput(Ui& ui, std::string& text, int x1, int x2, int y) {
  // The default is kept whole: a file name offered here may be a path longer
  // than 255 characters, and a cut one would name another file.
  Field field{ui, text, x1, std::max(1, x2 - x1 + 1), y};
  field.Show();
  for (int keyCount = 0;; ++keyCount) {
    uint8_t code = ui.keys.ReadKey();
    if (code == 0) {
      field.HandleExtended(ui.keys.ReadKey());
    } else if (code == key::Enter) {
      text = field.text;
      return true;
    } else if (code == key::Esc) {
      return false;
    } else if (code == key::Backspace) {
      if (field.cursor > 0) {
        --field.cursor;
        field.DeleteAtCursor();
      }
    } else if (Accepted(code)) {
      if (keyCount == 0) field.Clear();
      field.Insert(code);
    }
    field.Show();
  }
}

}  // namespace screen
