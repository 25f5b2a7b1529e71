#include "screen/line_input.h"

#include "core/char_classes.h"

namespace screen {
namespace {

namespace key = platform::key;
namespace scan = platform::scan;

constexpr uint8_t kShade = 0xB0;

bool Accepted(uint8_t c) {
  return IsLatinLetter(c) || IsDigit(c) || IsSeparator(c);
}

struct Field {
  Ui& ui;
  std::string text;
  int x1, width, y;
  int p = 1;  // cursor position in the field, 1..width

  int Length() const { return static_cast<int>(text.size()); }
  void PlaceCursor() { ui.con.GotoXY(x1 + p - 1, y); }

  // Rewrites the characters from the cursor on, then one shade for the one
  // that went, and puts the cursor back.
  void RewriteTail(bool shadeAfter) {
    PlaceCursor();
    ui.con.Write(std::string_view(text).substr(p - 1));
    if (shadeAfter) ui.con.WriteChar(kShade);
    PlaceCursor();
  }

  void Clear() {
    ui.con.GotoXY(x1, y);
    ui.con.Write(std::string(width, static_cast<char>(kShade)));
    text.clear();
    p = 1;
    PlaceCursor();
  }

  void Insert(uint8_t c) {
    if (Length() >= width) return;
    text.insert(text.begin() + (p - 1), static_cast<char>(c));
    RewriteTail(false);
    ++p;
    PlaceCursor();
  }

  void HandleExtended(uint8_t code, bool& handled) {
    handled = true;
    switch (code) {
      case scan::Right:
        if (p < Length() + 1 && p < width) ++p;
        break;
      case scan::Left:
        if (p > 1) --p;
        break;
      case scan::Home:
        p = 1;
        break;
      case scan::End:
        p = Length() < width ? Length() + 1 : Length();
        break;
      case scan::Del:
        if (p <= Length()) {
          text.erase(p - 1, 1);
          RewriteTail(true);
        }
        break;
      default:
        handled = false;
        return;
    }
    PlaceCursor();
  }
};

}  // namespace

bool LineInput(Ui& ui, std::string& text, int x1, int x2, int y) {
  // The default is kept whole: a file name offered here may be a path longer
  // than 255 characters, and a cut one would name another file.
  Field field{ui, text, x1, x2 - x1 + 1, y};
  ui.con.GotoXY(x1, y);
  ui.con.Write(std::string(field.width, static_cast<char>(kShade)));
  ui.con.WriteAt(x1, y, field.text);
  field.PlaceCursor();
  for (int keyCount = 0;; ++keyCount) {
    uint8_t code = ui.keys.ReadKey();
    if (code == 0) {
      // Other extended keys (Up, F1, ...) are ignored: typing "H" for Up would
      // put a letter into a file name the user never typed.
      bool handled = false;
      field.HandleExtended(ui.keys.ReadKey(), handled);
      continue;
    }
    if (code == key::Enter) {
      text = field.text;
      return false;
    }
    if (code == key::Esc) return true;
    if (code == key::Backspace) {
      if (field.p > 1) {
        --field.p;
        field.text.erase(field.p - 1, 1);
        field.RewriteTail(true);
      }
    } else if (Accepted(code)) {
      if (keyCount == 0) field.Clear();
      field.Insert(code);
    }
  }
}

}  // namespace screen
