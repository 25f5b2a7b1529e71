// SPDX-License-Identifier: MIT
// The page's files: drive A: (/A) is the page's own browser storage, kept
// there file by file; /A in emscripten's file system is the program's view of
// it, read afresh from the storage before every listing, look-up and load,
// and every save is stored before it counts. Drive B: (/B) holds the example
// programs, read-only. Nothing is saved anywhere else.
#pragma once

#include <string>
#include <vector>

#include "platform/host_files.h"
#include "web/unsaved_work.h"

namespace web {

inline constexpr const char* kDriveA = "/A";
inline constexpr const char* kDriveB = "/B";

class WebFiles : public platform::SystemFiles {
 public:
  explicit WebFiles(UnsavedWork& work) : work_(work) {}

  std::vector<std::string> DriveRoots() override { return {kDriveA, kDriveB}; }
  // On drive A:, as the storage holds it now; a failure while it cannot be
  // read. ListDirectory and ReadLines come through these.
  platform::ReadFailure TryListDirectory(const std::string& path, size_t maxEntries,
                                         std::vector<platform::HostEntry>& entries) override;
  bool IsRegularFile(const std::string& path) override;
  platform::ReadFailure TryReadLines(const std::string& path, platform::LineLimits limits,
                                     std::vector<std::string>& lines) override;
  platform::ReadFailure TryReadBytes(const std::string& path, size_t maxBytes,
                                     std::string& bytes) override;
  // Only onto drive A:; the save counts once the storage has it.
  bool WriteLines(const std::string& path, const std::vector<std::string>& lines) override;

 private:
  // The path made absolute, without "." and ".." steps.
  std::string AbsolutePath(const std::string& path) const;
  // False when the path is on drive A: and the drive could not be read afresh.
  bool ReadAfresh(const std::string& path);

  UnsavedWork& work_;
};

// True for drive A:'s root and every path under it (absolute, normalized).
bool OnDriveA(const std::string& absolutePath);

// Makes drive B: exist and takes the right to write from everything on it.
void ProtectExamples();

// The bytes of a whole file (with C's stdio: the page's program carries no
// C++ streams). False when it cannot be opened.
bool ReadFileBytes(const std::string& path, std::string& bytes);

}  // namespace web
