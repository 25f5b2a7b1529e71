// SPDX-License-Identifier: MIT
// Every example program of examples/, translated as rudoro-batch translates
// it, runs in the execution core exactly as the reference reading of the
// machine (tests/support/reference_machine.h) runs it, with several inputs
// and stretch limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/program.h"
#include "platform/host_files.h"
#include "reference_machine.h"

namespace batch_test {
namespace {

TEST(ExamplesDifferential, EveryExampleRunsAsTheReferenceRunsIt) {
  platform::SystemFiles files;
  int examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(RUDORO_EXAMPLES_DIR)) {
    const std::string path = entry.path().string();
    const auto language = batch::LanguageOfFile(path);
    if (!language) continue;
    batch::Program program;
    ASSERT_TRUE(batch::ReadProgram(files, path, *language, program)) << path;
    if (*language != core::ProgramKind::Yamk &&
        batch::Translate(program).place != batch::ErrorPlace::None) {
      continue;  // mistake.avt and mistake.pas do not translate
    }
    ++examples;
    const std::vector<std::vector<uint64_t>> inputs = {
        {5, 7, 2, 9, 3, 1}, {12, 0xFFFFFFF9, 3},  {1}, {0}, {UINT64_MAX},
        {3, 4, UINT64_MAX}, {2000, 1000, 500, 20}};
    for (const std::vector<uint64_t>& numbers : inputs) {
      for (uint64_t seed : {reference::kNoLimits, uint64_t{1}, uint64_t{2}}) {
        for (bool observed : {false, true}) {
          EXPECT_EQ(reference::CompareRuns(program.machine, numbers, 100000, seed, observed), "")
              << path << " seed " << seed << (observed ? " observed" : "");
        }
      }
    }
  }
  EXPECT_EQ(examples, 16);  // the five programs in three languages, and mistake.jmk
}

}  // namespace
}  // namespace batch_test
