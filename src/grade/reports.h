// SPDX-License-Identifier: MIT
// The reports of `rudoro-batch grade`, one entry per file in the order of
// the files: a table for the terminal, CSV for a spreadsheet, JSON for
// scripts (all in UTF-8) and a workbook. A report is written as the files
// are graded: its head first, then a row as soon as a file's result is
// there, then its end, so it keeps no file's result and only the class's
// tally.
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
  bool summary = false;                   // the CSV has a row per case, not per file
};

// The class as a whole, counted row by row.
struct ClassTally {
  size_t files = 0;
  size_t passedAll = 0;              // files that passed every case
  uint64_t casesPassed = 0;          // over all files
  uint64_t scores = 0;               // the points of all files together
  std::vector<size_t> passedByCase;  // files that passed each case
  void Add(const FileResult& file);
};

// The mean score in hundredths, rounded; 0 without files.
uint64_t MeanScoreHundredths(const ClassTally& tally);

// The mean score as a Russian number: "2,75", "3,5", "3".
std::string MeanScoreText(const ClassTally& tally);

// The files of the tally that passed case `k`.
size_t PassedCase(const ClassTally& tally, size_t k);

class ReportWriter {
 public:
  virtual ~ReportWriter() = default;
  virtual void Head(const ReportHead& head) = 0;
  virtual void Row(const FileResult& file) = 0;
  virtual void End(const ClassTally& tally) = 0;
  // After End: whether the report reached its place (a workbook is written
  // whole at its end).
  virtual bool Written() const { return true; }
};

// A row per file: file, language, cases passed / total, score / most and
// the first case not passed; with details a line per case under it; the
// class summary under the rows.
std::unique_ptr<ReportWriter> TableWriter(std::ostream& out);

// A header row, then a row per file (with details: per case of each file);
// with summary a row per case at the end instead.
std::unique_ptr<ReportWriter> CsvWriter(std::ostream& out);

// One object with the task, an object per file holding every case's result,
// and the class summary.
std::unique_ptr<ReportWriter> JsonWriter(std::ostream& out);

// A workbook at `path`: a sheet "Итоги" with a row per file, a sheet
// "Случаи" with a row per file and case. Rows go to temporary files as they
// come, the workbook is put together at the end.
std::unique_ptr<ReportWriter> XlsxWriter(const std::string& path);

}  // namespace grade
