// SPDX-License-Identifier: MIT
#include "browser/paths.h"

namespace browser {

// Handles paths purely as text, without asking the file system whether they exist.
std::string ParentPath(std::string_view path) {
  size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::string JoinPath(std::string_view path, std::string_view name) {
  std::string joined(path);
  if (joined.empty() || joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

bool IsWithin(std::string_view path, std::string_view root) {
  if (root == "/") return path.starts_with('/');
  // The character after the root must be a slash, so "/media/stick2" is not taken as lying within
  // "/media/stick".
  return path.starts_with(root) && (path.size() == root.size() || path[root.size()] == '/');
}

}  // namespace browser
