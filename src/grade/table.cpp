// SPDX-License-Identifier: MIT
// The grade report as a table on the terminal.
#include <algorithm>
#include <array>

#include "batch/visible_text.h"
#include "grade/reports.h"
#include "grade/summary.h"
#include "grade/texts.h"
#include "platform/cp866.h"

namespace grade {
namespace {

using platform::Utf8;
using platform::literals::operator""_cp;

constexpr size_t kColumns = 5;
// file, language, passed / total, score / max, first failure
using Row = std::array<std::string, kColumns>;

const char kGreen[] = "\x1b[32m";
const char kRed[] = "\x1b[31m";
const char kBold[] = "\x1b[1m";
const char kPlain[] = "\x1b[0m";

// Columns on the screen: characters, not the bytes of their UTF-8 forms.
size_t WidthOf(const std::string& text) {
  return std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
}

std::string Painted(const std::string& text, const char* colour, bool colours) {
  return colours ? colour + text + kPlain : text;
}

Row RowOf(const GradeTask& task, const FileResult& file) {
  return {batch::VisibleText(file.path), LanguageName(file.language),
          std::to_string(file.passed) + "/" + std::to_string(task.cases.size()),
          std::to_string(file.score) + "/" + std::to_string(MaxScore(task)),
          FirstFailureText(task, file)};
}

// The widest cell of each column.
std::array<size_t, kColumns> ColumnWidths(const std::vector<Row>& rows) {
  std::array<size_t, kColumns> widths{};
  for (const Row& row : rows) {
    for (size_t k = 0; k < kColumns; ++k) widths[k] = std::max(widths[k], WidthOf(row[k]));
  }
  return widths;
}

bool PassedAll(const GradeTask& task, const FileResult& file) {
  return file.passed == task.cases.size();
}

// The row's cells padded to the widths (the last one not), the cases passed
// coloured.
std::string RowLine(const Row& row, const std::array<size_t, kColumns>& widths,
                    const char* scoreColour, bool colours) {
  std::string line;
  size_t last = row[kColumns - 1].empty() ? kColumns - 2 : kColumns - 1;
  for (size_t k = 0; k <= last; ++k) {
    std::string cell = row[k];
    if (k < last) cell += std::string(widths[k] - WidthOf(cell) + 2, ' ');
    line += k == 2 && scoreColour != nullptr ? Painted(cell, scoreColour, colours) : cell;
  }
  return line;
}

void PrintCaseLines(std::ostream& out, const GradeTask& task, const FileResult& file,
                    bool colours) {
  if (file.problem != FileProblem::None) return;
  for (size_t k = 0; k < file.cases.size(); ++k) {
    const CaseResult& result = file.cases[k];
    std::string label = CaseLabel(task, k);
    if (!result.passed) {
      out << "  " << Painted(Utf8("не пройден"_cp), kRed, colours) << "  " << label << ": "
          << FailureText(task, k, result) << '\n';
      continue;
    }
    out << "  " << Painted(Utf8("пройден   "_cp), kGreen, colours) << "  " << label;
    // What the reference gave is shown, passed or not.
    const std::string expected = ExpectationText(task, k);
    if (task.cases[k].fromReference && !expected.empty()) out << ": " << expected;
    out << '\n';
  }
}

// "случай «три»: прошли 18 из 25" per case (a case without a name by its
// number), the files that passed every case and the mean score.
void PrintSummary(std::ostream& out, const GradeTask& task, const ClassSummary& summary) {
  const std::string of = Utf8(" из "_cp) + std::to_string(summary.files);
  out << Utf8("Файлов, прошедших все случаи: "_cp) << summary.passedAll << of << '\n';
  out << Utf8("Средний балл: "_cp) << MeanScoreText(summary) << Utf8(" из "_cp) << MaxScore(task)
      << '\n';
  for (size_t k = 0; k < task.cases.size(); ++k) {
    const std::string label = CaseHeading(task, k);
    const size_t passed = k < summary.passedCase.size() ? summary.passedCase[k] : 0;
    out << label << Utf8(": прошли "_cp) << passed << of << '\n';
  }
}

}  // namespace

void PrintGradeTable(std::ostream& out, const GradeReport& report) {
  const GradeTask& task = report.task;
  if (!task.title.empty()) out << batch::VisibleText(task.title) << '\n';
  Row header = {Utf8("файл"_cp), Utf8("язык"_cp), Utf8("пройдено"_cp), Utf8("баллы"_cp),
                Utf8("первый непройденный случай"_cp)};
  std::vector<Row> rows = {header};
  for (const FileResult& file : report.files) rows.push_back(RowOf(task, file));
  std::array<size_t, kColumns> widths = ColumnWidths(rows);
  out << Painted(RowLine(header, widths, nullptr, false), kBold, report.colour) << '\n';
  ClassSummary summary;
  for (size_t k = 0; k < report.files.size(); ++k) {
    bool passed = PassedAll(task, report.files[k]);
    AddToSummary(task, report.files[k], summary);
    out << RowLine(rows[k + 1], widths, passed ? kGreen : kRed, report.colour) << '\n';
    if (report.details) PrintCaseLines(out, task, report.files[k], report.colour);
  }
  PrintSummary(out, task, summary);
}

}  // namespace grade
