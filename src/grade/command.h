// SPDX-License-Identifier: MIT
// rudoro-batch grade TASK FILE|FOLDER... [--jobs N] [--format table|csv|json|xlsx]
//                    [--details] [--summary] [--recursive] [--output FILE]
// Runs every program file against every case of the task and reports the
// result per file. Exit code 0 when every file passed every case, 1 when
// not, 64 for a wrong command line or a task file with a mistake.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/host_files.h"

namespace grade {

enum class GradeFormat { Table, Csv, Json, Xlsx };  // a workbook only with an output file

struct GradeCommand {
  std::string task;                // the task file, a host path
  std::vector<std::string> paths;  // program files and folders, at least one
  unsigned jobs = 0;               // 0: one per core
  GradeFormat format = GradeFormat::Table;
  bool details = false;
  bool summary = false;  // the CSV has a row per case
  bool recursive = false;
  std::string output;  // the report's file, a host path; empty: the standard output
};

inline constexpr unsigned kMaxJobs = 1024;

// Every file is read through `files`; `colour` allows colours in the table.
int RunGrade(const GradeCommand& command, platform::HostFiles& files, std::ostream& out,
             std::ostream& err, bool colour);

// Colours only on a terminal, and never when NO_COLOR holds a value.
bool ColourWanted(bool outIsTerminal, const char* noColor);

}  // namespace grade
