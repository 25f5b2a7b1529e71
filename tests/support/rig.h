// SPDX-License-Identifier: MIT
// A fresh console, keyboard and colour scheme on the headless backend, for
// screen tests: script keys, run a screen, read rows and attributes back.
#pragma once

#include <string>
#include <string_view>

#include "headless_device.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keyboard.h"
#include "screen/colors.h"
#include "screen/ui.h"

namespace testing_rig {

enum class End { Returned, ScriptEnded, ProgramEnded };

// A scheme in which every role has a colour of its own (its number, 0..33):
// no two text roles give the same attribute, and a background mixed up with
// another shows unless the two numbers differ by a multiple of 8. The default
// scheme lets several roles share a colour, which would hide a role mixed up.
inline screen::ColorScheme DistinctColors() {
  screen::ColorScheme scheme;
  for (int role = 0; role < screen::kColorRoles; ++role) scheme.values[role] = role;
  return scheme;
}

struct Rig {
  testing_rig::HeadlessDevice device;
  platform::Console con{device};
  platform::Keyboard keys{device, con};
  screen::ColorScheme colors = DistinctColors();
  screen::Ui ui{con, keys, colors};
  int exitCode = -1;

  // Runs a screen until it returns, the script runs out or the program ends.
  template <class Screen>
  End Run(Screen&& screen) {
    try {
      screen();
      return End::Returned;
    } catch (const testing_rig::ScriptEnded&) {
      return End::ScriptEnded;
    } catch (const testing_rig::ProgramEnded& ended) {
      exitCode = ended.code;
      return End::ProgramEnded;
    }
  }

  std::string Row(int row) const { return testing_rig::RowText(con.Screen(), row); }
  std::string Text(int x, int y, int length) const {
    return testing_rig::TextAt(con.Screen(), x, y, length);
  }
  uint8_t Attr(int x, int y) const { return con.Screen().AttrAt(x, y); }
  int Fore(int x, int y) const { return platform::Foreground(Attr(x, y)); }
  int Back(int x, int y) const { return platform::Background(Attr(x, y)); }
  // The background a role shows (its low three bits).
  int BackOf(screen::ColorRole role) const { return colors[role] & 7; }
  // The attribute a role pair gives.
  uint8_t AttrOf(screen::ColorRole back, screen::ColorRole text) const {
    return screen::MakeAttr(colors[back], colors[text]);
  }
};

// A UTF-8 literal padded with blanks to a width, for comparing whole rows.
inline std::string Padded(std::string_view utf8, size_t width = 80) {
  std::string cp = platform::Cp866(utf8);
  cp.resize(width, ' ');
  return platform::Utf8(cp);
}

}  // namespace testing_rig
