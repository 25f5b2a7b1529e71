// SPDX-License-Identifier: MIT
// The grade report as a table on the terminal.
#include <algorithm>
#include <array>

#include "batch/visible_text.h"
#include "grade/reports.h"
#include "grade/texts.h"
#include "platform/cp866.h"

namespace grade {
namespace {

using platform::Utf8;
using platform::literals::operator""_cp;

constexpr size_t kColumns = 5;
// file, language, passed / total, score / most, first failure
using Cells = std::array<std::string, kColumns>;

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

std::string OfAll(uint64_t part, uint64_t all) {
  return std::to_string(part) + "/" + std::to_string(all);
}

Cells RowOf(const GradeTask& task, const FileResult& file) {
  return {batch::VisibleText(file.path), LanguageColumn(file),
          OfAll(file.passed, task.cases.size()), OfAll(file.score, MaxScore(task)),
          FirstFailureText(task, file)};
}

// The widest cell each column can have, known from the files before any is
// graded, so that rows are written as they come.
std::array<size_t, kColumns> ColumnWidths(const Cells& header, const ReportHead& head) {
  std::array<size_t, kColumns> widths{};
  for (size_t k = 0; k < kColumns; ++k) widths[k] = WidthOf(header[k]);
  for (const ProgramPath& file : head.files) {
    widths[0] = std::max(widths[0], WidthOf(batch::VisibleText(file.path)));
    if (file.problem == FileProblem::None) {
      widths[1] = std::max(widths[1], WidthOf(LanguageName(file.language)));
    }
  }
  widths[2] = std::max(widths[2], WidthOf(OfAll(head.task.cases.size(), head.task.cases.size())));
  widths[3] = std::max(widths[3], WidthOf(OfAll(MaxScore(head.task), MaxScore(head.task))));
  return widths;
}

bool PassedAll(const GradeTask& task, const FileResult& file) {
  return file.passed == task.cases.size();
}

// The row's cells padded to the widths (the last one not), the cases passed
// coloured.
std::string RowLine(const Cells& row, const std::array<size_t, kColumns>& widths,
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

class Table : public ReportWriter {
 public:
  explicit Table(std::ostream& out) : out_(out) {}

  void Head(const ReportHead& head) override {
    task_ = &head.task;
    details_ = head.details;
    colour_ = head.colour;
    if (!task_->title.empty()) out_ << batch::VisibleText(task_->title) << '\n';
    Cells header = {Utf8("файл"_cp), Utf8("язык"_cp), Utf8("пройдено"_cp), Utf8("баллы"_cp),
                    Utf8("первый непройденный случай"_cp)};
    widths_ = ColumnWidths(header, head);
    out_ << Painted(RowLine(header, widths_, nullptr, false), kBold, colour_) << '\n';
  }

  void Row(const FileResult& file) override {
    const char* scoreColour = PassedAll(*task_, file) ? kGreen : kRed;
    out_ << RowLine(RowOf(*task_, file), widths_, scoreColour, colour_) << '\n';
    if (details_) PrintCaseLines(out_, *task_, file, colour_);
  }

  // The files that passed every case, the mean score, and per case the files
  // that passed it ("случай «три»: прошли 18 из 25").
  void End(const ClassTally& tally) override {
    const std::string of = Utf8(" из "_cp) + std::to_string(tally.files);
    out_ << Utf8("Файлов, прошедших все случаи: "_cp) << tally.passedAll << of << '\n';
    out_ << Utf8("Средний балл: "_cp) << MeanScoreText(tally) << Utf8(" из "_cp) << MaxScore(*task_)
         << '\n';
    for (size_t k = 0; k < task_->cases.size(); ++k) {
      out_ << CaseHeading(*task_, k) << Utf8(": прошли "_cp) << PassedCase(tally, k) << of << '\n';
    }
  }

 private:
  std::ostream& out_;
  const GradeTask* task_ = nullptr;
  bool details_ = false;
  bool colour_ = false;
  std::array<size_t, kColumns> widths_{};
};

}  // namespace

std::unique_ptr<ReportWriter> TableWriter(std::ostream& out) {
  return std::make_unique<Table>(out);
}

}  // namespace grade
