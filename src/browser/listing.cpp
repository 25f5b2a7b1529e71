// SPDX-License-Identifier: MIT
#include "browser/listing.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string_view>

namespace browser {
namespace {

// Turns host directory entries into sorted browser entries and formats their fields on demand.
// ReadListing drives the work: it fetches the host entries, converts each with EntryOf, sorts the
// result and only then replaces the caller's list. Sorting uses the displayed code page names,
// while the host's spelling travels along for opening files.
constexpr char kArrowRight = 0x10;  // ►
constexpr char kArrowLeft = 0x11;   // ◄
constexpr size_t kSizeWidth = 10;

std::string_view ExtensionOf(std::string_view name) {
  // The first dot counts: "a.b.c" has the extension "b.c", and ".profile" has an empty stem.
  size_t dot = name.find('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

std::string_view StemOf(std::string_view name) {
  return name.substr(0, name.find('.'));
}

// Byte order by code, whatever the signedness of char.
bool CodeLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<uint8_t>(x) < static_cast<uint8_t>(y);
  });
}

bool ListedBefore(const DirEntry& a, const DirEntry& b) {
  // Relies on the declaration order of EntryKind; reordering the enum would reorder the listing.
  if (a.kind != b.kind) return a.kind < b.kind;
  std::string_view extA = ExtensionOf(a.name), extB = ExtensionOf(b.name);
  if (extA != extB) return CodeLess(extA, extB);
  return CodeLess(StemOf(a.name), StemOf(b.name));
}

}  // namespace

std::string SizeText(EntryKind kind, uint64_t size) {
  if (kind == EntryKind::UpDir) return std::string(1, kArrowRight) + "UP-DIR" + kArrowLeft;
  if (kind == EntryKind::SubDir) return std::string(1, kArrowRight) + "SUB-DIR" + kArrowLeft;
  std::string text = std::to_string(size);
  // 12345678901 has eleven digits and becomes "12056327K", rounded down. Even the largest 64-bit
  // size fits by "T", so the unit string cannot run out.
  for (const char* unit = "KMGTPE"; text.size() > kSizeWidth; ++unit) {
    size /= 1024;
    text = std::to_string(size) + *unit;
  }
  return text;
}

std::string DateText(const platform::FileTime& time) {
  char text[16];
  // The remainders keep the text to its eight columns; the year's second step also brings a
  // negative remainder back into 0..99.
  std::snprintf(text, sizeof text, "%2d-%02d-%02d", time.month % 100, time.day % 100,
                ((time.year % 100) + 100) % 100);
  return text;
}

std::string TimeText(const platform::FileTime& time) {
  // Hours 0 and 12 both read 12, told apart by the letter: 0 gives "12:00a", 12 gives "12:00p", 15
  // gives " 3:00p".
  int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
  char text[16];
  std::snprintf(text, sizeof text, "%2d:%02d%c", hour, time.minute % 60,
                time.hour < 12 ? 'a' : 'p');
  return text;
}

DirEntry EntryOf(const platform::HostEntry& host) {
  DirEntry entry;
  entry.hostName = host.name;
  entry.name = platform::DisplayName(host.name);
  // Whatever is not a directory keeps the default kind, File.
  if (host.kind == platform::HostKind::Directory)
    entry.kind = host.name == ".." ? EntryKind::UpDir : EntryKind::SubDir;
  entry.size = host.size;
  entry.time = host.time;
  return entry;
}

void SortListing(std::vector<DirEntry>& entries) {
  // Names such as "a" and "a." compare equal, so stability keeps them in the order the host gave.
  std::stable_sort(entries.begin(), entries.end(), ListedBefore);
}

// Memory can run out on the way (a limit on the program's memory, a
// machine that is full): the listing then fails as an unreadable one does,
// and the program goes on with its stores.
bool ReadListing(platform::HostFiles& files, const std::string& path, bool driveRoot,
                 std::vector<DirEntry>& entries) {
  try {
    std::vector<platform::HostEntry> found;
    if (!files.ListDirectory(path, kMaxListedEntries, found)) return false;
    std::vector<DirEntry> listed;
    listed.reserve(found.size());
    for (const platform::HostEntry& host : found) {
      if (driveRoot && host.name == "..") continue;
      listed.push_back(EntryOf(host));
    }
    SortListing(listed);
    // The caller's list is replaced last, by a move, so running out of memory earlier leaves it
    // intact.
    entries = std::move(listed);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace browser
