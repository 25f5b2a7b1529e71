// SPDX-License-Identifier: MIT
#include "web/web_files.h"

#include <cstdio>
#include <filesystem>

#include "web/bridge.h"

namespace web {

bool WebFiles::WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  if (!SystemFiles::WriteLines(path, lines)) return false;
  return rudoro_web_sync_files() == 1;
}

void ProtectExamples() {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(kDriveB, error);
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto searchable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  for (const auto& entry : fs::recursive_directory_iterator(kDriveB, error)) {
    auto mode = entry.is_directory(error) ? readOnly | searchable : readOnly;
    fs::permissions(entry.path(), mode, error);
  }
  fs::permissions(kDriveB, readOnly | searchable, error);
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char buffer[4096];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  std::fclose(file);
  return true;
}

}  // namespace web
