// SPDX-License-Identifier: MIT
// The listing of one directory as the browser shows it: each entry's name,
// size, date and time texts, sorted with ".." first, then the
// subdirectories, then the files.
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
  std::string sizeText;  // ►UP-DIR◄, ►SUB-DIR◄ or the size in bytes
  std::string dateText;  // " 5-07-95": month, day, last two digits of the year
  std::string timeText;  // " 3:07p": 12-hour clock, "a" before noon, "p" from noon
};

// A file size in at most ten characters: the bytes in decimal, or, for a
// size of more digits, kilobytes ("K") or larger units.
std::string SizeText(EntryKind kind, uint64_t size);
std::string DateText(const platform::FileTime& time);
std::string TimeText(const platform::FileTime& time);

DirEntry EntryOf(const platform::HostEntry& host);

// Stable: ".." first, then subdirectories, then files; within a group by the
// extension (the part after the first "."), then by the name before it,
// comparing code page bytes, a text before any longer text it begins.
void SortListing(std::vector<DirEntry>& entries);

// Reads the whole directory and sorts it; ".." is left out at a drive root.
// False (and the entries untouched) when the directory cannot be listed.
bool ReadListing(platform::HostFiles& files, const std::string& path, bool driveRoot,
                 std::vector<DirEntry>& entries);

}  // namespace browser
