// SPDX-License-Identifier: MIT
// A host file system held in memory, for the tests of everything that reads
// and writes files: a tree of directories and files made by the test, and any
// call made to fail on request the way the disk can fail it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host_files.h"

namespace testing_rig {

// The calls of HostFiles that can be made to fail (ListDirectory and
// ReadLines stand for their Try forms too, ReadLines for TryReadBytes).
enum class FileCall { ListDirectory, IsRegularFile, ReadLines, WriteLines };

// How a call fails. For IsRegularFile, NotFound and IsDirectory answer false
// and the others leave the answer as the tree gives it (the file is there,
// only its use fails); every other call returns false, and a failed write
// leaves the stored file as it was. NoDescriptors and NoMemory are the
// system's want of resources (EMFILE, ENOMEM).
enum class FileFault {
  NotFound,
  PermissionDenied,
  DiskFull,
  FileTooLarge,
  IsDirectory,
  NoDescriptors,
  NoMemory
};

class MemoryFiles : public platform::HostFiles {
 public:
  // The tree holds the root "/"; the current directory and drive A are `current`.
  explicit MemoryFiles(std::string current = "/");

  // A file (its directories made as needed) and a directory, by absolute path
  // or relative to the current directory.
  void File(const std::string& path, std::string content, platform::FileTime time = {});
  void Dir(const std::string& path);
  // The bytes of a file; nothing for a directory or a missing path.
  std::optional<std::string> Content(const std::string& path) const;
  // The names in a directory, hidden ones included.
  std::vector<std::string> Names(const std::string& path) const;

  // Every later `call` on `path` fails with `fault`.
  void Fail(FileCall call, const std::string& path, FileFault fault);

  const std::string& CurrentDirectory() const override { return current_; }
  void SetCurrentDirectory(const std::string& path) override { current_ = path; }
  std::vector<std::string> DriveRoots() override { return roots_; }
  bool ListDirectory(const std::string& path, size_t maxEntries,
                     std::vector<platform::HostEntry>& entries) override;
  bool IsRegularFile(const std::string& path) override;
  bool ReadLines(const std::string& path, platform::LineLimits limits,
                 std::vector<std::string>& lines) override;
  bool WriteLines(const std::string& path, const std::vector<std::string>& lines) override;
  platform::ReadFailure TryListDirectory(const std::string& path, size_t maxEntries,
                                         std::vector<platform::HostEntry>& entries) override;
  platform::ReadFailure TryReadLines(const std::string& path, platform::LineLimits limits,
                                     std::vector<std::string>& lines) override;
  platform::ReadFailure TryReadBytes(const std::string& path, size_t maxBytes,
                                     std::string& bytes) override;

 private:
  struct Node {
    platform::HostKind kind = platform::HostKind::File;
    std::string content;
    platform::FileTime time;
  };

  std::string Resolve(const std::string& path) const;
  const Node* Find(const std::string& path) const;
  std::optional<FileFault> FaultOf(FileCall call, const std::string& path) const;
  // Why reading the file at `path` fails; None when it can be read.
  platform::ReadFailure ReadFailureOf(const std::string& path) const;

  std::string current_;
  std::vector<std::string> roots_;
  std::map<std::string, Node> nodes_;  // by absolute path
  std::map<std::pair<FileCall, std::string>, FileFault> faults_;
};

}  // namespace testing_rig
