// SPDX-License-Identifier: MIT
// The grade report as a workbook (libxlsxwriter): a sheet "Итоги" with a row
// per file and a sheet "Случаи" with a row per file and case. Numbers are
// numbers, the header rows stay in view, and every column is as wide as its
// widest cell (within reason). Rows are written in order and kept on the
// disk, not in memory, however large the class.
#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "batch/visible_text.h"
#include "grade/reports.h"
#include "grade/texts.h"
#include "platform/cp866.h"

namespace grade {
namespace {

using batch::VisibleText;
using platform::Utf8;
using platform::literals::operator""_cp;

constexpr size_t kMaxColumns = 6;
constexpr double kWidestColumn = 80;

// A sheet being written: the next row and the widest cell of each column.
class Sheet {
 public:
  Sheet(lxw_workbook* book, const char* name, lxw_format* bold)
      : sheet_(workbook_add_worksheet(book, name)), bold_(bold) {}

  void Header(const std::vector<std::string>& titles) {
    for (size_t k = 0; k < titles.size(); ++k) Text(k, titles[k], bold_);
    worksheet_freeze_panes(sheet_, 1, 0);
    ++row_;
  }

  void Text(size_t column, const std::string& text, lxw_format* format = nullptr) {
    if (sheet_ == nullptr || text.empty()) return;
    worksheet_write_string(sheet_, row_, static_cast<lxw_col_t>(column), text.c_str(), format);
    Fit(column, text);
  }

  void Number(size_t column, uint64_t value) {
    if (sheet_ == nullptr) return;
    worksheet_write_number(sheet_, row_, static_cast<lxw_col_t>(column), static_cast<double>(value),
                           nullptr);
    Fit(column, std::to_string(value));
  }

  void NextRow() { ++row_; }

  // The widths, once every row is written.
  void SetWidths() {
    if (sheet_ == nullptr) return;
    for (size_t k = 0; k < kMaxColumns; ++k) {
      if (widths_[k] == 0) continue;
      const double width = std::min(kWidestColumn, static_cast<double>(widths_[k]) + 2);
      const auto column = static_cast<lxw_col_t>(k);
      worksheet_set_column(sheet_, column, column, width, nullptr);
    }
  }

 private:
  // Characters, not the bytes of their UTF-8 forms.
  void Fit(size_t column, const std::string& text) {
    const auto width = static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    if (column < kMaxColumns) widths_[column] = std::max(widths_[column], width);
  }

  lxw_worksheet* sheet_;
  lxw_format* bold_;
  lxw_row_t row_ = 0;
  std::array<size_t, kMaxColumns> widths_{};
};

// "пройдено (из 4)": the header of a column of numbers names their most.
std::string OfTotal(const std::string& title, uint64_t total) {
  return Utf8(title) + Utf8(" (из "_cp) + std::to_string(total) + ")";
}

void WriteFileRow(Sheet& sheet, const GradeTask& task, const FileResult& file) {
  sheet.Text(0, VisibleText(file.path));
  sheet.Text(1, LanguageName(file.language));
  sheet.Number(2, file.passed);
  sheet.Number(3, file.score);
  sheet.Text(4, FirstFailureText(task, file));
  sheet.NextRow();
}

// A row per case; a file whose cases did not run has one row for its problem.
void WriteCaseRows(Sheet& sheet, const GradeTask& task, const FileResult& file) {
  const std::string path = VisibleText(file.path);
  if (file.problem != FileProblem::None) {
    sheet.Text(0, path);
    sheet.Text(2, Utf8("не пройден"_cp));
    sheet.Text(5, ProblemText(file));
    sheet.NextRow();
    return;
  }
  for (size_t k = 0; k < file.cases.size(); ++k) {
    sheet.Text(0, path);
    sheet.Text(1, CaseLabel(task, k));
    sheet.Text(2, Utf8(file.cases[k].passed ? "пройден"_cp : "не пройден"_cp));
    if (!task.cases[k].hidden) {
      const CaseTexts texts = TextsOf(task, k, file.cases[k]);
      sheet.Text(3, texts.input);
      sheet.Text(4, texts.expected);
      sheet.Text(5, texts.got);
    }
    sheet.NextRow();
  }
}

class Workbook : public ReportWriter {
 public:
  explicit Workbook(const std::string& path) : path_(path) {}

  ~Workbook() override {
    if (book_ != nullptr) workbook_close(book_);
  }

  void Head(const ReportHead& head) override {
    task_ = &head.task;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    book_ = workbook_new_opt(path_.c_str(), &options);
    if (book_ == nullptr) return;
    lxw_format* bold = workbook_add_format(book_);
    format_set_bold(bold);
    totals_ = std::make_unique<Sheet>(book_, "Итоги", bold);
    cases_ = std::make_unique<Sheet>(book_, "Случаи", bold);
    totals_->Header({Utf8("файл"_cp), Utf8("язык"_cp), OfTotal("пройдено"_cp, task_->cases.size()),
                     OfTotal("баллы"_cp, MaxScore(*task_)), Utf8("первый непройденный случай"_cp)});
    cases_->Header({Utf8("файл"_cp), Utf8("случай"_cp), Utf8("результат"_cp), Utf8("ввод"_cp),
                    Utf8("ожидалось"_cp), Utf8("получено"_cp)});
  }

  void Row(const FileResult& file) override {
    if (book_ == nullptr) return;
    WriteFileRow(*totals_, *task_, file);
    WriteCaseRows(*cases_, *task_, file);
  }

  void End(const ClassTally&) override {
    if (book_ == nullptr) return;
    totals_->SetWidths();
    cases_->SetWidths();
    written_ = workbook_close(book_) == LXW_NO_ERROR;
    book_ = nullptr;
  }

  bool Written() const override { return written_; }

 private:
  std::string path_;
  const GradeTask* task_ = nullptr;
  lxw_workbook* book_ = nullptr;
  std::unique_ptr<Sheet> totals_;
  std::unique_ptr<Sheet> cases_;
  bool written_ = false;
};

}  // namespace

std::unique_ptr<ReportWriter> XlsxWriter(const std::string& path) {
  return std::make_unique<Workbook>(path);
}

}  // namespace grade
