// SPDX-License-Identifier: MIT
// --trace: one line per instruction before the numbers it printed.
#include <string>

#include "batch/exit_codes.h"
#include "batch_rig.h"

namespace batch_test {
namespace {

using namespace batch;

TEST_F(BatchTest, TraceOfAThreeInstructionProgram) {
  WriteProgram("echo.jmk", {JmkLine("00FC0010"), JmkLine("001000FC"), JmkLine("77000000")});
  BatchResult result = Batch({"run", "echo.jmk", "--trace", "--input", "-"}, "-5");
  EXPECT_EQ(result.code, kExitDone) << result.err;
  EXPECT_EQ(result.out,
            Lines({"00  00 FC 00 10  РОН1 FF FF FF FB  РОН2 .. .. .. ..  РР FF FF FF FB  w 0",
                   "04  00 10 00 FC  РОН1 FF FF FF FB  РОН2 .. .. .. ..  РР FF FF FF FB  w 0", "-5",
                   "08  77 00 00 00  РОН1 .. .. .. ..  РОН2 .. .. .. ..  РР .. .. .. ..  w 0"}));
}

// A faulting instruction shows what it loaded before the fault; the registers
// it did not reach stay blank (not what the previous instruction showed).
TEST_F(BatchTest, TraceOfFaultingInstructions) {
  WriteProgram("add.jmk", {JmkLine("00080010"), JmkLine("01100810"), JmkLine("7FFFFFFE")});
  BatchResult add = Batch({"run", "add.jmk", "--trace"});
  EXPECT_EQ(add.code, kExitRunError);
  EXPECT_EQ(add.out,
            Lines({"00  00 08 00 10  РОН1 7F FF FF FE  РОН2 .. .. .. ..  РР 7F FF FF FE  w 1",
                   "04  01 10 08 10  РОН1 7F FF FF FE  РОН2 7F FF FF FE  РР .. .. .. ..  w 1"}));
  WriteProgram("jump.jmk", {JmkLine("0B000008")});
  EXPECT_EQ(Batch({"run", "jump.jmk", "--trace"}).out,
            Lines({"00  0B 00 00 08  РОН1 .. .. .. ..  РОН2 .. .. .. ..  РР .. .. .. ..  w 0",
                   "08  .. .. .. ..  РОН1 .. .. .. ..  РОН2 .. .. .. ..  РР .. .. .. ..  w 0"}));
}

}  // namespace
}  // namespace batch_test
