// SPDX-License-Identifier: MIT
// Runs the whole program on the headless backend with the keys of the command
// line and prints the screen it leaves as JSON (rows of text, attributes,
// cursor), for comparing the page's picture with it. An argument "=text"
// types the text; any other is a key name ("Down", "Enter", "F1").
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/key_names.h"
#include "rig.h"
#include "shell/menus.h"
#include "temp_tree.h"

namespace {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void PrintScreen(const platform::TextScreen& screen) {
  std::printf("{\"rows\": [");
  for (int y = 1; y <= platform::kScreenHeight; ++y) {
    std::printf("%s%s", y > 1 ? ", " : "", JsonString(testing_rig::RowText(screen, y)).c_str());
  }
  std::printf("],\n \"attrs\": [");
  for (int y = 1; y <= platform::kScreenHeight; ++y) {
    std::printf("%s[", y > 1 ? ",\n  " : "");
    for (int x = 1; x <= platform::kScreenWidth; ++x) {
      std::printf("%s%d", x > 1 ? "," : "", screen.AttrAt(x, y));
    }
    std::printf("]");
  }
  std::printf("],\n \"cursor\": {\"x\": %d, \"y\": %d}}\n", screen.cursorX, screen.cursorY);
}

}  // namespace

int main(int argc, char** argv) {
  auto rig = std::make_unique<testing_rig::Rig>();
  rig->colors = screen::DefaultColors();  // the page's, without a colour file
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (!arg.empty() && arg.front() == '=') {
      rig->device.Type(arg.substr(1));
    } else if (auto key = platform::KeyOfName(arg)) {
      rig->device.Key(*key);
    } else {
      std::fprintf(stderr, "unknown key: %s\n", argv[i]);
      return 2;
    }
  }
  auto stores = std::make_unique<shell::ProgramStores>();
  testing_rig::TempTree tree;
  testing_rig::TreeFiles files{{tree.Root()}, tree.Root()};
  rig->Run([&] {
    shell::StartUp(rig->ui, *stores);
    shell::RunMenus(rig->ui, *stores, files);
  });
  PrintScreen(rig->con.Screen());
  return 0;
}
