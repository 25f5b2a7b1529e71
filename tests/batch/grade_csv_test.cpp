// SPDX-License-Identifier: MIT
// The CSV writer's quoting, on a report made by hand: a field that holds a
// comma or a quote is quoted and its quotes are doubled, any other field is
// written as it is; a control code in a text is shown as its glyph, so a row
// is always one line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "batch/grade_reports.h"

namespace batch {
namespace {

TEST(GradeCsv, FieldsWithACommaOrAQuoteAreQuotedAndARowIsOneLine) {
  GradeTask task;
  task.cases.resize(2);
  task.cases[0].name = "say \"hi\" now";
  task.cases[0].input = {2, 3};
  task.cases[0].checksOutput = true;
  task.cases[0].output = {5};
  task.cases[1].name = "two lines";
  task.cases[1].input = {1};
  task.cases[1].error = "one\r\ntwo\nend";
  FileResult file;
  file.path = "class/a,b.avt";
  file.language = core::ProgramKind::Autocode;
  file.cases.resize(2);
  file.cases[0].run.outputs = {-1};
  const std::string taskPath = "task.toml";
  const std::vector<FileResult> files = {file};
  std::ostringstream out;
  PrintGradeCsv(out, GradeReport{task, taskPath, files, true});
  const std::string rows = out.str();
  const std::string header = rows.substr(0, rows.find("\r\n") + 2);
  EXPECT_EQ(rows.substr(header.size()),
            "\"class/a,b.avt\",Автокод,0,2,\"say \"\"hi\"\" now\",не пройден,2 3,5,-1\r\n"
            "\"class/a,b.avt\",Автокод,0,2,two lines,не пройден,1,one♪◙two◙end,нет\r\n");
}

}  // namespace
}  // namespace batch
