// SPDX-License-Identifier: MIT
// What a program link carries, and the UTF-8 form of a text file.
#include "web/program_link.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "web/utf8_text.h"

namespace web {
namespace {

using core::ProgramKind;
using platform::Cp866;

// The exact bytes are compared as well as the round trip, because a format changed in the writer
// and the reader alike would still read back.
TEST(ProgramLink, BytesReadBackAsTheProgram) {
  LinkedProgram program{
      ProgramKind::Autocode, Cp866("СУММА.AVT"), {Cp866("ВВОД A ; первое"), "", "\tSTOP"}};
  std::string bytes = LinkBytes(program);
  // The three header lines (signature with version, kind, name) end in a bare LF, the program's
  // lines in CR LF. Autocode is written as 2, and the empty middle line leaves two CR LF in a row.
  EXPECT_EQ(bytes, "rudoro-program 1\n2\n" + Cp866("СУММА.AVT") + "\n" + Cp866("ВВОД A ; первое") +
                       "\r\n\r\n\tSTOP\r\n");
  std::optional<LinkedProgram> read = ReadLinkBytes(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->kind, program.kind);
  EXPECT_EQ(read->name, program.name);
  EXPECT_EQ(read->lines, program.lines);
}

// Refused in turn: no bytes, a header cut short after the signature or the kind, another version,
// kinds 4, 0 and 33, an empty name, names with a path, a leading dot, a control character or a
// wildcard, and a signature in the wrong case.
TEST(ProgramLink, BytesThatAreNoLinkAreRefused) {
  for (std::string_view bytes :
       {"", "rudoro-program 1", "rudoro-program 1\n3\n", "rudoro-program 2\n3\nP.PAS\nbegin\r\n",
        "rudoro-program 1\n4\nP.PAS\n", "rudoro-program 1\n0\nP.PAS\n",
        "rudoro-program 1\n33\nP.PAS\n", "rudoro-program 1\n3\n\n",
        "rudoro-program 1\n3\n../P.PAS\n", "rudoro-program 1\n3\nA/P.PAS\n",
        "rudoro-program 1\n3\n.hidden\n", "rudoro-program 1\n3\nP\x01.PAS\n",
        "rudoro-program 1\n3\nP*.PAS\n", "RUDORO-PROGRAM 1\n3\nP.PAS\n"}) {
    EXPECT_FALSE(ReadLinkBytes(bytes)) << bytes;
  }
  // The name may have 64 characters and no more. The accepted link also shows that a program
  // without any lines is still a link.
  std::string longName = "rudoro-program 1\n3\n" + std::string(65, 'N') + "\n";
  EXPECT_FALSE(ReadLinkBytes(longName));
  EXPECT_TRUE(ReadLinkBytes("rudoro-program 1\n3\n" + std::string(64, 'N') + "\n"));
}

// Read as a file is: 64 lines, 255 characters each, the text as it is.
TEST(ProgramLink, LinesKeptAsAFileKeepsThem) {
  std::string bytes = "rudoro-program 1\n3\nP.PAS\n";
  for (int i = 0; i < 70; ++i) bytes += std::string(i == 0 ? 300 : 1, 'x') + "\r\n";
  std::optional<LinkedProgram> read = ReadLinkBytes(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->lines.size(), 64u);
  EXPECT_EQ(read->lines[0], std::string(255, 'x'));
  read = ReadLinkBytes("rudoro-program 1\n3\nP.PAS\n{ \xEF\xF0\xE8 }\r\n");  // not decoded
  ASSERT_TRUE(read);
  EXPECT_EQ(read->lines, std::vector<std::string>{"{ \xEF\xF0\xE8 }"});
}

// The name comes from the file name in the stores: a mask such as "*.pas" gives "program.pas", and
// a full path gives only its last part. A text of blanks makes no link.
TEST(ProgramLink, TheCurrentProgramUnderItsFileName) {
  shell::ProgramStores stores;
  stores.mainChoice = core::ProgramKind::Pascal;
  stores.fileName = "*.pas";
  stores.pascalText.count = 2;
  stores.pascalText.lines[0] = "   ";
  EXPECT_FALSE(ProgramToLink(stores));  // blanks only
  stores.pascalText.lines[1] = "begin end.";
  std::optional<LinkedProgram> program = ProgramToLink(stores);
  ASSERT_TRUE(program);
  EXPECT_EQ(program->kind, ProgramKind::Pascal);
  EXPECT_EQ(program->name, "program.pas");
  // Once there is something to send, the blank first line goes with it, so line numbers stay the
  // same.
  EXPECT_EQ(program->lines, (std::vector<std::string>{"   ", "begin end."}));
  stores.fileName = "/A/" + Cp866("УРОК") + "/SUM.PAS";
  EXPECT_EQ(ProgramToLink(stores)->name, "SUM.PAS");

  stores.mainChoice = core::ProgramKind::Yamk;  // ЯМК: the cells a save writes
  EXPECT_FALSE(ProgramToLink(stores));
  // With the next free cell at 2 there is one cell to write, and untouched it comes out as nine
  // zeros.
  stores.machine.nextFreeCell = 2;
  EXPECT_EQ(ProgramToLink(stores)->lines, std::vector<std::string>{"0  0  0  0  0  0  0  0  0"});
}

// The encoding is recognised from the bytes alone, as no case names it. The UTF-8 byte order mark
// is dropped, 0x1A ends the text, and every line comes out with CR LF, while an empty file stays
// empty.
TEST(Utf8Text, DecodedAsTheProgramReadsIt) {
  struct Case {
    std::string file;
    std::string utf8;
  };
  for (const Case& c : std::vector<Case>{
           {Cp866("BEGIN { начало }\r\n\tEND.\r\n"), "BEGIN { начало }\r\n\tEND.\r\n"},
           {"{ \xEF\xF0\xE8\xE2\xE5\xF2 }\r\n", "{ привет }\r\n"},    // Windows-1251
           {"\xEF\xBB\xBF{ привет }\r\n", "{ привет }\r\n"},          // UTF-8
           {Cp866("╔═╗") + "\r\nlast line", "╔═╗\r\nlast line\r\n"},  // the last line ended
           {"a\nb\r\n\x1A after the end", "a\r\nb\r\n"},              // LF ends a line too
           {"", ""},
       }) {
    EXPECT_EQ(Utf8Text(c.file), c.utf8) << c.file;
  }
  // Far above the 255 characters at which ReadLinkBytes cuts a line.
  std::string longLine(1000, 'x');  // nothing is cut
  EXPECT_EQ(Utf8Text(longLine), longLine + "\r\n");
}

}  // namespace
}  // namespace web
