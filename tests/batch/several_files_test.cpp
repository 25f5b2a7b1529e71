// SPDX-License-Identifier: MIT
// Several program files in one call: each is read, translated and run in
// turn with the input from its start, its output under a header line, and
// the exit code is the highest of theirs.
#include <string>
#include <vector>

#include "batch/exit_codes.h"
#include "batch_rig.h"

namespace batch_test {
namespace {

using namespace batch;

// Passes several program files to one batch call and checks the combined output, messages and exit
// code. SeveralFiles writes the same four programs before each test: three that translate and one
// that does not. They take different amounts of input, which shows whether each starts again from
// the first number.
const std::vector<std::string> kCountdown = {"INPUT N", "L1: OUTPUT N", "SUB N,<1>,N", "IFGO L1",
                                             "STOP"};
const std::vector<std::string> kSum = {"var a, b, c: integer;",
                                       "begin read(a, b); c := a + b; write(c) end."};
const std::vector<std::string> kEcho = {JmkLine("00FC00FC"), JmkLine("77000000")};

class SeveralFiles : public BatchTest {
 protected:
  // This override replaces the base SetUp, so it has to call it itself, before any program is
  // written.
  void SetUp() override {
    BatchTest::SetUp();
    WriteProgram("down.avt", kCountdown);
    WriteProgram("sum.pas", kSum);
    WriteProgram("echo.jmk", kEcho);
    WriteProgram("bad.pas", {"begin goto 1 end."});
  }
};

TEST_F(SeveralFiles, EachRunsWithTheInputFromItsStartUnderAHeader) {
  // With input "2 3", down.avt takes only the 2. If reading went on from there, sum.pas would get
  // 3 and then run out instead of printing 5.
  const std::string expected =
      Lines({"==> down.avt <==", "2", "1", "==> sum.pas <==", "5", "==> echo.jmk <==", "2"});
  tree_.File("in.txt", "2 3\n");
  BatchResult fromFile = Batch({"run", "down.avt", "sum.pas", "echo.jmk", "--input", "in.txt"});
  EXPECT_EQ(fromFile.out, expected);
  EXPECT_EQ(fromFile.err, "");
  EXPECT_EQ(fromFile.code, kExitDone);

  // A piped standard input cannot be rewound, yet each program must still see its numbers from the
  // start.
  BatchResult fromStandardInput =
      Batch({"run", "down.avt", "sum.pas", "echo.jmk", "--input", "-"}, "2 3\n");
  EXPECT_EQ(fromStandardInput.out, expected);
  EXPECT_EQ(fromStandardInput.code, kExitDone);
}

TEST_F(SeveralFiles, TheExitCodeIsTheHighestAndEveryFileIsDone) {
  tree_.File("in.txt", "2\n");
  // The failing files come first, so the output of down.avt proves that the run goes on after a
  // translation error and after missing input.
  BatchResult result = Batch({"run", "bad.pas", "sum.pas", "down.avt", "--input", "in.txt"});
  EXPECT_EQ(result.code, kExitInputEnded);  // sum.pas finds one number of two
  EXPECT_EQ(result.out,
            Lines({"==> bad.pas <==", "==> sum.pas <==", "==> down.avt <==", "2", "1"}));
  // rfind with position 0 tests for a prefix; the newline in the next search ties the second
  // message to the start of a line.
  EXPECT_EQ(result.err.rfind("bad.pas:", 0), 0u) << result.err;
  EXPECT_NE(result.err.find("\nsum.pas: "), std::string::npos) << result.err;

  BatchResult missing = Batch({"run", "down.avt", "none.avt", "--input", "in.txt"});
  EXPECT_EQ(missing.code, kExitUnreadable);
  EXPECT_EQ(missing.out, Lines({"==> down.avt <==", "2", "1", "==> none.avt <=="}));
}

TEST_F(SeveralFiles, TranslateShowsEachUnderItsHeader) {
  BatchResult both = Batch({"translate", "down.avt", "sum.pas"});
  BatchResult first = Batch({"translate", "down.avt"});
  BatchResult second = Batch({"translate", "sum.pas"});
  // Comparing with the single-file calls keeps this independent of the table layout; it also
  // requires that those calls print no header.
  EXPECT_EQ(both.out, "==> down.avt <==\n" + first.out + "==> sum.pas <==\n" + second.out);
  EXPECT_EQ(both.code, kExitDone);
}

}  // namespace
}  // namespace batch_test
