// SPDX-License-Identifier: MIT
// The colour roles as the installed documents give them: the sample colour
// file and the table of roles in the manual pages, against the program's own
// table of names and built-in colours.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host_files.h"
#include "screen/colors.h"
#include "shell/colors_file.h"

namespace shell {
namespace {

std::string SourceFile(const std::string& path) {
  std::ifstream file(std::string(RUDORO_SOURCE_DIR) + "/" + path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// "place name colour" of each role, as color_table prints them.
std::vector<std::string> ProgramTable() {
  std::vector<std::string> rows;
  const screen::ColorScheme defaults = screen::DefaultColors();
  for (int role = 0; role < screen::kColorRoles; ++role) {
    rows.push_back(std::to_string(role + 1) + " " + std::string(screen::kColorRoleNames[role]) +
                   " " + std::to_string(defaults.values[role]));
  }
  return rows;
}

TEST(ColorsDocumented, TheSampleFileHoldsTheBuiltInColoursRoleByRole) {
  platform::SystemFiles files;
  const std::string sample = std::string(RUDORO_SOURCE_DIR) + "/packaging/config.clr";
  EXPECT_EQ(LoadColorsFrom(files, {sample}).values, screen::DefaultColors().values);

  // Each numbered line names the role it sets, in the program's order.
  std::vector<std::string> rows;
  std::istringstream lines(SourceFile("packaging/config.clr"));
  const std::regex numbered(R"(^(\d+) +(\w+) +role +(\d+):)");
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_search(line, match, numbered))
      rows.push_back(match.str(3) + " " + match.str(2) + " " + match.str(1));
  }
  EXPECT_EQ(rows, ProgramTable());
}

TEST(ColorsDocumented, TheManualPagesListTheRolesInOrderWithTheirColours) {
  for (const char* page : {"man/rudoro.1.in", "man/ru/rudoro.1.in"}) {
    std::vector<std::string> rows;
    std::istringstream lines(SourceFile(page));
    const std::regex role(R"(^ *(\d+) +([A-Z]\w+) +(\d+)  )");
    for (std::string line; std::getline(lines, line);) {
      std::smatch match;
      if (std::regex_search(line, match, role))
        rows.push_back(match.str(1) + " " + match.str(2) + " " + match.str(3));
    }
    EXPECT_EQ(rows, ProgramTable()) << page;
  }
}

}  // namespace
}  // namespace shell
