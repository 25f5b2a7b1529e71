// SPDX-License-Identifier: MIT
// The class's tally, counted as each file's row goes out.
#include "grade/reports.h"

namespace grade {

void ClassTally::Add(const FileResult& file) {
  ++files;
  passedAll += file.passed == file.cases.size();
  casesPassed += file.passed;
  passedByCase.resize(file.cases.size());
  for (size_t k = 0; k < file.cases.size(); ++k) passedByCase[k] += file.cases[k].passed;
}

}  // namespace grade
