// SPDX-License-Identifier: MIT
// The page's files: drive A: is the page's own browser storage (mounted at
// /A), written through to it after every save; drive B: (/B) holds the
// example programs, read-only.
#pragma once

#include <string>
#include <vector>

#include "platform/host_files.h"

namespace web {

inline constexpr const char* kDriveA = "/A";
inline constexpr const char* kDriveB = "/B";

class WebFiles : public platform::SystemFiles {
 public:
  std::vector<std::string> DriveRoots() override { return {kDriveA, kDriveB}; }
  // Saves as on disk; the save counts only once the storage has it.
  bool WriteLines(const std::string& path, const std::vector<std::string>& lines) override;
};

// Makes drive B: exist and takes the right to write from everything on it.
void ProtectExamples();

// The bytes of a whole file (with C's stdio: the page's program carries no
// C++ streams). False when it cannot be opened.
bool ReadFileBytes(const std::string& path, std::string& bytes);

}  // namespace web
