// SPDX-License-Identifier: MIT
#include "platform/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/cp866.h"

namespace platform {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kEndOfFile = 0x1A;
constexpr char kLineEnds[] = {kCr, kLf, '\0'};
constexpr size_t kChunk = 64 * 1024;
// How much of a file a read looks at: a program file is a few kilobytes, and
// the rest of a line beyond what is kept is only skipped, so a file without
// line ends is not read to its end (seconds for each gigabyte).
constexpr size_t kMaxBytesLooked = 16 * 1024 * 1024;

// Cuts a stream of bytes into lines by the system's conventions, keeping only
// what the limits allow, so memory never grows with the file.
class LineSplitter {
 public:
  LineSplitter(LineLimits limits, std::vector<std::string>& lines)
      : limits_(limits), lines_(lines) {}

  // Takes the next bytes of the file; false once the file has ended for the
  // reader (byte 1A, or all the lines wanted are there).
  bool Feed(std::string_view data) {
    size_t end = data.find(kEndOfFile);
    data = data.substr(0, end);
    while (!data.empty()) {
      if (afterCr_) {
        afterCr_ = false;
        if (data.front() == kLf) {
          data.remove_prefix(1);
          continue;
        }
      }
      // A lone LF ends a line too: files from the host's own editors end
      // their lines so, and the system never writes one inside a line.
      size_t lineEnd = data.find_first_of(kLineEnds);
      Keep(data.substr(0, lineEnd));
      if (lineEnd == std::string_view::npos) break;
      afterCr_ = data[lineEnd] == kCr;
      data.remove_prefix(lineEnd + 1);
      if (!EndLine()) return false;
    }
    return end == std::string_view::npos && !LastLineFull();
  }

  // The end of the file: a line begun after the last line end counts.
  void Finish() {
    if (started_ && lines_.size() < limits_.maxLines) EndLine();
  }

 private:
  void Keep(std::string_view part) {
    if (part.empty()) return;
    started_ = true;
    size_t room = limits_.maxLineBytes - std::min(limits_.maxLineBytes, line_.size());
    line_.append(part.substr(0, room));
  }

  // Nothing more can be kept: the last line allowed has all its bytes.
  bool LastLineFull() const {
    return lines_.size() + 1 == limits_.maxLines && line_.size() >= limits_.maxLineBytes;
  }

  bool EndLine() {
    lines_.push_back(std::move(line_));
    line_.clear();
    started_ = false;
    return lines_.size() < limits_.maxLines;
  }

  LineLimits limits_;
  std::vector<std::string>& lines_;
  std::string line_;
  bool started_ = false;  // bytes of a line came after the last line end
  bool afterCr_ = false;  // an LF next belongs to the line end
};

// Reads up to `size` bytes; 0 at the end of the file or on an error.
size_t ReadSome(int fd, char* buffer, size_t size) {
  for (;;) {
    ssize_t got = read(fd, buffer, size);
    if (got >= 0) return static_cast<size_t>(got);
    if (errno != EINTR) return 0;
  }
}

FileTime LocalTime(time_t when) {
  struct tm parts {};
  if (localtime_r(&when, &parts) == nullptr) return {};
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min};
}

bool IsHiddenName(std::string_view name) {
  return name == "." || (name.front() == '.' && name != "..");
}

// The entry of `name` in the open directory, if it is listed.
bool ListedEntry(int dirFd, const char* name, HostEntry& entry) {
  if (IsHiddenName(name)) return false;
  struct stat st {};
  if (fstatat(dirFd, name, &st, 0) != 0) return false;  // a broken link
  if (S_ISDIR(st.st_mode)) {
    entry.kind = HostKind::Directory;
  } else if (S_ISREG(st.st_mode)) {
    entry.kind = HostKind::File;
    entry.size = static_cast<uint64_t>(st.st_size);
  } else {
    return false;
  }
  entry.name = name;
  entry.time = LocalTime(st.st_mtime);
  return true;
}

ReadFailure FailureOfErrno() {
  switch (errno) {
    case ENOENT:
    case ELOOP:
    case ENAMETOOLONG:
      return ReadFailure::NotFound;
    case EACCES:
    case EPERM:
      return ReadFailure::Denied;
    case EMFILE:
    case ENFILE:
      return ReadFailure::NoDescriptors;
    case ENOMEM:
      return ReadFailure::NoMemory;
    case ENOTDIR:
    case EISDIR:
    case ENXIO:
      return ReadFailure::WrongKind;
    default:
      return ReadFailure::Other;
  }
}

// Opens a regular file for reading into `fd`. O_NONBLOCK: opening a pipe
// must not wait for a writer before it is refused.
ReadFailure OpenRegularFile(const std::string& path, int& fd) {
  fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return FailureOfErrno();
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return ReadFailure::None;
  close(fd);
  fd = -1;
  return ReadFailure::WrongKind;
}

std::string ReadWholeSmallFile(const char* path) {
  std::string text;
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[4096];
  while (text.size() < (1u << 20)) {
    size_t got = ReadSome(fd, buffer, sizeof buffer);
    if (got == 0) break;
    text.append(buffer, got);
  }
  close(fd);
  return text;
}

// A mounts-table field with its octal escapes (\040 for a blank) undone.
std::string Unescaped(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    bool octal = field[i] == '\\' && i + 3 < field.size() &&
                 std::all_of(field.begin() + i + 1, field.begin() + i + 4,
                             [](char c) { return c >= '0' && c <= '7'; });
    if (octal) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                               (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

bool IsUnder(std::string_view path, std::string_view dir) {
  return path.starts_with(dir) && (path.size() == dir.size() || path[dir.size()] == '/');
}

bool IsDriveMount(std::string_view path) {
  return IsUnder(path, "/media") || IsUnder(path, "/run/media") || IsUnder(path, "/mnt");
}

// The second blank-separated field of a mounts-table line: the mount point.
std::string_view MountPointField(std::string_view line) {
  size_t start = line.find(' ');
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start + 1);
  return line.substr(0, line.find(' '));
}

}  // namespace

SystemFiles::SystemFiles() {
  char* cwd = getcwd(nullptr, 0);
  current_ = cwd != nullptr ? cwd : "/";
  free(cwd);
}

std::string SystemFiles::Resolve(const std::string& path) const {
  if (path.empty() || path.front() == '/') return path;
  return current_ == "/" ? "/" + path : current_ + "/" + path;
}

std::vector<std::string> SystemFiles::DriveRoots() {
  return DriveRootsOfMounts(ReadWholeSmallFile("/proc/self/mounts"));
}

bool SystemFiles::ListDirectory(const std::string& path, size_t maxEntries,
                                std::vector<HostEntry>& entries) {
  return TryListDirectory(path, maxEntries, entries) == ReadFailure::None;
}

ReadFailure SystemFiles::TryListDirectory(const std::string& path, size_t maxEntries,
                                          std::vector<HostEntry>& entries) {
  entries.clear();
  DIR* dir = opendir(Resolve(path).c_str());
  if (dir == nullptr) return FailureOfErrno();
  ReadFailure failure = ReadFailure::None;
  while (entries.size() < maxEntries) {
    errno = 0;
    const dirent* found = readdir(dir);
    if (found == nullptr) {
      if (errno != 0) failure = FailureOfErrno();
      break;
    }
    HostEntry entry;
    if (!ListedEntry(dirfd(dir), found->d_name, entry)) continue;
    entry.link = found->d_type == DT_LNK;
    entries.push_back(std::move(entry));
  }
  closedir(dir);
  if (failure != ReadFailure::None) entries.clear();
  return failure;
}

bool SystemFiles::IsRegularFile(const std::string& path) {
  struct stat st {};
  return stat(Resolve(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool SystemFiles::ReadLines(const std::string& path, LineLimits limits,
                            std::vector<std::string>& lines) {
  return TryReadLines(path, limits, lines) == ReadFailure::None;
}

ReadFailure SystemFiles::TryReadBytes(const std::string& path, size_t maxBytes,
                                      std::string& bytes) {
  bytes.clear();
  int fd = -1;
  ReadFailure failure = OpenRegularFile(Resolve(path), fd);
  if (failure != ReadFailure::None) return failure;
  std::string buffer(kChunk, '\0');
  while (bytes.size() < maxBytes) {
    size_t got = ReadSome(fd, buffer.data(), std::min(buffer.size(), maxBytes - bytes.size()));
    if (got == 0) break;
    bytes.append(buffer.data(), got);
  }
  close(fd);
  return ReadFailure::None;
}

ReadFailure SystemFiles::TryReadLines(const std::string& path, LineLimits limits,
                                      std::vector<std::string>& lines) {
  lines.clear();
  int fd = -1;
  ReadFailure failure = OpenRegularFile(Resolve(path), fd);
  if (failure != ReadFailure::None) return failure;
  LineSplitter splitter(limits, lines);
  std::string buffer(kChunk, '\0');
  for (size_t looked = 0; looked < kMaxBytesLooked; looked += kChunk) {
    size_t got = ReadSome(fd, buffer.data(), buffer.size());
    if (got == 0 || !splitter.Feed(std::string_view(buffer.data(), got))) break;
  }
  splitter.Finish();
  close(fd);
  return ReadFailure::None;
}

void SplitLines(std::string_view bytes, LineLimits limits, std::vector<std::string>& lines) {
  lines.clear();
  LineSplitter splitter(limits, lines);
  splitter.Feed(bytes);
  splitter.Finish();
}

std::string HostPath(std::string_view cp866) {
  std::string out;
  for (char c : cp866) {
    auto byte = static_cast<uint8_t>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      AppendUtf8(out, GlyphOf(byte));
    }
  }
  return out;
}

std::optional<uint8_t> Cp866OfUtf8(std::string_view text, size_t& pos) {
  size_t start = pos;
  std::optional<char32_t> c = DecodeUtf8(text, pos);
  if (!c) return std::nullopt;
  std::string shortest;
  AppendUtf8(shortest, *c);
  if (shortest.size() != pos - start) return std::nullopt;  // an overlong form
  if (*c < 0x80) return static_cast<uint8_t>(*c);
  return ByteOf(*c);
}

std::string DisplayName(std::string_view host) {
  std::string out;
  for (size_t pos = 0; pos < host.size();) {
    std::optional<uint8_t> byte = Cp866OfUtf8(host, pos);
    bool shown = byte && *byte >= 32 && *byte != 127;
    out += shown ? static_cast<char>(*byte) : '?';
  }
  return out;
}

std::vector<std::string> DriveRootsOfMounts(std::string_view mountsTable) {
  std::vector<std::string> mounts;
  while (!mountsTable.empty()) {
    size_t end = mountsTable.find('\n');
    std::string point = Unescaped(MountPointField(mountsTable.substr(0, end)));
    if (IsDriveMount(point)) mounts.push_back(point);
    mountsTable.remove_prefix(end == std::string_view::npos ? mountsTable.size() : end + 1);
  }
  std::sort(mounts.begin(), mounts.end());
  mounts.erase(std::unique(mounts.begin(), mounts.end()), mounts.end());
  mounts.insert(mounts.begin(), "/");
  if (mounts.size() > static_cast<size_t>(kMaxDrives)) mounts.resize(kMaxDrives);
  return mounts;
}

}  // namespace platform
