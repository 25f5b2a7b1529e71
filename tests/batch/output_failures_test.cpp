// SPDX-License-Identifier: MIT
// Output that cannot be written is never taken for a result.
#include <streambuf>

#include "batch/exit_codes.h"
#include "batch_rig.h"

namespace batch_test {
namespace {

// An output that takes nothing, like a full disk.
struct FullBuffer : std::streambuf {
  int overflow(int) override { return traits_type::eof(); }
};

TEST_F(BatchTest, AWriteErrorGivesAMessageAndExitCode74) {
  WriteProgram("p.avt", {"OUTPUT <5>", "STOP"});
  WriteProgram("bad.avt", {"FOO"});
  tree_.File("task.toml", "[[case]]\noutput = [5]\n");
  struct Case {
    std::vector<std::string> args;
    int codeOtherwise;
  };
  for (const Case& c :
       {Case{{"run", "p.avt"}, batch::kExitDone}, Case{{"translate", "p.avt"}, batch::kExitDone},
        Case{{"run", "p.avt", "--trace", "--max-steps", "1"}, batch::kExitStepLimit},
        Case{{"grade", "task.toml", "p.avt"}, batch::kExitDone}}) {
    FullBuffer full;
    std::ostream out(&full);
    std::istringstream in;
    std::ostringstream err;
    platform::SystemFiles disk;
    EXPECT_EQ(batch::RunBatch(c.args, disk, in, out, err), batch::kExitWriteError) << c.args[0];
    EXPECT_NE(err.str().find("rudoro-batch: ошибка записи в стандартный вывод\n"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(Batch(c.args).code, c.codeOtherwise) << c.args[0];
  }
  // Nothing written, nothing lost: a translation error keeps its own code.
  FullBuffer full;
  std::ostream out(&full);
  std::istringstream in;
  std::ostringstream err;
  platform::SystemFiles disk;
  EXPECT_EQ(batch::RunBatch({"translate", "bad.avt"}, disk, in, out, err),
            batch::kExitTranslationError);
}

}  // namespace
}  // namespace batch_test
