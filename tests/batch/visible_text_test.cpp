// SPDX-License-Identifier: MIT
// File names from outside never reach the reader's terminal as controls.
#include "batch/visible_text.h"

#include <gtest/gtest.h>

#include "batch_rig.h"

namespace batch_test {
namespace {

TEST(VisibleText, ControlCharactersAreShownAsGlyphs) {
  struct Case {
    std::string host;
    std::string shown;
  };
  const Case cases[] = {
      {"prog.avt", "prog.avt"},
      {"Ученик 1.pas", "Ученик 1.pas"},
      {"\x1b]0;title\x07.avt", "←]0;title•.avt"},
      {"a\x1b[2Jb", "a←[2Jb"},
      {"tab\there\r\n", "tab○here♪◙"},
      {"del\x7f", "del⌂"},
      {"c1\xc2\x9b"
       "31m",
       "c1?31m"},  // CSI as a UTF-8 character
      {"raw\x9b"
       "31m",
       "raw?31m"},                // CSI as a lone byte
      {"over\xc0\x9b", "over?"},  // an overlong form of ESC
      {"cut\xd0", "cut?"},        // a sequence cut short
      {"\xed\xa0\x80", "?"},      // a surrogate
      {"日本.pas", "日本.pas"},
  };
  for (const Case& c : cases) EXPECT_EQ(batch::VisibleText(c.host), c.shown) << c.host;
}

// Every report that names the program or input file shows it made visible.
TEST_F(BatchTest, ReportsNameFilesWithControlsMadeVisible) {
  const std::string name = "\x1b]0;owned\x07\x1b[2J.avt";
  const std::string shown = "←]0;owned•←[2J.avt";
  WriteProgram(name, {"INPUT N", "DIV N,<0>,N", "STOP"});
  BatchResult missing = Batch({"run", "no\x1b[2J.avt"});
  EXPECT_EQ(missing.err, "no←[2J.avt: файл не читается\n");
  BatchResult noInput = Batch({"run", name, "--input", "\x1b[2J"});
  EXPECT_EQ(noInput.err, "←[2J: файл не читается\n");
  BatchResult fault = Batch({"run", name, "--input", "-"}, "5");
  EXPECT_EQ(fault.err.rfind(shown + ": ", 0), 0u) << fault.err;
  WriteProgram("\x1b[2J.pas", {"begin x := 1 end."});
  BatchResult error = Batch({"translate", "\x1b[2J.pas"});
  EXPECT_EQ(error.err.rfind("←[2J.pas:1:", 0), 0u) << error.err;
  for (const BatchResult* result : {&missing, &noInput, &fault, &error})
    EXPECT_EQ(result->err.find('\x1b'), std::string::npos) << result->err;
}

}  // namespace
}  // namespace batch_test
