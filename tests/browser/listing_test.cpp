// SPDX-License-Identifier: MIT
#include "browser/listing.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"

namespace browser {
namespace {

using platform::Cp866;

// Listings hold names in code page 866, so the UTF-8 literals are converted here; Names converts
// them back for comparison.
DirEntry Named(std::string_view utf8, EntryKind kind = EntryKind::File) {
  DirEntry entry;
  entry.name = Cp866(utf8);
  entry.kind = kind;
  return entry;
}

std::vector<std::string> Names(const std::vector<DirEntry>& entries) {
  std::vector<std::string> names;
  for (const DirEntry& entry : entries) names.push_back(platform::Utf8(entry.name));
  return names;
}

// C has no extension and therefore sorts before the PAS files; A.TXT comes last in spite of its
// name.
TEST(Listing, SortsUpDirThenDirectoriesThenFilesByExtensionAndName) {
  std::vector<DirEntry> entries = {Named("B.PAS"),
                                   Named("A.TXT"),
                                   Named("C"),
                                   Named("A.PAS"),
                                   Named("SRC", EntryKind::SubDir),
                                   Named("..", EntryKind::UpDir)};
  SortListing(entries);
  EXPECT_EQ(Names(entries),
            (std::vector<std::string>{"..", "SRC", "C", "A.PAS", "B.PAS", "A.TXT"}));
}

// The extension starts at the first dot: B.TAR.GZ sorts as TAR.GZ, right after TAR, where GZ alone
// would put it ahead of PAS. Я is byte 0x9F, above Z at 0x5A, so it follows ZZ.
TEST(Listing, ComparesCodePageBytesShorterFirstAndKeepsEqualsInOrder) {
  DirEntry first = Named("SAME.PAS"), second = Named("SAME.PAS");
  first.hostName = "first";
  second.hostName = "second";
  std::vector<DirEntry> entries = {Named("Я.PAS"),
                                   Named("ZZ.PAS"),
                                   Named("Z.PAS"),
                                   first,
                                   Named("B.TAR.GZ"),
                                   Named("B.TAR"),
                                   second,
                                   Named("LIB", EntryKind::SubDir),
                                   Named("APP", EntryKind::SubDir)};
  SortListing(entries);
  EXPECT_EQ(Names(entries), (std::vector<std::string>{"APP", "LIB", "SAME.PAS", "SAME.PAS", "Z.PAS",
                                                      "ZZ.PAS", "Я.PAS", "B.TAR", "B.TAR.GZ"}));
  // Index 2 follows the two directories. The equal names keep their input order, which only
  // hostName can show.
  EXPECT_EQ(entries[2].hostName, "first");
}

// Hours 0 and 12 are both written as 12, with a and p, and hour 13 as 1. Month and hour are padded
// with a blank, day and minute with a zero.
TEST(Listing, DateAndTimeTexts) {
  struct Case {
    platform::FileTime time;
    const char* date;
    const char* time12;
  };
  for (Case c : {Case{{1995, 5, 7, 15, 7}, " 5-07-95", " 3:07p"},
                 Case{{1995, 5, 7, 12, 30}, " 5-07-95", "12:30p"},
                 Case{{1995, 5, 7, 0, 30}, " 5-07-95", "12:30a"},
                 Case{{1995, 5, 7, 11, 59}, " 5-07-95", "11:59a"},
                 Case{{2005, 1, 1, 9, 0}, " 1-01-05", " 9:00a"},
                 Case{{2026, 12, 31, 23, 59}, "12-31-26", "11:59p"},
                 Case{{2000, 10, 10, 13, 5}, "10-10-00", " 1:05p"}}) {
    EXPECT_EQ(DateText(c.time), c.date) << c.date;
    EXPECT_EQ(TimeText(c.time), c.time12) << c.time12;
  }
}

// Up to ten digits are shown in bytes. 10000000000 has eleven and becomes 10000000000 / 1024 =
// 9765625K. The largest value still has eleven digits in units of 1024^3, so it goes on to T,
// rounded down to 16777215. Directories ignore their size.
TEST(Listing, SizeTexts) {
  EXPECT_EQ(SizeText(EntryKind::UpDir, 0), "\x10UP-DIR\x11");
  EXPECT_EQ(SizeText(EntryKind::SubDir, 4096), "\x10SUB-DIR\x11");
  EXPECT_EQ(SizeText(EntryKind::File, 0), "0");
  EXPECT_EQ(SizeText(EntryKind::File, 1073741824), "1073741824");
  EXPECT_EQ(SizeText(EntryKind::File, 9999999999), "9999999999");
  EXPECT_EQ(SizeText(EntryKind::File, 10000000000), "9765625K");
  EXPECT_EQ(SizeText(EntryKind::File, UINT64_MAX), "16777215T");
}

TEST(Listing, HostNamesShownInTheCodePage) {
  struct Case {
    std::string host;
    std::string shown;  // UTF-8
  };
  // A well-formed character that the code page lacks gives one question mark, however many bytes
  // it takes, while the stray bytes FF and FE give one each. The tab is replaced too, so control
  // characters do not reach the screen.
  for (const Case& c :
       {Case{"PROG.PAS", "PROG.PAS"}, Case{"моя программа.pas", "моя программа.pas"},
        Case{"\xD0\x81.txt", "Ё.txt"}, Case{"\xE2\x82\xAC.pas", "?.pas"},
        Case{"a\xFF\xFE.pas", "a??.pas"}, Case{"\xC0\xAF", "?"}, Case{"tab\there", "tab?here"},
        Case{"\xE2\x98\xBA", "?"}}) {
    EXPECT_EQ(platform::Utf8(platform::DisplayName(c.host)), c.shown) << c.host;
  }
  // The opposite direction: a code page path becomes UTF-8 again, with its spaces kept.
  EXPECT_EQ(platform::HostPath(Cp866("/дом/ПРОГ 1.pas")), "/дом/ПРОГ 1.pas");
}

}  // namespace
}  // namespace browser
