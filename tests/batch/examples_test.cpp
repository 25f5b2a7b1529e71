// SPDX-License-Identifier: MIT
// The example programs shipped in examples/: each one, in all three
// languages, run through rudoro-batch with its input and its expected output.
#include <string>
#include <vector>

#include "batch/exit_codes.h"
#include "batch_rig.h"

namespace batch_test {
namespace {

using namespace batch;

// Drives the shipped example programs through the batch command and compares exit code, output and
// error text with tables. Each row names a program file below RUDORO_EXAMPLES_DIR, which Example
// turns into a full path. The numbers go in as standard input through "--input -", so no input
// file is written.
std::string Example(const std::string& name) {
  return std::string(RUDORO_EXAMPLES_DIR) + "/" + name;
}

struct RunCase {
  std::string name;  // without the extension
  std::string input;
  std::string output;
};

TEST_F(BatchTest, ExamplesGiveTheSameResultsInEveryLanguage) {
  // In the maximum rows the first number is the count: "3 -9 -2 -4" means three numbers, and -2
  // would be missed by a maximum that starts from 0. 12! is the largest factorial that fits in 32
  // signed bits.
  const std::vector<RunCase> cases = {
      {"add", "2 3", "5\n"},
      {"add", "-7 4", "-3\n"},
      {"countdn", "3", "3\n2\n1\n"},
      {"countdn", "1", "1\n"},
      {"countdn", "0", "0\n"},  // a number below 1 is printed alone
      {"countdn", "-5", "-5\n"},
      {"maximum", "4 -5 8 2 7", "8\n"},
      {"maximum", "3 -9 -2 -4", "-2\n"},
      {"maximum", "1 6", "6\n"},
      {"fact", "5", "120\n"},
      {"fact", "12", "479001600\n"},
      {"fact", "1", "1\n"},
      {"fact", "0", "1\n"},
      {"forsum", "100", "5050\n"},
      {"forsum", "1", "1\n"},
      {"forsum", "0", "0\n"},
  };
  for (const RunCase& c : cases) {
    for (const char* extension : {".jmk", ".avt", ".pas"}) {
      std::string file = Example(c.name + extension);
      BatchResult run = Batch({"run", file, "--input", "-"}, c.input);
      EXPECT_EQ(run.code, kExitDone) << file << " < " << c.input << "\n" << run.err;
      EXPECT_EQ(run.out, c.output) << file << " < " << c.input;
    }
  }
}

TEST_F(BatchTest, TheMistakeExamplesShowTheirErrorMessages) {
  struct Case {
    std::string file;
    int code;
    std::string firstErrorLine;
  };
  // The .jmk file fails only while running, so its message gives a machine address; the other two
  // fail in translation and give line and column.
  for (const Case& c : std::vector<Case>{
           {"mistake.jmk", kExitRunError, ": адрес 04: Неопределен операнд по адресу 14"},
           {"mistake.avt", kExitTranslationError, ":3:17: Неверный разделитель"},
           {"mistake.pas", kExitTranslationError, ":10:4: Синтаксическая ошибка"},
       }) {
    std::string file = Example(c.file);
    BatchResult run = Batch({"run", file, "--input", "-"}, "2 3");
    EXPECT_EQ(run.code, c.code) << c.file;
    EXPECT_EQ(run.out, "") << c.file;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), file + c.firstErrorLine);
  }
}

}  // namespace
}  // namespace batch_test
