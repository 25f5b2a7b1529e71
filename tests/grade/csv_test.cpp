// SPDX-License-Identifier: MIT
// The CSV writer's quoting, on a report made by hand: a field that holds a
// comma or a quote is quoted and its quotes are doubled, any other field is
// written as it is; a control code in a text is shown as its glyph, so a row
// is always one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "grade/reports.h"

namespace grade {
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
  file.cases[0].run.outputs.count = 1;
  file.cases[0].run.outputs.shown = 1;
  file.cases[0].run.outputs.numbers[0] = -1;
  const std::string taskPath = "task.toml";
  const std::vector<ProgramPath> paths = {{file.path, file.language}};
  std::ostringstream out;
  auto writer = CsvWriter(out);
  writer->Head(ReportHead{task, taskPath, paths, true});
  writer->Row(file);
  ClassTally tally;
  tally.Add(file);
  writer->End(tally);
  const std::string rows = out.str();
  const std::string body = rows.substr(rows.find("\r\n") + 2);
  EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 2) << body;
  EXPECT_EQ(std::count(body.begin(), body.end(), '\r'), 2) << body;
  EXPECT_EQ(body.rfind("\"class/a,b.avt\",Автокод,", 0), 0u) << body;
  const std::string second = body.substr(body.find("\r\n") + 2);
  EXPECT_EQ(second.rfind("\"class/a,b.avt\",Автокод,", 0), 0u) << body;
  EXPECT_NE(body.find(",\"say \"\"hi\"\" now\","), std::string::npos) << body;
  EXPECT_NE(body.find(",two lines,"), std::string::npos) << body;
  EXPECT_NE(body.find("one♪◙two◙end"), std::string::npos) << body;
}

}  // namespace
}  // namespace grade
