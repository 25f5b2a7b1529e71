// SPDX-License-Identifier: MIT
// The program of the current language as a link carries it.
#include <algorithm>

#include "shell/program_files_parts.h"
#include "web/program_link.h"

namespace web {
namespace {

// Collects what a link carries from the program stores: the chosen language, the last part of the
// file name and the store's lines. ProgramToLink gives nothing when HasText finds only spaces, and
// replaces a name that IsPlainFileName would refuse when the link is read.
std::string LastPart(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool HasText(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find_first_not_of(' ') != std::string::npos;
  });
}

}  // namespace

std::optional<LinkedProgram> ProgramToLink(const shell::ProgramStores& stores) {
  LinkedProgram program{stores.mainChoice, LastPart(stores.fileName), shell::StoreLines(stores)};
  if (!HasText(program.lines)) return std::nullopt;
  // Also catches an empty name, as of a path ending in a slash; substr(1) drops the mask's first
  // character and keeps the extension.
  if (!IsPlainFileName(program.name))
    program.name = "program" + shell::FileMask(program.kind).substr(1);
  return program;
}

}  // namespace web
