// SPDX-License-Identifier: MIT
#include "web/web_files.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "web/bridge.h"

namespace web {

namespace fs = std::filesystem;

// Puts the page's storage behind the ordinary file calls for drive A:. Each read goes through
// ReadAfresh first, which renews the program's view of the drive, and only then to SystemFiles; a
// save goes the other way, into the file system and then into the storage. Successful loads and
// saves of lines are reported to UnsavedWork, which decides from them what is still unsaved.
bool OnDriveA(const std::string& absolutePath) {
  const std::string_view root = kDriveA;
  // The character after the root must be a slash, so "/A" and "/A/X" match but "/AB" does not.
  return absolutePath.starts_with(root) &&
         (absolutePath.size() == root.size() || absolutePath[root.size()] == '/');
}

std::string WebFiles::AbsolutePath(const std::string& path) const {
  fs::path absolute = fs::path(CurrentDirectory()) / path;  // an absolute path replaces it
  return absolute.lexically_normal().string();
}

bool WebFiles::ReadAfresh(const std::string& path) {
  // Paths off drive A: skip the refresh and so succeed at once.
  return !OnDriveA(AbsolutePath(path)) || rudoro_web_refresh_drive() == 1;
}

platform::ReadFailure WebFiles::TryListDirectory(const std::string& path, size_t maxEntries,
                                                 std::vector<platform::HostEntry>& entries) {
  entries.clear();
  if (!ReadAfresh(path)) return platform::ReadFailure::Other;
  return SystemFiles::TryListDirectory(path, maxEntries, entries);
}

bool WebFiles::IsRegularFile(const std::string& path) {
  return ReadAfresh(path) && SystemFiles::IsRegularFile(path);
}

platform::ReadFailure WebFiles::TryReadLines(const std::string& path, platform::LineLimits limits,
                                             std::vector<std::string>& lines) {
  lines.clear();
  if (!ReadAfresh(path)) return platform::ReadFailure::Other;
  platform::ReadFailure failure = SystemFiles::TryReadLines(path, limits, lines);
  // Only a load of lines counts as opening a program; TryReadBytes leaves the unsaved state alone.
  if (failure == platform::ReadFailure::None) work_.Loaded();
  return failure;
}

platform::ReadFailure WebFiles::TryReadBytes(const std::string& path, size_t maxBytes,
                                             std::string& bytes) {
  bytes.clear();
  if (!ReadAfresh(path)) return platform::ReadFailure::Other;
  return SystemFiles::TryReadBytes(path, maxBytes, bytes);
}

bool WebFiles::WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  // Normalized before the drive is checked, so "/A/../B/X" counts as "/B/X" and is refused.
  const std::string absolute = AbsolutePath(path);
  if (!OnDriveA(absolute) || !SystemFiles::WriteLines(absolute, lines)) return false;
  // The storage call names the file just written, so it must come second. If it fails, Saved is
  // not called and the work still counts as unsaved.
  if (rudoro_web_store_file(absolute.c_str()) != 1) return false;
  work_.Saved();
  return true;
}

void ProtectExamples() {
  std::error_code error;
  fs::create_directories(kDriveB, error);
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto searchable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  for (const auto& entry : fs::recursive_directory_iterator(kDriveB, error)) {
    // Directories keep the execute bits, without which their entries could not be reached.
    auto mode = entry.is_directory(error) ? readOnly | searchable : readOnly;
    fs::permissions(entry.path(), mode, error);
  }
  // The iterator visits what lies below the root, not the root itself.
  fs::permissions(kDriveB, readOnly | searchable, error);
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char buffer[4096];
  // The bytes are appended, so the caller passes an empty string to get the file alone.
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  std::fclose(file);
  return true;
}

}  // namespace web
