// SPDX-License-Identifier: MIT
// The listing of one directory as the browser shows it: each entry's name,
// size, date and time, sorted with ".." first, then the subdirectories, then
// the files. An entry keeps what the texts are made of, not the texts, so
// that a huge folder costs little.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host_files.h"

namespace browser {

// In the order of the sorted listing.
enum class EntryKind { UpDir, SubDir, File };

struct DirEntry {
  std::string hostName;  // as the host spells it
  std::string name;      // code page 866, as shown
  EntryKind kind = EntryKind::File;
  uint64_t size = 0;
  platform::FileTime time;
};

// At most this many entries of a directory are kept, the first found: far
// more than any folder of programs holds, and little memory.
inline constexpr size_t kMaxListedEntries = 20000;

// A file size in at most ten characters: the bytes in decimal, or, for a
// size of more digits, kilobytes ("K") or larger units; ►UP-DIR◄ and
// ►SUB-DIR◄ for directories.
std::string SizeText(EntryKind kind, uint64_t size);
// " 5-07-95": month, day, last two digits of the year.
std::string DateText(const platform::FileTime& time);
// " 3:07p": 12-hour clock, "a" before noon, "p" from noon.
std::string TimeText(const platform::FileTime& time);

DirEntry EntryOf(const platform::HostEntry& host);

// Stable: ".." first, then subdirectories, then files; within a group by the
// extension (the part after the first "."), then by the name before it,
// comparing code page bytes, a text before any longer text it begins.
void SortListing(std::vector<DirEntry>& entries);

// Reads the directory (at most kMaxListedEntries) and sorts it; ".." is left
// out at a drive root. False (and the entries untouched) when the directory
// cannot be listed or its listing does not fit in memory.
bool ReadListing(platform::HostFiles& files, const std::string& path, bool driveRoot,
                 std::vector<DirEntry>& entries);

}  // namespace browser
