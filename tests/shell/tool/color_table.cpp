// SPDX-License-Identifier: MIT
// Prints the program's table of colour roles, one a line: its place, its name
// and its built-in colour ("3 TitleBack 12"). Given a colour file, prints the
// scheme the program's reader makes of it in the same form instead. For the
// checks of the installed manual pages and the sample colour file.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/host_files.h"
#include "screen/colors.h"
#include "shell/colors_file.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: color_table [COLOUR-FILE]\n");
    return 64;
  }
  screen::ColorScheme scheme = screen::DefaultColors();
  if (argc == 2) {
    platform::SystemFiles files;
    scheme = shell::LoadColorsFrom(files, std::vector<std::string>{argv[1]});
  }
  for (int role = 0; role < screen::kColorRoles; ++role) {
    const std::string name(screen::kColorRoleNames[role]);
    std::printf("%d %s %d\n", role + 1, name.c_str(), scheme.values[role]);
  }
  return 0;
}
