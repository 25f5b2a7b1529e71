// SPDX-License-Identifier: MIT
// The reports of `rudoro-batch grade`, one entry per file in the order of
// the files: a table for the terminal, CSV for a spreadsheet and JSON for
// scripts, all in UTF-8. A report is written as the files are graded: its
// head first, then a row as soon as a file's result is there, then its end,
// so it keeps no file's result and only the class's tally.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "grade/file.h"
#include "grade/task.h"

namespace grade {

// What a report knows before the first file is graded.
struct ReportHead {
  const GradeTask& task;
  const std::string& taskPath;
  const std::vector<ProgramPath>& files;  // in the order their rows come
  bool details = false;                   // every case of every file, not only the first failed one
  bool colour = false;                    // terminal colours in the table
};

// The class as a whole, counted row by row.
struct ClassTally {
  size_t files = 0;
  size_t passedAll = 0;              // files that passed every case
  uint64_t casesPassed = 0;          // over all files
  std::vector<size_t> passedByCase;  // files that passed each case
  void Add(const FileResult& file);
};

class ReportWriter {
 public:
  virtual ~ReportWriter() = default;
  virtual void Head(const ReportHead& head) = 0;
  virtual void Row(const FileResult& file) = 0;
  virtual void End(const ClassTally& tally) = 0;
};

// A row per file: file, language, cases passed / total and the first case
// not passed; with details a line per case under it; a closing count.
std::unique_ptr<ReportWriter> TableWriter(std::ostream& out);

// A header row, then a row per file (with details: per case of each file).
std::unique_ptr<ReportWriter> CsvWriter(std::ostream& out);

// One object with the task and an object per file holding every case's result.
std::unique_ptr<ReportWriter> JsonWriter(std::ostream& out);

}  // namespace grade
