// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "shell/program_files_jmk.h"
#include "shell/text_file_decode.h"

namespace shell {
namespace {

// Checks the text forms of a program: how a cell becomes a line of a JMK file and is read back,
// and how the raw lines of a loaded file are brought into the code page and cut to length. These
// are plain functions, so no screen or disk is needed. CellOf builds a cell from eight digits and
// sets the defined flag last, which also allows an undefined cell that still has digits.
core::Cell CellOf(core::Digits digits, bool defined) {
  core::Cell cell;
  core::SetDigits(cell, digits);
  cell.defined = defined;
  return cell;
}

TEST(JmkLine, WrittenWithTwoSpaces) {
  // Digits are written in decimal, 15 and not F, and the ninth number is the defined flag.
  EXPECT_EQ(JmkLine(CellOf({0, 0, 15, 12, 0, 0, 0, 8}, 1)), "0  0  15  12  0  0  0  8  1");
  EXPECT_EQ(JmkLine(core::Cell{}), "0  0  0  0  0  0  0  0  0");
}

TEST(JmkLine, ReadLeniently) {
  struct Case {
    const char* line;
    bool read;
  };
  // Eight numbers from 0 to 15 are needed. What follows them is ignored, even a flag of 0, so a
  // line that is read always gives a defined cell.
  for (Case c : {Case{"0  0  15  12  0  0  0  8  1", true}, Case{"0 0 15 12 0 0 0 8", true},
                 Case{"0,0,15,12,0,0,0,8", true}, Case{"\t0\b\b 0  15  12  0  0  0  8  0", true},
                 Case{"00 000 015 12 0 0 0 8 anything", true}, Case{"0;0;15;12;0;0;0;8xyz", true},
                 Case{"0 ,0 15 12 0 0 0 8", false},  // the blank ends 0, then "," is no digit
                 Case{"0  0  15", false}, Case{"", false}, Case{"   ", false},
                 Case{"0 0 16 12 0 0 0 8", false}, Case{"0 0 15 12 0 0 0 99999999999", false},
                 Case{"-1 0 15 12 0 0 0 8", false}, Case{"0 0 15 12 0 0 0 ", false}}) {
    // Nines and a cleared flag differ from what a good line gives, so a change shows, and so does
    // a refused line that leaves the cell alone.
    core::Cell cell = CellOf({9, 9, 9, 9, 9, 9, 9, 9}, 0);
    EXPECT_EQ(ReadJmkLine(c.line, cell), c.read) << c.line;
    if (c.read) {
      EXPECT_EQ(core::DigitsOfCell(cell), (core::Digits{0, 0, 15, 12, 0, 0, 0, 8})) << c.line;
      EXPECT_TRUE(cell.defined) << c.line;
    } else {
      EXPECT_EQ(Digit(cell, 0), 9) << c.line;  // untouched
    }
  }
}

TEST(JmkLine, LinesOfTheSavedRange) {
  core::MachineState machine;
  EXPECT_TRUE(JmkLines(machine).empty());  // next free cell 0
  // The next free cell counts from 1, so one line less is saved: 4 gives 3 lines and 65 gives all
  // 64.
  machine.nextFreeCell = 1;
  EXPECT_TRUE(JmkLines(machine).empty());
  machine.nextFreeCell = 4;
  EXPECT_EQ(JmkLines(machine).size(), 3u);
  machine.nextFreeCell = 65;
  EXPECT_EQ(JmkLines(machine).size(), 64u);
}

TEST(DecodeProgramLines, CodePageFilesStayAndUtf8FilesAreConverted) {
  using platform::Cp866;
  struct Case {
    std::vector<std::string> raw;
    std::vector<std::string> stored;
  };
  const std::string cp866Text = Cp866("ПРОГРАММА");
  // Plain ASCII is the same in both encodings. A byte order mark goes unless the file has to stay
  // raw, as in the last case. The split literal keeps the 0 from being read as part of \xBF.
  const std::vector<Case> cases = {
      {{"BEGIN", "END."}, {"BEGIN", "END."}},
      {{cp866Text, "X"}, {cp866Text, "X"}},
      {{"{ сумма }", "WRITE(A) { ответ }"}, {Cp866("{ сумма }"), Cp866("WRITE(A) { ответ }")}},
      // One line that is not UTF-8 keeps the whole file as it is.
      {{"{ сумма }", cp866Text}, {"{ сумма }", cp866Text}},
      {{"\xE2\x82\xAC 5"}, {"\xE2\x82\xAC 5"}},  // the euro sign is not in the code page
      {{"box \xE2\x95\x94\xE2\x95\x90"}, {Cp866("box ╔═")}},
      // A byte order mark before the first line is no part of the program.
      {{"\xEF\xBB\xBF{ сумма }", "END."}, {Cp866("{ сумма }"), "END."}},
      {{"\xEF\xBB\xBF"
        "0 0 0 0 0 0 0 1"},
       {"0 0 0 0 0 0 0 1"}},
      {{"\xEF\xBB\xBF\xE2\x82\xAC"}, {"\xEF\xBB\xBF\xE2\x82\xAC"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = c.raw;
    DecodeProgramLines(lines);
    EXPECT_EQ(lines, c.stored) << c.raw.front();
  }
}

TEST(DecodeProgramLines, LinesKeep255Characters) {
  // Of the lengths 255, 765, 0 and 256, the second and fourth are too long; the result counts
  // lines from 1.
  std::vector<std::string> lines = {std::string(255, 'b'), std::string(765, 'a'), "",
                                    std::string(256, 'c')};
  EXPECT_EQ(DecodeProgramLines(lines), (std::vector<int>{2, 4}));  // the lines that were cut
  EXPECT_EQ(lines[1], std::string(255, 'a'));

  std::string utf8;
  for (int i = 0; i < 400; ++i) utf8 += "я";
  lines = {utf8.substr(0, kRawLineBytes)};  // kept bytes end inside nothing
  DecodeProgramLines(lines);
  // The limit counts characters after the conversion: each "я" takes two bytes in UTF-8 and one,
  // 0xEF, in the code page.
  EXPECT_EQ(lines[0], std::string(255, '\xEF'));

  // The "x" shifts the text by one byte, so the cut leaves half a "я". That half must not make the
  // line pass for one that is not UTF-8.
  lines = {("x" + utf8).substr(0, kRawLineBytes)};  // cut inside a character
  DecodeProgramLines(lines);
  EXPECT_EQ(lines[0], "x" + std::string(254, '\xEF'));
}

}  // namespace
}  // namespace shell
