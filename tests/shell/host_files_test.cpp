// SPDX-License-Identifier: MIT
#include "platform/host_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <random>
#include <thread>

#include "in_child.h"
#include "temp_tree.h"

namespace platform {
namespace {

using testing_rig::InChild;
using testing_rig::TempTree;

// Checks SystemFiles on real files in a temporary folder: how ReadLines splits and limits a text,
// what WriteLines leaves behind when a save succeeds, is refused, fails or is killed, and how
// drive roots are picked from a mount table. Each file test builds its own TempTree, calls
// SystemFiles and then looks at the lines, bytes, modes or names. The saves that hit a size limit
// or get killed run in a child process. The reading tests pass the limits below: 64 lines, 765
// bytes of each.
constexpr LineLimits kProgramLimits{64, 765};

std::vector<std::string> LinesOf(const TempTree& tree, std::string_view content,
                                 LineLimits limits = kProgramLimits) {
  tree.File("f", content);
  SystemFiles files;
  std::vector<std::string> lines;
  EXPECT_TRUE(files.ReadLines(tree.Path("f"), limits, lines));
  return lines;
}

using Lines = std::vector<std::string>;

// A line end closes a line rather than separating two, so A CR LF gives no empty line after it. CR
// LF is one end, but CR CR LF is a lone CR and a pair, hence the empty line there. 1A stops the
// reading even inside a line, and what came before it is kept. The NUL case gives its lengths, 5
// and 3, since a plain literal would end at the NUL.
TEST(ReadLines, LineConventions) {
  struct Case {
    std::string content;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"A", {"A"}},
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\rB\r", {"A", "B"}},
      {"A\nB\n", {"A", "B"}},  // a lone LF ends a line too (files from the host's editors)
      {"A\r\n\nB", {"A", "", "B"}},
      {"A\r\n\r\nB", {"A", "", "B"}},
      {"A\r\r\n", {"A", ""}},
      {"\r\n", {""}},
      {"A\r\n\x1A"
       "B\r\n",
       {"A"}},
      {"A\x1A", {"A"}},
      {"\x1A\r\n", {}},
      {std::string("A\0B\r\n", 5), {std::string("A\0B", 3)}},
  };
  TempTree tree;
  for (const Case& c : cases) EXPECT_EQ(LinesOf(tree, c.content), c.lines) << c.content;
}

TEST(ReadLines, KeepsWithinTheLimits) {
  TempTree tree;
  std::string seventy;
  for (int i = 1; i <= 70; ++i) seventy += std::to_string(i) + "\r\n";
  Lines lines = LinesOf(tree, seventy);
  ASSERT_EQ(lines.size(), 64u);
  EXPECT_EQ(lines.back(), "64");

  lines = LinesOf(tree, std::string(1 << 20, 'x') + "\r\nnext");  // a line of a megabyte
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(765, 'x'));
  EXPECT_EQ(lines[1], "next");

  // CR as the last byte of one read and LF as the first of the next.
  lines = LinesOf(tree, std::string(64 * 1024 - 1, 'y') + "\r\nB");
  // 65535 letters put the CR at the end of the first 64 KiB; taking the pair for two ends would
  // add an empty line before B.
  EXPECT_EQ(lines, (Lines{std::string(765, 'y'), "B"}));
}

TEST(ReadLines, AGigabyteFileReadsOnlyItsFirstLines) {
  TempTree tree;
  std::string start;
  for (int i = 0; i < 70; ++i) start += "line\r\n";
  tree.File("big", start);
  // The file grows to 1 GiB without taking up the disk space; the lines before the hole are enough
  // to fill the limit of 64.
  ASSERT_EQ(truncate(tree.Path("big").c_str(), 1LL << 30), 0);  // sparse
  SystemFiles files;
  Lines lines;
  ASSERT_TRUE(files.ReadLines(tree.Path("big"), kProgramLimits, lines));
  EXPECT_EQ(lines.size(), 64u);

  // 64 megabytes of NUL bytes and no line end: one line, cut.
  tree.File("zeros", "");
  ASSERT_EQ(truncate(tree.Path("zeros").c_str(), 64LL << 20), 0);
  ASSERT_TRUE(files.ReadLines(tree.Path("zeros"), kProgramLimits, lines));
  // The 64 lines of the read before are gone: ReadLines replaces what the vector held.
  EXPECT_EQ(lines, (Lines{std::string(765, '\0')}));
}

// Reading ends after the first 16 MiB: what a line end far beyond would
// begin is never looked at.
TEST(ReadLines, StopsLookingFarBeyondWhatCanBeKept) {
  TempTree tree;
  tree.File("far", "");
  ASSERT_EQ(truncate(tree.Path("far").c_str(), 17LL << 20), 0);
  std::ofstream(tree.Path("far"), std::ios::binary | std::ios::app) << "\r\nfar\r\n";
  SystemFiles files;
  Lines lines;
  ASSERT_TRUE(files.ReadLines(tree.Path("far"), kProgramLimits, lines));
  EXPECT_EQ(lines, (Lines{std::string(765, '\0')}));
}

TEST(ReadLines, OnlyRegularFilesAndNeverBlocks) {
  TempTree tree;
  tree.Dir("dir");
  // A plain open of a pipe for reading waits for a writer, so a reader that did so would hang the
  // test here.
  ASSERT_EQ(mkfifo(tree.Path("pipe").c_str(), 0600), 0);  // nobody writes to it
  SystemFiles files;
  Lines lines;
  for (std::string path : {tree.Path("dir"), tree.Path("pipe"), std::string("/dev/null"),
                           tree.Path("missing"), std::string()}) {
    EXPECT_FALSE(files.ReadLines(path, kProgramLimits, lines)) << path;
    EXPECT_FALSE(files.IsRegularFile(path)) << path;
  }
}

TEST(ReadLines, RelativePathsFromTheCurrentDirectory) {
  TempTree tree;
  tree.File("sub/P.PAS", "X\r\n");
  SystemFiles files;
  files.SetCurrentDirectory(tree.Path("sub"));
  Lines lines;
  ASSERT_TRUE(files.ReadLines("P.PAS", kProgramLimits, lines));
  EXPECT_EQ(lines, (Lines{"X"}));
  EXPECT_TRUE(files.IsRegularFile("P.PAS"));
}

TEST(WriteLines, ExactBytesAndNoFileBesideIt) {
  TempTree tree;
  SystemFiles files;
  ASSERT_TRUE(files.WriteLines(tree.Path("P.PAS"), {"BEGIN", "", "END."}));
  // The last line gets its CR LF too, and no 1A is added; an empty list of lines makes a file of
  // no bytes.
  EXPECT_EQ(tree.Read("P.PAS"), "BEGIN\r\n\r\nEND.\r\n");
  ASSERT_TRUE(files.WriteLines(tree.Path("E.PAS"), {}));
  EXPECT_EQ(tree.Read("E.PAS"), "");
  EXPECT_EQ(tree.Names().size(), 2u);
}

TEST(WriteLines, ReplacingKeepsPermissionsAndWritesThroughLinks) {
  TempTree tree;
  tree.File("old.pas", "OLD\r\n");
  ASSERT_EQ(chmod(tree.Path("old.pas").c_str(), 0640), 0);
  ASSERT_EQ(symlink("old.pas", tree.Path("link.pas").c_str()), 0);
  SystemFiles files;
  ASSERT_TRUE(files.WriteLines(tree.Path("link.pas"), {"NEW"}));
  EXPECT_EQ(tree.Read("old.pas"), "NEW\r\n");
  struct stat st {};
  ASSERT_EQ(lstat(tree.Path("link.pas").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat(tree.Path("old.pas").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  mode_t mask = umask(027);
  ASSERT_TRUE(files.WriteLines(tree.Path("fresh.pas"), {"X"}));
  umask(mask);
  ASSERT_EQ(stat(tree.Path("fresh.pas").c_str(), &st), 0);
  // 0666 without the bits of the mask 027 is 0640.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(WriteLines, RefusedWhereNoFileCanBe) {
  TempTree tree;
  tree.File("plain", "P");
  tree.Dir("dir");
  ASSERT_EQ(mkfifo(tree.Path("pipe").c_str(), 0600), 0);
  SystemFiles files;
  for (std::string path : {tree.Path("plain/under.pas"), tree.Path("dir"), tree.Path("dir/"),
                           tree.Path("pipe"), tree.Path("nodir/x.pas"), std::string()}) {
    EXPECT_FALSE(files.WriteLines(path, {"X"})) << path;
  }
  EXPECT_EQ(tree.Read("plain"), "P");
  EXPECT_EQ(tree.Names().size(), 3u);
  EXPECT_EQ(tree.Names("dir").size(), 0u);
}

// Root too: the file's own permission bits say it is read-only.
TEST(WriteLines, AReadOnlyFileIsNotReplaced) {
  TempTree tree;
  tree.File("ro.pas", "OLD\r\n");
  ASSERT_EQ(chmod(tree.Path("ro.pas").c_str(), 0444), 0);
  SystemFiles files;
  // The system lets root write in spite of mode 0444, so WriteLines has to look at the mode itself
  // to refuse.
  EXPECT_FALSE(files.WriteLines(tree.Path("ro.pas"), {"NEW"}));
  EXPECT_EQ(tree.Read("ro.pas"), "OLD\r\n");
}

// A file left by a save killed half-way, last changed `age` seconds ago.
void LeftBySave(const TempTree& tree, std::string_view name, time_t age) {
  tree.File(name, "half");
  // The times are set after the writing, which would bring them back to now.
  struct timespec times[2] = {{time(nullptr) - age, 0}, {time(nullptr) - age, 0}};
  utimensat(AT_FDCWD, tree.Path(name).c_str(), times, 0);
}

TEST(WriteLines, ASaveRemovesWhatKilledSavesLeftAndNothingElse) {
  TempTree tree;
  LeftBySave(tree, ".rudoro-save-aB3xY9", 120);
  LeftBySave(tree, ".rudoro-save-Qw12er", 3600);
  // Left alone are a file changed just now and names other than the prefix plus exactly six
  // letters or digits: one too short, one too long, one with a dash, one without the leading dot
  // and one with an ending.
  const std::vector<std::string> kept = {".rudoro-save-Fresh1",  // a save going on now
                                         ".rudoro-save-aB3xY",      ".rudoro-save-aB3xY90",
                                         ".rudoro-save-aB-xY9",     "rudoro-save-aB3xY9",
                                         ".rudoro-save-aB3xY9.pas", "P.PAS"};
  for (const std::string& name : kept) LeftBySave(tree, name, name == kept[0] ? 0 : 120);
  tree.Dir(".rudoro-save-Dir123");
  LeftBySave(tree, "sub/.rudoro-save-Other1", 120);  // another folder
  SystemFiles files;
  std::vector<HostEntry> listed;
  ASSERT_TRUE(files.ListDirectory(tree.Root(), 100, listed));
  for (const HostEntry& entry : listed)
    EXPECT_FALSE(entry.name.starts_with(".rudoro")) << entry.name;

  ASSERT_TRUE(files.WriteLines(tree.Path("P.PAS"), {"NEW"}));
  std::vector<std::string> names = tree.Names();
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {".rudoro-save-Dir123", "sub"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_TRUE(tree.Exists("sub/.rudoro-save-Other1"));

  EXPECT_FALSE(files.WriteLines(tree.Path("sub"), {"X"}));  // a failed save removes nothing
}

TEST(WriteLines, AFullDiskLeavesTheOldFileWholeAndNothingBesideIt) {
  TempTree tree;
  tree.File("P.PAS", "OLD\r\n");
  int result = InChild([&] {
    // Ignoring the signal turns a write beyond the limit into an error; otherwise it would end the
    // child. The 64 lines make 64 * 257 = 16448 bytes, well over 4096.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {
      4096, 4096
    };
    setrlimit(RLIMIT_FSIZE, &limit);
    SystemFiles files;
    return files.WriteLines(tree.Path("P.PAS"), Lines(64, std::string(255, 'x'))) ? 1 : 0;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(tree.Read("P.PAS"), "OLD\r\n");
  EXPECT_EQ(tree.Names(), (std::vector<std::string>{"P.PAS"}));
}

TEST(WriteLines, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
  TempTree tree;
  const Lines oldLines(64, std::string(255, 'o')), newLines(64, std::string(200, 'n'));
  SystemFiles files;
  ASSERT_TRUE(files.WriteLines(tree.Path("P.PAS"), oldLines));
  const std::string oldContent = tree.Read("P.PAS");
  ASSERT_TRUE(files.WriteLines(tree.Path("N.PAS"), newLines));
  const std::string newContent = tree.Read("N.PAS");
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    pid_t pid = fork();
    if (pid == 0) {
      SystemFiles saver;
      // The child saves without end, the new text first and then by turns, until it is killed, so
      // it never runs on into the other tests.
      for (int i = 0;; ++i) saver.WriteLines(tree.Path("P.PAS"), i % 2 ? oldLines : newLines);
    }
    // The delay is 200 to 3199 microseconds, so that the kill can land at different points of a
    // save; the fixed seed gives the same delays in each run.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
    kill(pid, SIGKILL);
    // Waiting here makes sure the child is gone before the file is read.
    waitpid(pid, nullptr, 0);
    std::string now = tree.Read("P.PAS");
    EXPECT_TRUE(now == oldContent || now == newContent) << "round " << round;
  }
}

TEST(DriveRoots, RootThenRemovableAndDataMountsInOrderAtMostSix) {
  // The roots are sorted before the cut to six: /mnt/zzz is last in the table and still gets in,
  // while /run/media/teacher/DATA would sort seventh. /mnt/backup is mounted twice but listed
  // once, /mntx is not under /mnt, and \040 is the table's octal form of a blank.
  std::string table =
      "/dev/sda1 / ext4 rw 0 0\n"
      "proc /proc proc rw 0 0\n"
      "/dev/sdc1 /media/pupil/STICK\\040TWO vfat rw 0 0\n"
      "/dev/sdb1 /media/pupil/STICK vfat rw 0 0\n"
      "/dev/sdd1 /mnt ext4 rw 0 0\n"
      "/dev/sde1 /run/media/teacher/DATA ext4 rw 0 0\n"
      "/dev/sdf1 /mnt/backup ext4 rw 0 0\n"
      "/dev/sdg1 /mnt/backup ext4 rw 0 0\n"
      "/dev/sdh1 /mntx ext4 rw 0 0\n"
      "/dev/sdi1 /home ext4 rw 0 0\n"
      "/dev/sdj1 /mnt/zzz ext4 rw 0 0";
  EXPECT_EQ(DriveRootsOfMounts(table),
            (std::vector<std::string>{"/", "/media/pupil/STICK", "/media/pupil/STICK TWO", "/mnt",
                                      "/mnt/backup", "/mnt/zzz"}));
  EXPECT_EQ(DriveRootsOfMounts(""), (std::vector<std::string>{"/"}));
  SystemFiles files;
  // The mounts of the machine running the test are not known beforehand, so only the first root is
  // checked.
  EXPECT_EQ(files.DriveRoots().front(), "/");
}

}  // namespace
}  // namespace platform
