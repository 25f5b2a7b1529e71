// SPDX-License-Identifier: MIT
// The host file system as the browser and the program files see it: the
// directory relative names are taken from, the drive roots, directory
// listings, and text files read and written with the system's line
// conventions (CR ends a line, an LF right after it belongs to the line end,
// byte 1A ends the file; lines are written with CR LF).
//
// Paths are the host's, with "/", as the host spells them (UTF-8 bytes). The
// program's own texts are code page 866; HostPath and DisplayName convert
// between the two at this boundary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int kMaxDrives = 6;  // the letters A..F

// Local date and time of a file's last change.
struct FileTime {
  int year = 1980;
  int month = 1;  // 1..12
  int day = 1;
  int hour = 0;  // 0..23
  int minute = 0;
};

enum class HostKind { Directory, File };

struct HostEntry {
  std::string name;  // host bytes
  HostKind kind = HostKind::File;
  uint64_t size = 0;
  FileTime time;
  bool link = false;  // a symbolic link to the directory or file it counts as
};

// Why a listing or a read failed: something about the path (WrongKind: not a
// directory for a listing, not a regular file for a read), or the system's
// want of resources, which is no fault of the file.
enum class ReadFailure { None, NotFound, Denied, WrongKind, NoDescriptors, NoMemory, Other };

// Limits of one text file read: at most `maxLines` lines, each keeping at most
// its first `maxLineBytes` bytes (the rest of a longer line is skipped).
struct LineLimits {
  size_t maxLines = 0;
  size_t maxLineBytes = 0;
};

class HostFiles {
 public:
  virtual ~HostFiles() = default;

  // The directory relative paths are taken from: absolute, without a final "/"
  // (except the root "/").
  virtual const std::string& CurrentDirectory() const = 0;
  virtual void SetCurrentDirectory(const std::string& path) = 0;

  // The roots of the drives A, B, ...: "/" first, then the mount points under
  // /media, /run/media and /mnt in the order of their paths; at most six.
  virtual std::vector<std::string> DriveRoots() = 0;

  // The directories and regular files of a directory, ".." included; "." and
  // hidden names (a leading ".") are left out, and so are devices, pipes,
  // sockets and broken links. A link counts as what it points to. At most
  // `maxEntries` are read. False when the directory cannot be listed.
  virtual bool ListDirectory(const std::string& path, size_t maxEntries,
                             std::vector<HostEntry>& entries) = 0;

  virtual bool IsRegularFile(const std::string& path) = 0;

  // Reads the lines of a regular file within the limits; never blocks on a
  // pipe or a device. Reading stops as soon as nothing more can be kept, and
  // after the first 16 MiB in any case (so a file without line ends is not
  // read to its end). False when the path is not a regular file that can be
  // opened; a read error ends the file where it happened.
  virtual bool ReadLines(const std::string& path, LineLimits limits,
                         std::vector<std::string>& lines) = 0;

  // Writes the lines, each followed by CR LF, into a new file beside `path`
  // and puts it in the place of `path` only once writing and closing have
  // succeeded: on failure an existing file is left whole and the new one is
  // removed. An existing file keeps its permissions; links are followed to
  // the file they name, which a save to a dangling link creates. Where the
  // folder may not be written but the file may, or the file has other hard
  // links, the file is rewritten in place once the room for the new text is
  // reserved (a full disk then still leaves the old file whole). Refused
  // (false) when `path` names something other than a regular file or a file
  // that may not be written (no write permission bit counts for root too).
  // A save first removes the new files that earlier saves to the folder left
  // when they were killed (hidden, so never listed).
  virtual bool WriteLines(const std::string& path, const std::vector<std::string>& lines) = 0;

  // ListDirectory and ReadLines telling why they failed (SystemFiles' plain
  // forms call these, so a file system built on it overrides these alone).
  // An entry that vanishes while the directory is listed is left out.
  virtual ReadFailure TryListDirectory(const std::string& path, size_t maxEntries,
                                       std::vector<HostEntry>& entries) = 0;
  virtual ReadFailure TryReadLines(const std::string& path, LineLimits limits,
                                   std::vector<std::string>& lines) = 0;
  // The bytes of a regular file as they are, at most `maxBytes` of them;
  // never blocks on a pipe or a device.
  virtual ReadFailure TryReadBytes(const std::string& path, size_t maxBytes,
                                   std::string& bytes) = 0;
};

// The host file system of the machine the program runs on.
class SystemFiles : public HostFiles {
 public:
  SystemFiles();  // starts in the process's working directory

  const std::string& CurrentDirectory() const override { return current_; }
  void SetCurrentDirectory(const std::string& path) override { current_ = path; }
  std::vector<std::string> DriveRoots() override;
  bool ListDirectory(const std::string& path, size_t maxEntries,
                     std::vector<HostEntry>& entries) override;
  bool IsRegularFile(const std::string& path) override;
  bool ReadLines(const std::string& path, LineLimits limits,
                 std::vector<std::string>& lines) override;
  bool WriteLines(const std::string& path, const std::vector<std::string>& lines) override;
  ReadFailure TryListDirectory(const std::string& path, size_t maxEntries,
                               std::vector<HostEntry>& entries) override;
  ReadFailure TryReadLines(const std::string& path, LineLimits limits,
                           std::vector<std::string>& lines) override;
  ReadFailure TryReadBytes(const std::string& path, size_t maxBytes, std::string& bytes) override;

 private:
  std::string Resolve(const std::string& path) const;

  std::string current_;
};

// Cuts the bytes of a whole file into lines by the conventions above, within
// the limits; what any HostFiles' ReadLines gives for a file of these bytes.
void SplitLines(std::string_view bytes, LineLimits limits, std::vector<std::string>& lines);

// The host path of a code page 866 text: bytes below 80h stay, the others
// become the UTF-8 form of their characters.
std::string HostPath(std::string_view cp866);

// The code page 866 form of a host name: UTF-8 characters that the code page
// has become its bytes; anything else (control codes, characters the code
// page lacks, bytes that are not UTF-8) shows as "?".
std::string DisplayName(std::string_view host);

// Decodes one UTF-8 character of `text` at `pos` (advancing `pos`) into its
// code page 866 byte: ASCII as itself, other characters if the code page has
// them. Nothing for a malformed or overlong sequence or a missing character.
std::optional<uint8_t> Cp866OfUtf8(std::string_view text, size_t& pos);

// The mount points listed in a mounts table (the /proc/self/mounts format)
// that are drive roots: "/" first, then those under /media, /run/media and
// /mnt, sorted, at most six.
std::vector<std::string> DriveRootsOfMounts(std::string_view mountsTable);

}  // namespace platform
