// SPDX-License-Identifier: MIT
// A headless rig for the help pages: keys pressed one at a time while a page
// waits, and the whole screen read back for comparing pages.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "help/help.h"
#include "rig.h"

namespace help_rig {

using testing_rig::End;

// Opens a help topic on the rig's ui.
using Opener = void (*)(screen::Ui&);

// Every place that opens help, with the choice it hands over.
inline constexpr Opener kJmk = [](screen::Ui& ui) {
  help::HelpForLanguage(ui, core::ProgramKind::Yamk);
};
inline constexpr Opener kAutocode = [](screen::Ui& ui) {
  help::HelpForLanguage(ui, core::ProgramKind::Autocode);
};
inline constexpr Opener kPascal = [](screen::Ui& ui) {
  help::HelpForLanguage(ui, core::ProgramKind::Pascal);
};
inline constexpr Opener kEditOption = [](screen::Ui& ui) { help::HelpForOption(ui, 1); };
inline constexpr Opener kLoadOption = [](screen::Ui& ui) { help::HelpForOption(ui, 2); };
inline constexpr Opener kSaveOption = [](screen::Ui& ui) { help::HelpForOption(ui, 3); };
inline constexpr Opener kMachineEditor = [](screen::Ui& ui) { help::HelpMachineEditor(ui); };
inline constexpr Opener kAutocodeEditor = [](screen::Ui& ui) {
  help::HelpSourceEditor(ui, core::ProgramKind::Autocode);
};
inline constexpr Opener kPascalEditor = [](screen::Ui& ui) {
  help::HelpSourceEditor(ui, core::ProgramKind::Pascal);
};
inline constexpr Opener kExecution = [](screen::Ui& ui) { help::HelpExecution(ui); };

struct HelpRig : testing_rig::Rig {
  // Keys the user presses while the page waits. Names as KeyOfName knows
  // them; a name of one character is that character typed.
  HelpRig& Keys(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) name.size() == 1 ? device.Type(name) : device.Press(name);
    return *this;
  }
  HelpRig& PageDowns(int count) {
    for (int i = 0; i < count; ++i) Keys({"PgDn"});
    return *this;
  }
  End Open(Opener open) {
    return Run([&] { open(ui); });
  }

  // All 25 rows, for telling whole pages apart.
  std::string Screen() const {
    std::string rows;
    for (int row = 1; row <= platform::kScreenHeight; ++row) rows += Row(row) + '\n';
    return rows;
  }
  // The current window as x1, y1, x2, y2.
  std::array<int, 4> Window() const {
    const platform::Window& w = con.CurrentWindow();
    return {w.x1, w.y1, w.x2, w.y2};
  }
  // Row r of the text area (screen row r + 1, columns 3..77).
  std::string TextRow(int r) const { return Text(3, r + 1, 75); }
};

// The screen that page (from 1) of a topic shows.
inline std::string PageScreen(Opener open, int page) {
  HelpRig rig;
  rig.PageDowns(page - 1).Open(open);
  return rig.Screen();
}

}  // namespace help_rig
