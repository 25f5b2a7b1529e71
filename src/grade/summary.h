// SPDX-License-Identifier: MIT
// What a class came to, gathered file by file as the rows are reported: how
// many files passed each case and every case, and the mean score.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grade/file.h"
#include "grade/task.h"

namespace grade {

struct ClassSummary {
  size_t files = 0;
  size_t passedAll = 0;            // files that passed every case
  uint64_t scores = 0;             // the scores of all files together
  std::vector<size_t> passedCase;  // per case of the task: the files that passed it
};

// Counts one more file.
void AddToSummary(const GradeTask& task, const FileResult& file, ClassSummary& summary);

// The mean score in hundredths, rounded; 0 without files.
uint64_t MeanScoreHundredths(const ClassSummary& summary);

// The mean score as a Russian number: "2,75", "3,5", "3".
std::string MeanScoreText(const ClassSummary& summary);

}  // namespace grade
