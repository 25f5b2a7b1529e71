// SPDX-License-Identifier: MIT
// The class's tally, counted as each file's row goes out.
#include "grade/reports.h"

namespace grade {

// Keeps the class's totals as file results arrive one by one, and answers from them the mean score
// and how many files passed a given case.
void ClassTally::Add(const FileResult& file) {
  ++files;
  passedAll += file.passed == file.cases.size();
  casesPassed += file.passed;
  scores += file.score;
  passedByCase.resize(file.cases.size());
  for (size_t k = 0; k < file.cases.size(); ++k) passedByCase[k] += file.cases[k].passed;
}

uint64_t MeanScoreHundredths(const ClassTally& tally) {
  if (tally.files == 0) return 0;
  // Integer rounding to the nearest hundredth: 11 points over 4 files give 2204 / 8 = 275, spelled
  // "2,75".
  return (tally.scores * 200 + tally.files) / (2 * tally.files);
}

std::string MeanScoreText(const ClassTally& tally) {
  const uint64_t hundredths = MeanScoreHundredths(tally);
  std::string text = std::to_string(hundredths / 100);
  const uint64_t fraction = hundredths % 100;
  if (fraction == 0) return text;
  text += ',' + std::to_string(fraction / 10);
  // A trailing zero is dropped, so 350 gives "3,5", while 305 keeps its inner zero as "3,05".
  return fraction % 10 == 0 ? text : text + std::to_string(fraction % 10);
}

size_t PassedCase(const ClassTally& tally, size_t k) {
  return k < tally.passedByCase.size() ? tally.passedByCase[k] : 0;
}

}  // namespace grade
