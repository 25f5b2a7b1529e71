// SPDX-License-Identifier: MIT
#include "browser/browse_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "browser/listing.h"
#include "rig.h"
#include "temp_tree.h"

namespace browser {
namespace {

using platform::Cp866;
using testing_rig::End;
using testing_rig::Padded;
using testing_rig::TempTree;
using testing_rig::TreeFiles;

// A listing that cannot be read where the test says so (a directory that
// cannot be entered, whoever runs the test).
class LockedFiles : public TreeFiles {
 public:
  using TreeFiles::TreeFiles;
  // Compared for exact equality, so a test has to spell the path the way the browser passes it to
  // ListDirectory.
  std::string locked;
  bool ListDirectory(const std::string& path, size_t maxEntries,
                     std::vector<platform::HostEntry>& entries) override {
    // The refusal comes before the base call, so the caller's entries stay as they were.
    if (path == locked) return false;
    return TreeFiles::ListDirectory(path, maxEntries, entries);
  }
};

// work/ holds SRC/, PROG.PAS and A.TXT; drive A is the tree's root, B an
// empty directory, C a directory that is not there.
struct BrowseRig : testing_rig::Rig {
  // Declared before files, whose initializer calls tree.Root() and tree.Path(); members are built
  // in declaration order, so swapping the two would use an unbuilt tree.
  TempTree tree;
  // The braces give the drive roots in letter order, then the starting directory, so the browser
  // opens in work/ on drive A.
  LockedFiles files{{tree.Root(), tree.Path("empty"), tree.Path("missing")}, tree.Path("work")};
  // Goes in as a pattern and comes back as the chosen path; the Escape test relies on this
  // starting value.
  std::string fileName = "*.pas";
  std::string hostPath;
  // Assigned from the result of BrowseFile, so it stays false when the key script runs out before
  // the browser returns.
  bool chosen = false;

  // Everything is created before the times are set, because adding an entry to a directory changes
  // that directory's own modification time. The root's time matters too: it is what the ".." line
  // of work/ shows.
  BrowseRig() {
    tree.Dir("work/SRC");
    tree.Dir("empty");
    tree.File("work/PROG.PAS", "BEGIN END.\r\n");
    tree.File("work/A.TXT", "");
    // Must not show up in the listing; the blank row 12 in the first test depends on it.
    tree.File("work/.hidden", "x");
    tree.Touch("work/PROG.PAS", 1995, 5, 7, 15, 7);
    tree.Touch("work/A.TXT", 2026, 12, 31, 12, 30);
    tree.Touch("work/SRC", 2005, 1, 2, 0, 30);
    tree.Touch("", 1999, 10, 11, 9, 5);
  }
  End Browse() {
    return Run([&] { chosen = BrowseFile(ui, fileName, files, hostPath); });
  }
  // The path field begins at column 16 with two blank margin columns, so its text starts at 18 and
  // has 46 columns.
  std::string PathLine() const { return Text(18, 3, 46); }
};

// The width has to match that of the Text slice it is compared with, since the blanks after the
// path are compared as well.
std::string Line(std::string_view utf8, size_t width) {
  return Padded(utf8, width);
}

// With no keys scripted, Run ends with ScriptEnded while the browser waits for input, which leaves
// the opening screen in place for the checks.
TEST(BrowseFile, ScreenOfADirectory) {
  BrowseRig rig;
  EXPECT_EQ(rig.Browse(), End::ScriptEnded);
  EXPECT_EQ(rig.Row(1), Padded("                                У К   \"R U D O R O\""));
  EXPECT_EQ(rig.Row(2), Padded(""));
  EXPECT_EQ(rig.PathLine(), Line(rig.tree.Path("work/.."), 46));
  EXPECT_EQ(rig.Row(5), Padded("               ┌──────────────┬───────────┬──────────┬────────┐"));
  EXPECT_EQ(rig.Row(6), Padded("               │     Имя      │  Размер   │   Дата   │ Время  │"));
  EXPECT_EQ(rig.Row(7), Padded("               ├──────────────┼───────────┼──────────┼────────┤"));
  // The date is that of the parent directory: the root was touched as 1999-10-11 9:05.
  EXPECT_EQ(rig.Row(8), Padded("               │ ..           │  ►UP-DIR◄ │ 10-11-99 │  9:05a │"));
  // Half past midnight, hour 0, is written as 12:30a, and the year 2005 as 05.
  EXPECT_EQ(rig.Row(9), Padded("               │ SRC          │ ►SUB-DIR◄ │  1-02-05 │ 12:30a │"));
  EXPECT_EQ(rig.Row(10), Padded("               │ PROG.PAS     │        12 │  5-07-95 │  3:07p │"));
  // A.TXT follows PROG.PAS although A sorts before P, because files are ordered by extension first
  // and PAS comes before TXT.
  EXPECT_EQ(rig.Row(11), Padded("               │ A.TXT        │         0 │ 12-31-26 │ 12:30p │"));
  EXPECT_EQ(rig.Row(12), Padded("               │              │           │          │        │"));
  // Rows 8 to 19 are the twelve entry rows of the table; row 20 is its bottom border.
  EXPECT_EQ(rig.Row(19), Padded("               │              │           │          │        │"));
  EXPECT_EQ(rig.Row(20), Padded("               └──────────────┴───────────┴──────────┴────────┘"));
  EXPECT_EQ(rig.Row(21), Padded(""));
  EXPECT_EQ(rig.Row(22), Padded("                 Диски:   A:    B:    C:"));
  EXPECT_EQ(rig.Row(25),
            Padded("  <ESC> - Возврат в меню  <Tab> - Смена диска  <Enter> - Выбор файла "
                   "или диска"));
}

TEST(BrowseFile, ColoursOfTheScreen) {
  BrowseRig rig;
  rig.Browse();
  using namespace screen;
  EXPECT_EQ(rig.Attr(33, 1), rig.AttrOf(TitleBack, TitleText));
  EXPECT_EQ(rig.Back(5, 10), rig.colors[DeskBack]);
  EXPECT_EQ(rig.Attr(16, 3), rig.AttrOf(MenuBack, MenuSelText));
  EXPECT_EQ(rig.Attr(18, 3), rig.AttrOf(MenuBack, MenuSelText));
  EXPECT_EQ(rig.Attr(16, 5), rig.AttrOf(MenuBack, MenuText));
  // These are the first and last columns of the four cells: name 17-30, size 32-42, date 44-53,
  // time 55-62. The highlight has to fill each cell up to its borders.
  for (int x : {17, 30, 32, 42, 44, 53, 55, 62})
    EXPECT_EQ(rig.Attr(x, 8), rig.AttrOf(MenuSelBack, MenuSelText)) << x;
  // The separators between the cells keep the plain colour even on the selected row, so the
  // highlight is not one continuous bar.
  for (int x : {31, 43, 54}) EXPECT_EQ(rig.Attr(x, 8), rig.AttrOf(MenuBack, MenuText)) << x;
  EXPECT_EQ(rig.Attr(17, 9), rig.AttrOf(MenuBack, MenuText));
  EXPECT_EQ(rig.Attr(18, 22), rig.AttrOf(MenuBack, MenuText));
  EXPECT_EQ(rig.Fore(27, 22), 14);  // the current drive
  EXPECT_EQ(rig.Fore(33, 22), rig.colors[MenuText]);
  EXPECT_EQ(rig.Fore(39, 22), 11);  // not ready
  EXPECT_EQ(rig.Back(39, 22), rig.colors[MenuBack] & 7);
  EXPECT_EQ(rig.Attr(3, 25), rig.AttrOf(KeysBack, KeysKey));
  EXPECT_EQ(rig.Attr(55, 25), rig.AttrOf(KeysBack, KeysText));
  // The hardware cursor follows the selected row, here the first one.
  EXPECT_EQ(rig.con.Screen().cursorY, 8);
}

// The listing is "..", SRC, PROG.PAS, A.TXT, so two Downs from the first entry reach PROG.PAS on
// row 10. The first rig stops there to look at the screen, the second goes on to Enter and checks
// the results.
TEST(BrowseFile, MovesShowTheEntryOnThePathLineAndEnterChoosesAFile) {
  BrowseRig rig;
  rig.device.Press("Down").Press("Down");
  rig.Browse();
  EXPECT_EQ(rig.PathLine(), Line(rig.tree.Path("work/PROG.PAS"), 46));
  EXPECT_EQ(rig.Attr(17, 10), rig.AttrOf(screen::MenuSelBack, screen::MenuSelText));
  EXPECT_EQ(rig.Attr(17, 8), rig.AttrOf(screen::MenuBack, screen::MenuText));

  BrowseRig choose;
  choose.device.Press("Down").Press("Down").Press("Enter");
  EXPECT_EQ(choose.Browse(), End::Returned);
  EXPECT_TRUE(choose.chosen);
  // Both results are equal here because the path is expected to be plain ASCII; with Cyrillic
  // names fileName is in code page 866 and hostPath in UTF-8.
  EXPECT_EQ(choose.fileName, choose.tree.Path("work/PROG.PAS"));
  EXPECT_EQ(choose.hostPath, choose.tree.Path("work/PROG.PAS"));
}

// An extended key's scan code can equal a letter's character code: Down is 0x50, which is 'P', and
// Up is 0x48, which is 'H'. The list accepts both forms. From entry 1, PPP goes to 4 and H back to
// 3, PROG.PAS.
TEST(BrowseFile, PlainLettersActAsTheListKeys) {
  BrowseRig rig;
  rig.device.Type("PPPH");  // Down three times, Up once
  rig.Browse();
  EXPECT_EQ(rig.PathLine(), Line(rig.tree.Path("work/PROG.PAS"), 46));
  BrowseRig end;
  end.device.Type("OG");  // End, Home
  end.Browse();
  EXPECT_EQ(end.PathLine(), Line(end.tree.Path("work/.."), 46));
}

// SRC is empty, so its listing is just ".." and row 9 turns blank.
TEST(BrowseFile, EntersADirectoryAndGoesUpToTheDriveRoot) {
  BrowseRig rig;
  rig.device.Press("Down").Press("Enter");  // into SRC
  rig.Browse();
  EXPECT_EQ(rig.PathLine(), Line(rig.tree.Path("work/SRC/.."), 46));
  EXPECT_EQ(rig.Row(9), Padded("               │              │           │          │        │"));
  EXPECT_EQ(rig.files.CurrentDirectory(), rig.tree.Path("work/SRC"));

  BrowseRig up;
  // No Down is needed between the last two Enters, because a new listing starts on its first
  // entry. Going up from SRC therefore selects ".." in work/, not SRC, and the next Enter reaches
  // the root.
  up.device.Press("Down").Press("Enter").Press("Enter").Press("Enter");  // SRC, .., ..
  up.Browse();
  EXPECT_EQ(up.files.CurrentDirectory(), up.tree.Root());
  // The root of a drive has no "..".
  EXPECT_EQ(up.PathLine(), Line(up.tree.Path("empty"), 46));
  EXPECT_EQ(up.Text(17, 9, 14), " work         ");
}

// Which drive is current follows from the directory: entering SRC as a plain subdirectory of A
// still switches to B, because SRC is B's root.
TEST(BrowseFile, EnteringTheRootOfAnotherDriveMakesItCurrent) {
  BrowseRig rig;
  // Replaces the rig's three drives with two, the second rooted inside the first, before the
  // browser starts.
  rig.files = LockedFiles({rig.tree.Root(), rig.tree.Path("work/SRC")}, rig.tree.Path("work"));
  rig.device.Press("Down").Press("Enter");
  rig.Browse();
  EXPECT_EQ(rig.PathLine(), Line(rig.tree.Path("work/SRC/"), 46));  // no ".." at a drive root
  EXPECT_EQ(rig.Fore(33, 22), 14);
  EXPECT_EQ(rig.Fore(27, 22), rig.colors[screen::MenuText]);
}

// The Down at the start moves the selection off the first entry, so the test also shows that a
// mere selection does not reach fileName or hostPath.
TEST(BrowseFile, EscapeGivesBackTheFileName) {
  for (const char* way : {"list", "drive panel"}) {
    BrowseRig rig;
    rig.device.Press("Down");
    // Right highlights drive B without choosing it, so Esc has a pending choice to drop.
    if (std::string(way) == "drive panel") rig.device.Press("Tab").Press("Right");
    rig.device.Press("Esc");
    EXPECT_EQ(rig.Browse(), End::Returned) << way;
    EXPECT_FALSE(rig.chosen) << way;
    EXPECT_EQ(rig.fileName, "*.pas") << way;
    EXPECT_EQ(rig.hostPath, "") << way;
  }
}

// Opening the panel blanks the path line and the list. The highlighted drive and the current drive
// are separate: after Right the bar is on B, while A keeps colour 14 until a drive is chosen with
// Enter.
TEST(BrowseFile, DrivePanel) {
  BrowseRig rig;
  rig.device.Press("Tab").Press("Right");
  rig.Browse();
  // Read from column 16 and 48 wide, to cover the margin columns that PathLine leaves out.
  EXPECT_EQ(rig.Text(16, 3, 48), Line("", 48));
  EXPECT_EQ(rig.Row(8), Padded("               │              │           │          │        │"));
  EXPECT_EQ(rig.Attr(17, 8), rig.AttrOf(screen::MenuBack, screen::MenuText));
  EXPECT_EQ(rig.Attr(33, 22), rig.AttrOf(screen::MenuSelBack, screen::MenuSelText));
  EXPECT_EQ(rig.Fore(27, 22), 14);

  BrowseRig letters;  // End, Left, Home, Right by their letters
  // The bar starts on A and goes to C, B, A and B, so each of the four letters has to work for it
  // to end on B.
  letters.device.Press("Tab").Type("OKGM");
  letters.Browse();
  EXPECT_EQ(letters.Attr(33, 22), letters.AttrOf(screen::MenuSelBack, screen::MenuSelText));
  EXPECT_EQ(letters.Back(27, 22), letters.colors[screen::MenuBack]);
}

// The first Enter lists the drive's root, which has neither ".." nor entries. The second Enter and
// the Down then act on an empty list and must change nothing; the path line shows the directory
// with a bare slash.
TEST(BrowseFile, ChoosingAnEmptyDriveListsItsRoot) {
  BrowseRig rig;
  rig.device.Press("Tab").Press("Right").Press("Enter").Press("Enter").Press("Down");
  rig.Browse();
  EXPECT_EQ(rig.PathLine(), Line(rig.tree.Path("empty/"), 46));
  EXPECT_EQ(rig.Row(8), Padded("               │              │           │          │        │"));
  EXPECT_EQ(rig.Fore(33, 22), 14);
  EXPECT_EQ(rig.files.CurrentDirectory(), rig.tree.Path("empty"));
}

// Drive C's directory does not exist, so choosing it gives one bell and a message in place of a
// listing.
TEST(BrowseFile, AnInactiveDriveIsReportedAndThePanelStaysOpen) {
  BrowseRig rig;
  rig.device.Press("Tab").Press("End").Press("Enter");
  rig.Browse();
  EXPECT_EQ(rig.Text(29, 16, 20), "Диск  C:  не активен");
  EXPECT_EQ(rig.device.Bells(), 1);

  BrowseRig after;
  // The second Enter closes the message. Home and Enter then work in the panel that is still open
  // and choose A, which lists the drive's root and not work/, where the browser started.
  after.device.Press("Tab").Press("End").Press("Enter").Press("Enter").Press("Home").Press("Enter");
  EXPECT_EQ(after.Browse(), End::ScriptEnded);
  EXPECT_EQ(after.PathLine(), Line(after.tree.Path("empty"), 46));
  EXPECT_EQ(after.files.CurrentDirectory(), after.tree.Root());
}

// The failed directory change must leave the old listing, its selection and the current directory
// in place.
TEST(BrowseFile, ADirectoryThatCannotBeEnteredLeavesTheListing) {
  BrowseRig rig;
  rig.files.locked = rig.tree.Path("work/SRC");
  rig.device.Press("Down").Press("Enter");
  rig.Browse();
  // The two words are looked for separately because the directory's name stands between them.
  EXPECT_NE(rig.Row(16).find("Каталог  "), std::string::npos);
  EXPECT_NE(rig.Row(16).find("недоступен"), std::string::npos);

  BrowseRig after;
  after.files.locked = after.tree.Path("work/SRC");
  // The second Enter closes the message. Down reaches PROG.PAS only if the selection is still on
  // SRC; from the first entry it would stop at SRC.
  after.device.Press("Down").Press("Enter").Press("Enter").Press("Down").Press("Enter");
  EXPECT_EQ(after.Browse(), End::Returned);
  EXPECT_EQ(after.fileName, after.tree.Path("work/PROG.PAS"));
  EXPECT_EQ(after.files.CurrentDirectory(), after.tree.Path("work"));
}

// Eleven entries fit in the twelve rows, so End moves the bar to row 8 + 10 = 18 and the top stays
// at "..". Thirty do not, so the page shows entries 19 to 30.
TEST(BrowseFile, PagesOfElevenAndThirtyEntries) {
  for (int count : {11, 30}) {
    BrowseRig rig;
    rig.tree.Dir("many");
    // File number i is entry i + 1 because ".." comes first; that is why entry 19, the top of the
    // last page, reads F18.
    for (int i = 1; i < count; ++i) {  // with ".." the listing has `count` entries
      char name[32];
      std::snprintf(name, sizeof name, "many/F%02d.JMK", i);
      rig.tree.File(name, "");
    }
    rig.files.SetCurrentDirectory(rig.tree.Path("many"));
    rig.device.Press("End");
    rig.Browse();
    int lastRow = count == 11 ? 18 : 19;
    EXPECT_EQ(rig.Text(17, lastRow, 14), count == 11 ? " F10.JMK      " : " F29.JMK      ");
    EXPECT_EQ(rig.Text(17, 8, 14), count == 11 ? " ..           " : " F18.JMK      ");
    EXPECT_EQ(rig.Attr(17, lastRow), rig.AttrOf(screen::MenuSelBack, screen::MenuSelText));
    EXPECT_EQ(rig.con.Screen().cursorY, lastRow);
  }
}

// The name cell has a leading blank, twelve characters of the name and a "~" that marks the cut. A
// path that is too long loses its beginning, so the file name at its end stays visible.
TEST(BrowseFile, LongNamesAndLongPaths) {
  BrowseRig rig;
  std::string deep = "work/a directory with a long name/and another long one";
  rig.tree.Dir(deep);
  rig.tree.File(deep + "/программа для урока.pas", "");
  rig.files.SetCurrentDirectory(rig.tree.Path(deep));
  rig.device.Press("Down").Press("Enter");
  rig.Browse();
  EXPECT_EQ(rig.Text(17, 9, 14), " программа дл~");
  EXPECT_EQ(rig.Text(16, 3, 48).substr(0, 5), "  ...");
  // Cut in code page 866, where a character is one byte, so that substr counts screen columns;
  // UTF-8 would count each Cyrillic letter twice. Three dots and the last 43 characters fill the
  // 46 columns.
  std::string full = Cp866(rig.tree.Path(deep + "/программа для урока.pas"));
  EXPECT_EQ(rig.PathLine(), platform::Utf8("..." + full.substr(full.size() - 43)));
  EXPECT_EQ(rig.fileName, Cp866(rig.tree.Path(deep + "/программа для урока.pas")));
  EXPECT_EQ(rig.hostPath, rig.tree.Path(deep + "/программа для урока.pas"));
}

// Links are classified by their target: linkdir counts as a directory and linkfile.pas has the
// three bytes of file.pas. A link to nowhere, a pipe and names that begin with a dot are left out.
TEST(ReadListing, ListsDirectoriesAndFilesAsTheirLinksPointAndNothingElse) {
  TempTree tree;
  tree.Dir("d/sub");
  tree.File("d/file.pas", "abc");
  tree.File("d/.hidden.pas", "");
  tree.Dir("d/.hiddendir");
  ASSERT_EQ(symlink("sub", tree.Path("d/linkdir").c_str()), 0);
  ASSERT_EQ(symlink("file.pas", tree.Path("d/linkfile.pas").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", tree.Path("d/broken.pas").c_str()), 0);
  ASSERT_EQ(mkfifo(tree.Path("d/pipe.pas").c_str(), 0600), 0);
  platform::SystemFiles files;
  std::vector<DirEntry> entries;
  ASSERT_TRUE(ReadListing(files, tree.Path("d"), false, entries));
  std::vector<std::string> seen;
  // Joining name and size text checks kind, size and order with a single comparison.
  for (const DirEntry& e : entries) seen.push_back(e.name + " " + SizeText(e.kind, e.size));
  EXPECT_EQ(seen,
            (std::vector<std::string>{".. \x10UP-DIR\x11", "linkdir \x10SUB-DIR\x11",
                                      "sub \x10SUB-DIR\x11", "file.pas 3", "linkfile.pas 3"}));
  // With true, as for the root of a drive, there is no "..". The vector is reused, so linkdir at
  // the front also shows that the old contents were replaced and not added to.
  ASSERT_TRUE(ReadListing(files, tree.Path("d"), true, entries));
  EXPECT_EQ(entries.front().name, "linkdir");
  EXPECT_FALSE(ReadListing(files, tree.Path("none"), false, entries));
  EXPECT_EQ(entries.front().name, "linkdir");  // untouched
}

// The files are created in descending order, so the expected ascending order does not simply
// repeat the order of creation. The size of 10001 is the files plus "..".
TEST(ReadListing, EveryEntryOfTenThousand) {
  TempTree tree;
  tree.Dir("big");
  for (int i = 0; i < 10000; ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "big/P%05d.PAS", 9999 - i);
    tree.File(name, "");
  }
  platform::SystemFiles files;
  std::vector<DirEntry> entries;
  ASSERT_TRUE(ReadListing(files, tree.Path("big"), false, entries));
  ASSERT_EQ(entries.size(), 10001u);
  EXPECT_EQ(entries[1].name, "P00000.PAS");
  EXPECT_EQ(entries.back().name, "P09999.PAS");
}

// A folder of `count` files, listed as far as the caller lets it, and one
// whose listing needs more memory than the program may have.
class HugeFolderFiles : public TreeFiles {
 public:
  using TreeFiles::TreeFiles;
  size_t count = 0;
  bool ListDirectory(const std::string& path, size_t maxEntries,
                     std::vector<platform::HostEntry>& entries) override {
    // Stands in for a listing that runs out of memory, without really using it up.
    if (path == "exhausted") throw std::bad_alloc();
    entries.clear();
    // Stops at the limit the caller passes, so the size of the result shows that ReadListing asked
    // for a bounded number.
    for (size_t i = 0; i < std::min(count, maxEntries); ++i)
      entries.push_back({"P" + std::to_string(i) + ".PAS", platform::HostKind::File, 0, {}});
    return true;
  }
};

// The folder has three times as many files as the bound, and the finished list must have exactly
// the bound as its size. The bad_alloc must come back as false, not leave ReadListing as an
// exception, and the earlier list must survive it.
TEST(ReadListing, AHugeFolderKeepsABoundedListAndAnExhaustedMemoryFailsTheListing) {
  TempTree tree;
  HugeFolderFiles files{{tree.Root()}, tree.Root()};
  files.count = 3 * kMaxListedEntries;
  std::vector<DirEntry> entries;
  ASSERT_TRUE(ReadListing(files, "huge", false, entries));
  EXPECT_EQ(entries.size(), kMaxListedEntries);
  EXPECT_FALSE(ReadListing(files, "exhausted", false, entries));
  EXPECT_EQ(entries.size(), kMaxListedEntries);  // untouched
}

}  // namespace
}  // namespace browser
