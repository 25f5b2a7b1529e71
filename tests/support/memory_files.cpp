// SPDX-License-Identifier: MIT
#include "memory_files.h"

namespace testing_rig {
namespace {

using platform::HostKind;

// Expects an absolute path. A slash at position 0 is kept, so both "/a" and "/" give "/", while
// "/a/b" gives "/a". The root is thus its own parent, which callers that walk or compare parents
// must handle.
std::string ParentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

platform::ReadFailure FailureOf(FileFault fault) {
  switch (fault) {
    case FileFault::NotFound:
      return platform::ReadFailure::NotFound;
    case FileFault::PermissionDenied:
      return platform::ReadFailure::Denied;
    case FileFault::IsDirectory:
      return platform::ReadFailure::WrongKind;
    case FileFault::NoDescriptors:
      return platform::ReadFailure::NoDescriptors;
    case FileFault::NoMemory:
      return platform::ReadFailure::NoMemory;
    case FileFault::DiskFull:
    // A full disk or an oversized file has no read failure of its own, so when set on a read or a
    // listing it comes out as Other.
    case FileFault::FileTooLarge:
      break;
  }
  return platform::ReadFailure::Other;
}

}  // namespace

// roots_ copies the member current_, not the moved-from parameter, which works because current_ is
// declared first. The root node is made by hand, since Dir stops at "/" without creating it.
MemoryFiles::MemoryFiles(std::string current) : current_(std::move(current)), roots_{current_} {
  nodes_["/"].kind = HostKind::Directory;
  Dir(current_);
}

// Makes the key used by both nodes_ and faults_: with "/work" current, "a.txt" becomes
// "/work/a.txt". Dots and doubled slashes are not normalised, so a path must be spelled the same
// way each time. An empty path stays empty and does not mean the current directory.
std::string MemoryFiles::Resolve(const std::string& path) const {
  if (path.empty() || path.front() == '/') return path;
  return current_ == "/" ? "/" + path : current_ + "/" + path;
}

const MemoryFiles::Node* MemoryFiles::Find(const std::string& path) const {
  auto found = nodes_.find(Resolve(path));
  return found == nodes_.end() ? nullptr : &found->second;
}

// Recurses up to the root before adding its own node, so every ancestor exists as a directory.
void MemoryFiles::Dir(const std::string& path) {
  const std::string full = Resolve(path);
  if (full == "/") return;
  Dir(ParentOf(full));
  nodes_[full].kind = HostKind::Directory;
}

// Replaces the whole node, so an earlier file at the path loses its content and time.
void MemoryFiles::File(const std::string& path, std::string content, platform::FileTime time) {
  const std::string full = Resolve(path);
  Dir(ParentOf(full));
  nodes_[full] = Node{HostKind::File, std::move(content), time};
}

std::optional<std::string> MemoryFiles::Content(const std::string& path) const {
  const Node* node = Find(path);
  if (node == nullptr || node->kind != HostKind::File) return std::nullopt;
  return node->content;
}

// Scans the whole tree for direct children. The map is ordered by full path, so the names come out
// sorted. A missing directory gives an empty list, not an error.
std::vector<std::string> MemoryFiles::Names(const std::string& path) const {
  std::vector<std::string> names;
  const std::string dir = Resolve(path);
  for (const auto& [full, node] : nodes_)
    if (full != "/" && ParentOf(full) == dir) names.push_back(NameOf(full));
  return names;
}

// The path is resolved now, so a later change of current directory does not move the fault. It
// need not exist in the tree, and a second fault for the same call and path replaces the first.
void MemoryFiles::Fail(FileCall call, const std::string& path, FileFault fault) {
  faults_[{call, Resolve(path)}] = fault;
}

std::optional<FileFault> MemoryFiles::FaultOf(FileCall call, const std::string& path) const {
  auto found = faults_.find({call, Resolve(path)});
  if (found == faults_.end()) return std::nullopt;
  return found->second;
}

bool MemoryFiles::ListDirectory(const std::string& path, size_t maxEntries,
                                std::vector<platform::HostEntry>& entries) {
  return TryListDirectory(path, maxEntries, entries) == platform::ReadFailure::None;
}

platform::ReadFailure MemoryFiles::TryListDirectory(const std::string& path, size_t maxEntries,
                                                    std::vector<platform::HostEntry>& entries) {
  entries.clear();
  const Node* dir = Find(path);
  // A set fault is answered before the tree is consulted, so it shows even for a missing path.
  if (std::optional<FileFault> fault = FaultOf(FileCall::ListDirectory, path)) {
    return FailureOf(*fault);
  }
  if (dir == nullptr) return platform::ReadFailure::NotFound;
  if (dir->kind != HostKind::Directory) return platform::ReadFailure::WrongKind;
  // The parent entry counts towards the limit: with maxEntries 3, at most two names follow. A
  // listing cut short still returns None.
  if (maxEntries > 0) entries.push_back({"..", HostKind::Directory, 0, {}});
  for (const std::string& name : Names(path)) {
    if (entries.size() >= maxEntries) break;
    if (name.front() == '.') continue;
    // The name came from nodes_, so Find cannot return null here. The root already ends in a slash
    // and gets no second one.
    const Node& node = *Find(Resolve(path) + (Resolve(path) == "/" ? "" : "/") + name);
    entries.push_back({name, node.kind, node.content.size(), node.time});
  }
  return platform::ReadFailure::None;
}

bool MemoryFiles::IsRegularFile(const std::string& path) {
  const std::optional<FileFault> fault = FaultOf(FileCall::IsRegularFile, path);
  // An empty optional equals neither value, so without a fault the tree decides.
  if (fault == FileFault::NotFound || fault == FileFault::IsDirectory) return false;
  return Content(path).has_value();
}

bool MemoryFiles::ReadLines(const std::string& path, platform::LineLimits limits,
                            std::vector<std::string>& lines) {
  return TryReadLines(path, limits, lines) == platform::ReadFailure::None;
}

platform::ReadFailure MemoryFiles::ReadFailureOf(const std::string& path) const {
  if (std::optional<FileFault> fault = FaultOf(FileCall::ReadLines, path)) return FailureOf(*fault);
  const Node* node = Find(path);
  if (node == nullptr) return platform::ReadFailure::NotFound;
  return node->kind == HostKind::File ? platform::ReadFailure::None
                                      : platform::ReadFailure::WrongKind;
}

platform::ReadFailure MemoryFiles::TryReadLines(const std::string& path,
                                                platform::LineLimits limits,
                                                std::vector<std::string>& lines) {
  lines.clear();
  platform::ReadFailure failure = ReadFailureOf(path);
  if (failure == platform::ReadFailure::None)
    platform::SplitLines(Find(path)->content, limits, lines);
  return failure;
}

platform::ReadFailure MemoryFiles::TryReadBytes(const std::string& path, size_t maxBytes,
                                                std::string& bytes) {
  bytes.clear();
  platform::ReadFailure failure = ReadFailureOf(path);
  // A file longer than maxBytes is cut to its first maxBytes bytes and still counts as read.
  if (failure == platform::ReadFailure::None) bytes = Find(path)->content.substr(0, maxBytes);
  return failure;
}

// Makes all its checks before touching nodes_, so a refused write changes nothing. Unlike File, it
// does not create missing parent directories.
bool MemoryFiles::WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  const std::string full = Resolve(path);
  const Node* parent = Find(ParentOf(full));
  const Node* node = Find(full);
  if (FaultOf(FileCall::WriteLines, path) || parent == nullptr ||
      parent->kind != HostKind::Directory || (node != nullptr && node->kind != HostKind::File))
    return false;
  std::string content;
  // Every line is ended, the last one too: "a" and "b" are stored as "a\r\nb\r\n", and no lines
  // give an empty file.
  for (const std::string& line : lines) content += line + "\r\n";
  // The stored time goes back to its default, even when an existing file is overwritten.
  nodes_[full] = Node{HostKind::File, std::move(content), {}};
  return true;
}

}  // namespace testing_rig
