// SPDX-License-Identifier: MIT
// Small programs in the three languages run from their files: the numbers
// they print and the exit code.
#include <string>
#include <vector>

#include "batch/exit_codes.h"
#include "batch_rig.h"
#include "platform/cp866.h"
#include "sample_programs.h"

namespace batch_test {
namespace {

using namespace batch;

// Runs a table of small programs through the batch command, each row becoming a test of its own.
// ProgramRun writes the row's program and optional input file, builds the arguments and compares
// output, exit code and the presence of an error message. The program texts below are shared by
// several rows, so a change to one alters the expected numbers and step counts of all its rows.
// The plain BatchTest cases at the end cover standard input and file encodings, which the table
// has no field for.
struct ProgramCase {
  const char* name;
  const char* file;
  std::vector<std::string> lines;
  const char* input;  // the --input file's text; nullptr: no --input
  std::vector<std::string> options;
  std::string out;
  int code;
};

// Address FC as a source reads a number and as a target prints one. Five commands of four bytes
// fill 00 to 13, so the operands start at 14: 14 and 18 are added into 1C.
const std::vector<std::string> kAddTwo = {JmkLine("00FC0014"), JmkLine("00FC0018"),
                                          JmkLine("0114181C"), JmkLine("001C00FC"),
                                          JmkLine("77000000")};
// Input goes straight to output in one transfer, with no arithmetic that could overflow.
const std::vector<std::string> kEcho = {JmkLine("00FC00FC"), JmkLine("77000000")};
// Takes 1 + 3n + 1 instructions for n of 1 or more. For n = 1 that is 5, so a limit of 5 passes
// and 4 does not; for n = 3 a limit of 5 ends right after the second OUTPUT.
const std::vector<std::string> kCountdown = {"        INPUT N", "L1:     OUTPUT N",
                                             "        SUB N,<1>,N", "        IFGO L1",
                                             "        STOP"};
// 1 + 2 n + 2 instructions for the input n.
const std::vector<std::string> kSilentCountdown = {"INPUT N", "L1: SUB N,<1>,N", "IFGO L1",
                                                   "OUTPUT N", "STOP"};
// Both results are computed before either is printed, so a division by zero leaves the output
// empty.
const std::vector<std::string> kDivide = {"INPUT A",  "INPUT B",  "DIV A,B,C", "MOD A,B,D",
                                          "OUTPUT C", "OUTPUT D", "STOP"};
using testing_rig::kPascalFactorial;
using testing_rig::kPascalForSum;
using testing_rig::kPascalMaximum;
using testing_rig::kPascalSum;

// Several rows sit on either side of a boundary. A sum of 2147483646 is accepted and 2147483647
// already overflows, while a bare transfer still carries -2147483648. With the default limit,
// input 499998 needs 1 + 999996 + 2 = 999999 steps and finishes, but 500000 needs 1000003 and is
// cut before its only OUTPUT. For -7 and 2 the quotient is -3 with remainder -1, where rounding
// down would give -4 and 1.
const ProgramCase kCases[] = {
    {"JmkAddsTwoNumbers", "add.jmk", kAddTwo, "2 3", {}, "5\n", kExitDone},
    {"JmkNegativeNumbers", "add.jmk", kAddTwo, "-7\n-8\n", {}, "-15\n", kExitDone},
    {"JmkSumAtTheTopOfTheRange", "add.jmk", kAddTwo, "2147483645 1", {}, "2147483646\n", kExitDone},
    {"JmkSumOverflows", "add.jmk", kAddTwo, "2147483646 1", {}, "", kExitRunError},
    {"JmkTransfersTheLowestWord", "echo.jmk", kEcho, "-2147483648", {}, "-2147483648\n", kExitDone},
    {"JmkWithoutCellsFailsAtItsFirstCommand", "empty.jmk", {}, nullptr, {}, "", kExitRunError},
    {"AvtCountsDown", "down.avt", kCountdown, "3", {}, "3\n2\n1\n", kExitDone},
    {"AvtPlusSignAndBlankLines", "down.avt", kCountdown, "\n\t +2 \r\n", {}, "2\n1\n", kExitDone},
    {"AvtStepLimitCutsTheOutput",
     "down.avt",
     kCountdown,
     "3",
     {"--max-steps", "5"},
     "3\n2\n",
     kExitStepLimit},
    {"AvtStopWithinTheLimit", "down.avt", kCountdown, "1", {"--max-steps=5"}, "1\n", kExitDone},
    {"AvtStopJustBeyondTheLimit",
     "down.avt",
     kCountdown,
     "1",
     {"--max-steps", "4"},
     "1\n",
     kExitStepLimit},
    {"AvtDefaultLimitIsAMillion", "quiet.avt", kSilentCountdown, "499998", {}, "0\n", kExitDone},
    {"AvtDefaultLimitReached", "quiet.avt", kSilentCountdown, "500000", {}, "", kExitStepLimit},
    {"AvtZeroStepsMeansNoLimit",
     "quiet.avt",
     kSilentCountdown,
     "600000",
     {"--max-steps", "0"},
     "0\n",
     kExitDone},
    {"AvtWithoutInputOption", "down.avt", kCountdown, nullptr, {}, "", kExitInputEnded},
    {"AvtInputRunsOut", "div.avt", kDivide, "7", {}, "", kExitInputEnded},
    {"AvtInputNotANumber", "div.avt", kDivide, "7 seven", {}, "", kExitInputEnded},
    {"AvtInputAboveTheRange", "div.avt", kDivide, "2147483648 1", {}, "", kExitInputEnded},
    {"AvtInputBelowTheRange", "div.avt", kDivide, "-2147483649 1", {}, "", kExitInputEnded},
    {"AvtInputWithTrailingLetters", "div.avt", kDivide, "7 2x", {}, "", kExitInputEnded},
    {"AvtDivisionTruncates", "div.avt", kDivide, "-7 2", {}, "-3\n-1\n", kExitDone},
    {"AvtDivisionByZero", "div.avt", kDivide, "7 0", {}, "", kExitRunError},
    {"AvtExtensionInCapitals", "DOWN.AVT", kCountdown, "1", {}, "1\n", kExitDone},
    {"PasSum", "sum.pas", kPascalSum, "2 3", {}, "8\n", kExitDone},
    {"PasMaxOfTwo", "max.pas", kPascalMaximum, "4 9", {}, "9\n", kExitDone},
    {"PasMaxOfNegatives", "max.pas", kPascalMaximum, "-1 -5", {}, "-1\n", kExitDone},
    {"PasForLoop", "for.pas", kPascalForSum, "4", {}, "10\n", kExitDone},
    {"PasForLoopNotEntered", "for.pas", kPascalForSum, "0", {}, "0\n", kExitDone},
    {"PasFactorial", "fact.pas", kPascalFactorial, "5", {}, "120\n", kExitDone},
    {"PasFactorialOverflows", "fact.pas", kPascalFactorial, "13", {}, "", kExitRunError},
    {"PasTranslationError", "bad.pas", {"begin goto 1 end."}, "1", {}, "", kExitTranslationError},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ProgramCase; it makes test listings and failures show the row's name.
void PrintTo(const ProgramCase& c, std::ostream* os) {
  *os << c.name;
}

// BatchTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ProgramRun : public BatchTest, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(ProgramRun, PrintsItsNumbersAndEndsWithItsCode) {
  const ProgramCase& c = GetParam();
  WriteProgram(c.file, c.lines);
  std::vector<std::string> args = {"run", c.file};
  // A null input leaves the option out altogether, which differs from giving an empty file.
  if (c.input != nullptr) {
    tree_.File("input.txt", c.input);
    args.insert(args.end(), {"--input", "input.txt"});
  }
  args.insert(args.end(), c.options.begin(), c.options.end());
  BatchResult result = Batch(args);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.code, c.code) << result.err;
  // Checks both directions: success must leave the error stream empty, and every other code must
  // come with a message.
  EXPECT_EQ(result.err.empty(), c.code == kExitDone) << result.err;
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Batch, ProgramRun, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchTest, StandardInputGivesTheNumbersOfInputDash) {
  WriteProgram("down.avt", kCountdown);
  BatchResult result = Batch({"run", "--input", "-", "down.avt"}, "2\n");
  EXPECT_EQ(result.out, "2\n1\n");
  EXPECT_EQ(result.code, kExitDone);
}

// Without --input the standard input is never read.
TEST_F(BatchTest, StandardInputUnreadWithoutInputOption) {
  WriteProgram("down.avt", kCountdown);
  // One number is waiting on standard input and would be enough for kCountdown to finish, so
  // kExitInputEnded shows that it was not used.
  EXPECT_EQ(Batch({"run", "down.avt"}, "2\n").code, kExitInputEnded);
}

// A file in code page 866, as the interactive program saves it, and the same
// text in UTF-8, as a modern editor saves it, read alike.
TEST_F(BatchTest, ProgramFilesInBothEncodingsReadAlike) {
  // The Cyrillic letters take two bytes each in UTF-8 and one in code page 866, so the two files
  // differ in bytes.
  const std::vector<std::string> utf8 = {"INPUT N ; ввод", "OUTPUT N ; вывод «N»", "STOP"};
  std::vector<std::string> cp866;
  for (const std::string& line : utf8) cp866.push_back(platform::Cp866(line));
  WriteProgram("utf8.avt", utf8);
  WriteProgram("cp866.avt", cp866);
  for (const char* file : {"utf8.avt", "cp866.avt"}) {
    BatchResult result = Batch({"run", file, "--input", "-"}, "42");
    EXPECT_EQ(result.out, "42\n") << file;
    EXPECT_EQ(result.code, kExitDone) << file;
  }
}

}  // namespace
}  // namespace batch_test
