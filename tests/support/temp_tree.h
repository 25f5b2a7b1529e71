// SPDX-License-Identifier: MIT
// A fresh directory tree for the tests of the browser and the program files:
// files and directories made by relative paths, with chosen times, removed
// when the test ends; and the host file system with drive roots of the test's
// choosing.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_files.h"

namespace testing_rig {

class TempTree {
 public:
  TempTree() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rudoro-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
  }
  ~TempTree() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::string& Root() const { return root_; }
  std::string Path(std::string_view relative) const {
    return relative.empty() ? root_ : root_ + "/" + std::string(relative);
  }

  void File(std::string_view relative, std::string_view content) const {
    std::filesystem::create_directories(std::filesystem::path(Path(relative)).parent_path());
    std::ofstream(Path(relative), std::ios::binary) << content;
  }
  void Dir(std::string_view relative) const { std::filesystem::create_directories(Path(relative)); }

  std::string Read(std::string_view relative) const {
    std::ifstream in(Path(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(std::string_view relative) const {
    return std::filesystem::exists(std::filesystem::symlink_status(Path(relative)));
  }
  // Names in a directory, hidden ones included.
  std::vector<std::string> Names(std::string_view relative = "") const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Path(relative)))
      names.push_back(entry.path().filename().string());
    return names;
  }

  // Sets the last change to a local date and time.
  void Touch(std::string_view relative, int year, int month, int day, int hour, int minute) const {
    struct tm parts {};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_isdst = -1;
    struct timespec times[2] = {{mktime(&parts), 0}, {mktime(&parts), 0}};
    utimensat(AT_FDCWD, Path(relative).c_str(), times, 0);
  }

 private:
  std::string root_;
};

// The host file system with the drive roots a test names.
class TreeFiles : public platform::SystemFiles {
 public:
  explicit TreeFiles(std::vector<std::string> roots, std::string current)
      : roots_(std::move(roots)) {
    SetCurrentDirectory(current);
  }
  std::vector<std::string> DriveRoots() override { return roots_; }

 private:
  std::vector<std::string> roots_;
};

}  // namespace testing_rig
