// SPDX-License-Identifier: MIT
#include "shell/colors_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_files.h"

namespace shell {
namespace {

// Checks how the text of a colour file becomes a scheme of 34 values, and where such a file is
// looked for. Read feeds a text straight to a ColorFileReader, so parsing is tested without files;
// the later tests go through LoadColors and LoadColorsFrom with files held in memory. Roles are
// filled by position: the nth line that begins with a number sets values[n - 1], whatever follows
// the number. Roles not reached keep their defaults, and a spoiled or unreadable file leaves the
// whole scheme at them.
screen::ColorScheme Read(std::string_view contents) {
  ColorFileReader reader;
  reader.Feed(contents);
  return reader.Result();
}

std::string Numbered(int count, std::string_view lineEnd = "\r\n") {
  std::string text;
  for (int n = 1; n <= count; ++n)
    text += std::to_string(n % 16) + " role " + std::to_string(n) + std::string(lineEnd);
  return text;
}

TEST(ColorFile, FullFileWithCommentsSetsAllRoles) {
  auto scheme = Read(Numbered(34));
  for (int n = 1; n <= 34; ++n) EXPECT_EQ(scheme.values[n - 1], n % 16) << n;
}

// A skipped line uses up no role: 7 is the first number accepted and sets the first role, 9 the
// second. A sign before the digits makes the line text, while blanks, tabs and backspaces are
// passed over.
TEST(ColorFile, TextLinesSignsAndBlanksAreSkipped) {
  auto scheme = Read("colours of rudoro\r\n\r\n-3 no number\r\n \t\b7 after blanks\r\n+2\r\n9");
  EXPECT_EQ(scheme.Value(screen::HelpBack), 7);
  EXPECT_EQ(scheme.Value(screen::HelpText), 9);  // the last line may end without CR
  EXPECT_EQ(scheme.Value(screen::TitleBack), screen::DefaultColors().Value(screen::TitleBack));
}

// The literal is split after \x1A because the 6 would otherwise be taken as one more hex digit of
// the escape.
TEST(ColorFile, LineConventions) {
  // CR LF, a lone CR and a lone LF each end a line; 1A ends the file.
  auto lf = Read(
      "1\n2\n3\r\n4\r5\x1A"
      "6\r\n");
  EXPECT_EQ(lf.values[0], 1);
  EXPECT_EQ(lf.values[1], 2);
  EXPECT_EQ(lf.values[2], 3);
  EXPECT_EQ(lf.values[3], 4);
  EXPECT_EQ(lf.values[4], 5);
  EXPECT_EQ(lf.values[5], screen::DefaultColors().values[5]);  // after 1A nothing counts
}

TEST(ColorFile, NumbersAreKeptAsTheirLow16Bits) {
  auto scheme = Read("65551\r\n2147483647\r\n");
  // 65551 is 0x1000F, so 15 is left.
  EXPECT_EQ(scheme.values[0], 65551 & 0xFFFF);
  EXPECT_EQ(scheme.values[1], 0xFFFF);
  EXPECT_EQ(scheme[screen::HelpText], 0xFF);
}

TEST(ColorFile, ANumberAbove2147483647SpoilsTheWholeFile) {
  // 5 and 6 are read before the number that is one too large, yet they are dropped as well.
  auto scheme = Read("5\r\n6\r\n2147483648\r\n7\r\n");
  EXPECT_EQ(scheme.values, screen::DefaultColors().values);
  auto huge = Read("5\r\n" + std::string(5000, '9') + "\r\n");
  EXPECT_EQ(huge.values, screen::DefaultColors().values);
}

TEST(ColorFile, ShortAndBinaryFiles) {
  auto shortFile = Read("0\r\n0\r\n");
  EXPECT_EQ(shortFile.values[0], 0);
  EXPECT_EQ(shortFile.values[2], 12);  // the roles not reached keep their defaults
  std::string binary;
  // 7919 is odd, so every 256 steps yield each byte value once, in a scattered order.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) % 256);
  ColorFileReader reader;
  reader.Feed(binary);
  auto scheme = reader.Result();
  EXPECT_EQ(scheme.values.size(), 34u);
  auto more = Read(Numbered(40));
  EXPECT_EQ(more.values[33], 34 % 16);
}

TEST(ColorFile, LoadColorsReadsConfigInTheCurrentFolder) {
  testing_rig::MemoryFiles files("/home/pupil");
  files.File("/config.clr", "5\r\n");  // not the current folder's
  EXPECT_EQ(LoadColors(files).values, screen::DefaultColors().values);
  files.File("config.clr", Numbered(3, "\n") + "\x1A" + "9\r\n");  // read as the host's lines
  EXPECT_EQ(LoadColors(files).values, Read(Numbered(3)).values);
}

TEST(ColorFile, AnyFailureOfTheFileGivesTheDefaults) {
  using testing_rig::FileFault;
  for (FileFault fault : {FileFault::NotFound, FileFault::PermissionDenied, FileFault::FileTooLarge,
                          FileFault::IsDirectory}) {
    testing_rig::MemoryFiles files;
    files.File("config.clr", "2\r\n");
    // The file itself is good and would give 2, so the defaults can come only from the failed
    // read.
    files.Fail(testing_rig::FileCall::ReadLines, "config.clr", fault);
    EXPECT_EQ(LoadColors(files).values, screen::DefaultColors().values);
  }
  testing_rig::MemoryFiles folder;
  folder.Dir("config.clr");
  EXPECT_EQ(LoadColors(folder).values, screen::DefaultColors().values);
}

TEST(ColorFile, PlacesAreTheCurrentFolderTheUsersAndTheMachines) {
  struct Case {
    const char* xdg;
    const char* home;
    std::vector<std::string> places;
  };
  const std::string here = "config.clr", lab = "/etc/rudoro/config.clr";
  // An unset, empty or relative first value gives way to .config under the home folder; when there
  // is no home either, the user's place drops out of the list.
  for (const Case& c : std::vector<Case>{
           {"/x/conf", "/home/p", {here, "/x/conf/rudoro/config.clr", lab}},
           {nullptr, "/home/p", {here, "/home/p/.config/rudoro/config.clr", lab}},
           {"", "/home/p", {here, "/home/p/.config/rudoro/config.clr", lab}},
           {"conf", "/home/p", {here, "/home/p/.config/rudoro/config.clr", lab}},  // relative
           {nullptr, nullptr, {here, lab}},
           {nullptr, "", {here, lab}},
       }) {
    EXPECT_EQ(ColorFilePlaces(c.xdg, c.home), c.places) << (c.xdg ? c.xdg : "unset");
  }
}

TEST(ColorFile, TheFirstPlaceHoldingAFileGivesTheColours) {
  const std::vector<std::string> places{"config.clr", "/user/config.clr", "/lab/config.clr"};
  testing_rig::MemoryFiles files("/pupil");
  EXPECT_EQ(LoadColorsFrom(files, places).values, screen::DefaultColors().values);  // none
  files.File("/lab/config.clr", "3\r\n");
  EXPECT_EQ(LoadColorsFrom(files, places).values[0], 3);
  files.File("/user/config.clr", "4\r\n");
  EXPECT_EQ(LoadColorsFrom(files, places).values[0], 4);
  // The same place as config.clr, since the current folder is /pupil.
  files.Dir("/pupil/config.clr");
  EXPECT_EQ(LoadColorsFrom(files, places).values[0], 4);  // a folder is no colour file
  testing_rig::MemoryFiles withOwn("/pupil");
  withOwn.File("/lab/config.clr", "3\r\n");
  withOwn.File("config.clr", "2\r\n");
  EXPECT_EQ(LoadColorsFrom(withOwn, places).values[0], 2);
  // A spoiled or unreadable file means the defaults, not the next place's colours.
  withOwn.File("config.clr", "9999999999\r\n");
  EXPECT_EQ(LoadColorsFrom(withOwn, places).values, screen::DefaultColors().values);
  withOwn.File("config.clr", "2\r\n");
  withOwn.Fail(testing_rig::FileCall::ReadLines, "config.clr",
               testing_rig::FileFault::PermissionDenied);
  EXPECT_EQ(LoadColorsFrom(withOwn, places).values, screen::DefaultColors().values);
}

}  // namespace
}  // namespace shell
