// SPDX-License-Identifier: MIT
#include "grade/summary.h"

namespace grade {

// Adds graded files one at a time to a class's running counts, from which the mean score is worked
// out in whole hundredths and spelled with a decimal comma.
void AddToSummary(const GradeTask& task, const FileResult& file, ClassSummary& summary) {
  summary.passedCase.resize(task.cases.size());
  ++summary.files;
  summary.passedAll += file.passed == task.cases.size();
  summary.scores += file.score;
  for (size_t k = 0; k < file.cases.size() && k < task.cases.size(); ++k) {
    summary.passedCase[k] += file.cases[k].passed;
  }
}

uint64_t MeanScoreHundredths(const ClassSummary& summary) {
  if (summary.files == 0) return 0;
  // Doubling both sides lets half the divisor be added, which rounds: 5 points over 3 files give
  // 1003 / 6 = 167.
  return (summary.scores * 200 + summary.files) / (2 * summary.files);
}

std::string MeanScoreText(const ClassSummary& summary) {
  const uint64_t hundredths = MeanScoreHundredths(summary);
  std::string text = std::to_string(hundredths / 100);
  const uint64_t fraction = hundredths % 100;
  if (fraction == 0) return text;
  text += ',' + std::to_string(fraction / 10);
  return fraction % 10 == 0 ? text : text + std::to_string(fraction % 10);
}

}  // namespace grade
