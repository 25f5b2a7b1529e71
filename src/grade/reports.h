// SPDX-License-Identifier: MIT
// The reports of `rudoro-batch grade`, one entry per file in the order of
// the files: a table for the terminal, CSV for a spreadsheet and JSON for
// scripts. All in UTF-8.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "grade/file.h"
#include "grade/task.h"

namespace grade {

struct GradeReport {
  const GradeTask& task;
  const std::string& taskPath;
  const std::vector<FileResult>& files;
  bool details = false;  // every case of every file, not only the first failed one
  bool colour = false;   // terminal colours in the table
  bool summary = false;  // the CSV has a row per case, not per file
};

// A row per file: file, language, cases passed / total, score / most and
// the first case not passed; with details a line per case under it; the
// class summary under the rows.
void PrintGradeTable(std::ostream& out, const GradeReport& report);

// A header row, then a row per file (with details: per case of each file);
// with summary a row per case instead.
void PrintGradeCsv(std::ostream& out, const GradeReport& report);

// One object with the task, an object per file holding every case's result,
// and the class summary.
void PrintGradeJson(std::ostream& out, const GradeReport& report);

// A workbook at `path`: a sheet "Итоги" with a row per file, a sheet
// "Случаи" with a row per file and case. False when it cannot be written.
bool WriteGradeXlsx(const std::string& path, const GradeReport& report);

}  // namespace grade
