// SPDX-License-Identifier: MIT
// The colour roles as the installed documents give them: the sample colour
// file and the table of roles in the manual pages, against the program's own
// table of names and built-in colours.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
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

bool IsNumber(std::string_view word) {
  return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

// A role's name: Latin letters, the first a capital.
bool IsRoleName(std::string_view word) {
  return !word.empty() && word[0] >= 'A' && word[0] <= 'Z' &&
         word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
             std::string_view::npos;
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
  // "12  TitleBack       role  3: title bar (row 1), background"
  std::vector<std::string> rows;
  std::istringstream lines(SourceFile("packaging/config.clr"));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string colour, name, role, place;
    if (!IsNumber(line.substr(0, 1)) || !(words >> colour >> name >> role >> place)) continue;
    EXPECT_EQ(role, "role") << line;
    rows.push_back(place.substr(0, place.size() - 1) + " " + name + " " + colour);
  }
  EXPECT_EQ(rows, ProgramTable());
}

TEST(ColorsDocumented, TheManualPagesListTheRolesInOrderWithTheirColours) {
  for (const char* page : {"man/rudoro.1.in", "man/ru/rudoro.1.in"}) {
    // " 3  TitleBack       12  title bar (row 1), background"
    std::vector<std::string> rows;
    std::istringstream lines(SourceFile(page));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string place, name, colour;
      if (!(words >> place >> name >> colour)) continue;
      if (IsNumber(place) && IsRoleName(name) && IsNumber(colour))
        rows.push_back(place + " " + name + " " + colour);
    }
    EXPECT_EQ(rows, ProgramTable()) << page;
  }
}

}  // namespace
}  // namespace shell
