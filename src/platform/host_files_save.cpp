// SPDX-License-Identifier: MIT
// Saving a text file on the host. A save writes a new file beside the old one
// and renames it into place, so that a failure or a kill at any moment leaves
// the old file or the new one whole. Where that cannot be done, because the
// folder may not be written although the file may, or because the file has
// other names (hard links) that must see the new text too, the file is
// rewritten in place once the room for the new text has been reserved.
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "platform/host_files.h"

namespace platform {
namespace {

constexpr std::string_view kSavePrefix = ".rudoro-save-";
constexpr std::string_view kSavePattern = ".rudoro-save-XXXXXX";
constexpr time_t kStaleSaveSeconds = 60;  // a save takes well under a second
constexpr int kMaxLinksFollowed = 40;     // as the system's own path lookup

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t put = write(fd, data.data(), data.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    data.remove_prefix(static_cast<size_t>(put));
  }
  return true;
}

mode_t CurrentUmask() {
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// Best effort: a file system without Unix permissions (a FAT stick) refuses them.
void KeepPermissions(int fd, const struct stat* old) {
  mode_t mode = old != nullptr ? (old->st_mode & 07777) : (0666 & ~CurrentUmask());
  if (fchmod(fd, mode) != 0) return;
  if (old != nullptr && fchown(fd, old->st_uid, old->st_gid) != 0) return;
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Replaces a path that names a link by the path the link names, until it
// names no link: a link whose file is missing gives the missing file's path.
// False for a loop of links.
bool FollowLinks(std::string& path) {
  for (int followed = 0; followed < kMaxLinksFollowed; ++followed) {
    char link[PATH_MAX];
    ssize_t length = readlink(path.c_str(), link, sizeof link);
    if (length < 0) return errno == EINVAL || errno == ENOENT;  // no link there
    if (static_cast<size_t>(length) == sizeof link) return false;
    std::string named(link, static_cast<size_t>(length));
    path = named.front() == '/' ? named : DirectoryOf(path) + "/" + named;
  }
  return false;
}

// Where a save of `path` goes: the file itself, or what its links point to.
// False when something other than a writable regular file is in the way.
bool SaveTarget(const std::string& path, std::string& target, struct stat& old, bool& exists) {
  if (path.empty() || path.back() == '/') return false;
  target = path;
  if (!FollowLinks(target)) return false;
  exists = stat(target.c_str(), &old) == 0;
  if (!exists) return errno == ENOENT;
  // A file without any write permission bit is read-only even for root, to
  // whom access() grants everything.
  bool readOnly = (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (!S_ISREG(old.st_mode) || readOnly ||
      faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
    return false;
  char* real = realpath(target.c_str(), nullptr);
  if (real == nullptr) return false;
  target = real;
  free(real);
  return true;
}

// A name mkostemp gives for kSavePattern: the prefix and six letters or digits.
bool IsSaveTempName(std::string_view name) {
  if (name.size() != kSavePattern.size() || !name.starts_with(kSavePrefix)) return false;
  name.remove_prefix(kSavePrefix.size());
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes what saves killed half-way left in the folder: regular files of
// the save pattern that have not changed for a minute (a save running now in
// another process keeps its file younger than that). Done before a save, so
// that their room is there for it.
void RemoveStaleSaves(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  const time_t now = time(nullptr);
  while (const dirent* found = readdir(dir)) {
    struct stat st {};
    if (!IsSaveTempName(found->d_name) ||
        fstatat(dirfd(dir), found->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        now - st.st_mtime < kStaleSaveSeconds)
      continue;
    unlinkat(dirfd(dir), found->d_name, 0);
  }
  closedir(dir);
}

std::string FileContent(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) {
    content += line;
    content += "\r\n";
  }
  return content;
}

// A rename cannot replace the file: the folder may not be written, or other
// hard links would keep the old text.
bool MustWriteInPlace(const std::string& folder, const struct stat& old) {
  return old.st_nlink > 1 || faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0;
}

// Asks the file system to reserve the blocks of the file's first `size`
// bytes without changing its size; false (errno saying why) where it cannot.
bool ReserveBlocks(int fd, size_t size) {
#if defined(__linux__)
  return fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0;
#else
  (void)fd;
  (void)size;
  errno = EOPNOTSUPP;
  return false;
#endif
}

// Reserves the blocks `size` bytes need in the open file without changing
// it, so that a full disk refuses the save before the old text is touched.
// Where the file system cannot reserve, its free room is asked instead.
bool RoomFor(int fd, const struct stat& old, size_t size) {
  if (size == 0) return true;
  if (ReserveBlocks(fd, size)) return true;
  if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) {
    int ignored = ftruncate(fd, old.st_size);  // gives back what was reserved
    (void)ignored;
    return false;
  }
  uint64_t more = size > static_cast<uint64_t>(old.st_size) ? size - old.st_size : 0;
  struct statvfs fs {};
  if (more == 0 || fstatvfs(fd, &fs) != 0) return true;
  return static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize >= more;
}

bool WriteInPlace(const std::string& target, std::string_view content) {
  int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat now {};
  bool written = fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && RoomFor(fd, now, content.size()) &&
                 WriteAll(fd, content) && ftruncate(fd, static_cast<off_t>(content.size())) == 0 &&
                 fsync(fd) == 0;
  return close(fd) == 0 && written;
}

bool WriteBesideAndRename(const std::string& folder, const std::string& target,
                          const struct stat* old, std::string_view content) {
  std::string temp = folder + "/" + std::string(kSavePattern);
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  KeepPermissions(fd, old);
  bool written = WriteAll(fd, content) && fsync(fd) == 0;
  bool closed = close(fd) == 0;
  if (written && closed && rename(temp.c_str(), target.c_str()) == 0) return true;
  unlink(temp.c_str());
  return false;
}

}  // namespace

bool SystemFiles::WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string target;
  struct stat old {};
  bool exists = false;
  if (!SaveTarget(Resolve(path), target, old, exists)) return false;
  const std::string folder = DirectoryOf(target);
  RemoveStaleSaves(folder);
  const std::string content = FileContent(lines);
  if (exists && MustWriteInPlace(folder, old)) return WriteInPlace(target, content);
  return WriteBesideAndRename(folder, target, exists ? &old : nullptr, content);
}

}  // namespace platform
