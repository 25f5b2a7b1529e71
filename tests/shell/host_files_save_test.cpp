// SPDX-License-Identifier: MIT
// Saves wherever the user may write the file: through links, over hard
// links, into a folder the user may not write, and on a disk that killed
// saves have filled.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <string>
#include <vector>

#include "in_child.h"
#include "platform/host_files.h"
#include "temp_tree.h"

namespace platform {
namespace {

using testing_rig::InChild;
using testing_rig::TempTree;
using Lines = std::vector<std::string>;

constexpr int kSkipped = 77;

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

bool IsLink(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

TEST(SaveThrough, EveryNameOfAFileSeesTheSave) {
  TempTree tree;
  tree.File("a.pas", "OLD\r\n");
  ASSERT_EQ(link(tree.Path("a.pas").c_str(), tree.Path("b.pas").c_str()), 0);
  const ino_t inode = InodeOf(tree.Path("a.pas"));
  SystemFiles files;
  ASSERT_TRUE(files.WriteLines(tree.Path("b.pas"), {"NEW", "TEXT"}));
  EXPECT_EQ(tree.Read("a.pas"), "NEW\r\nTEXT\r\n");
  ASSERT_TRUE(files.WriteLines(tree.Path("a.pas"), {"X"}));
  EXPECT_EQ(tree.Read("b.pas"), "X\r\n");  // shorter: the rest is cut off
  EXPECT_EQ(InodeOf(tree.Path("a.pas")), inode);
  EXPECT_EQ(InodeOf(tree.Path("b.pas")), inode);
  EXPECT_EQ(tree.Names().size(), 2u);
}

TEST(SaveThrough, LinksLeadToTheirFileEvenAMissingOne) {
  TempTree tree;
  tree.Dir("sub");
  ASSERT_EQ(symlink("sub/missing.pas", tree.Path("dangling.pas").c_str()), 0);
  ASSERT_EQ(symlink("dangling.pas", tree.Path("chain.pas").c_str()), 0);
  ASSERT_EQ(symlink("loop2.pas", tree.Path("loop1.pas").c_str()), 0);
  ASSERT_EQ(symlink("loop1.pas", tree.Path("loop2.pas").c_str()), 0);
  ASSERT_EQ(symlink("nowhere/x.pas", tree.Path("nofolder.pas").c_str()), 0);
  SystemFiles files;
  ASSERT_TRUE(files.WriteLines(tree.Path("chain.pas"), {"FIRST"}));
  EXPECT_EQ(tree.Read("sub/missing.pas"), "FIRST\r\n");
  ASSERT_TRUE(files.WriteLines(tree.Path("dangling.pas"), {"SECOND"}));
  EXPECT_EQ(tree.Read("sub/missing.pas"), "SECOND\r\n");
  EXPECT_TRUE(IsLink(tree.Path("dangling.pas")));
  EXPECT_TRUE(IsLink(tree.Path("chain.pas")));
  EXPECT_FALSE(files.WriteLines(tree.Path("loop1.pas"), {"X"}));
  EXPECT_FALSE(files.WriteLines(tree.Path("nofolder.pas"), {"X"}));
  EXPECT_TRUE(IsLink(tree.Path("loop1.pas")));
  EXPECT_TRUE(IsLink(tree.Path("nofolder.pas")));
  EXPECT_EQ(tree.Names("sub"), (std::vector<std::string>{"missing.pas"}));
}

// As a user who may write the file but not its folder (root may write any
// folder, so the test takes the place of nobody when it runs as root).
TEST(SaveThrough, AWritableFileInAFolderThatIsNotWritable) {
  TempTree tree;
  tree.File("class/P.PAS", "OLD\r\n");
  ASSERT_EQ(chmod(tree.Root().c_str(), 0755), 0);
  ASSERT_EQ(chmod(tree.Path("class/P.PAS").c_str(), 0666), 0);
  ASSERT_EQ(chmod(tree.Path("class").c_str(), 0555), 0);
  int result = InChild([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return kSkipped;
    SystemFiles files;
    if (!files.WriteLines(tree.Path("class/P.PAS"), {"NEW"})) return 1;
    if (files.WriteLines(tree.Path("class/NEW.PAS"), {"X"})) return 2;  // no room for a new name
    return 0;
  });
  chmod(tree.Path("class").c_str(), 0755);
  if (result == kSkipped) GTEST_SKIP() << "no other user to save as";
  EXPECT_EQ(result, 0);
  EXPECT_EQ(tree.Read("class/P.PAS"), "NEW\r\n");
  EXPECT_EQ(tree.Names("class"), (std::vector<std::string>{"P.PAS"}));
}

// Fills the folder with files until the disk is full.
void FillDisk(const TempTree& tree, const std::string& prefix, int& count) {
  const std::string block(4096, 'f');
  for (count = 0; count < 1000; ++count) {
    std::string path = tree.Path(prefix + std::to_string(100000 + count));
    int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0) return;
    bool full = write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size());
    close(fd);
    if (full) return;
  }
}

// On a small disk of its own (a tmpfs in a mount namespace of the child).
// Codes: 1 the leftovers kept the room, 2 a rewrite in place damaged the
// old file on a full disk.
int SaveOnAFullSmallDisk(const TempTree& tree) {
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", tree.Root().c_str(), "tmpfs", 0, "size=64k") != 0)
    return kSkipped;
  int leftovers = 0;
  FillDisk(tree, ".rudoro-save-", leftovers);  // "XXXXXX" is six digits here
  const time_t longAgo = time(nullptr) - 3600;
  for (int i = 0; i < leftovers + 1; ++i) {
    struct timespec times[2] = {{longAgo, 0}, {longAgo, 0}};
    utimensat(AT_FDCWD, tree.Path(".rudoro-save-" + std::to_string(100000 + i)).c_str(), times, 0);
  }
  SystemFiles files;
  const Lines program(16, std::string(250, 'p'));
  if (!files.WriteLines(tree.Path("P.PAS"), program)) return 1;
  if (link(tree.Path("P.PAS").c_str(), tree.Path("Q.PAS").c_str()) != 0) return 1;
  int filler = 0;
  FillDisk(tree, "filler", filler);
  if (files.WriteLines(tree.Path("Q.PAS"), Lines(64, std::string(250, 'q')))) return 2;
  return tree.Read("P.PAS") == tree.Read("Q.PAS") && tree.Read("P.PAS").size() == 16 * 252 ? 0 : 2;
}

TEST(SaveThrough, KilledSavesLeftoversMakeRoomAndAFullDiskKeepsTheOldFile) {
  TempTree tree;
  int result = InChild([&] { return SaveOnAFullSmallDisk(tree); });
  if (result == kSkipped) GTEST_SKIP() << "no mount namespace for a small disk";
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace platform
