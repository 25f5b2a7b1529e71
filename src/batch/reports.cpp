// SPDX-License-Identifier: MIT
#include "batch/reports.h"

#include <algorithm>

#include "autocode/map_rows.h"
#include "batch/trace_line.h"
#include "batch/visible_text.h"
#include "platform/cp866.h"
#include "shell/program_reading.h"

namespace batch {
namespace {

using platform::Utf8;
using platform::literals::operator""_cp;

// A marked line and a caret under its column (one character is one column).
void PrintMarkedLine(std::ostream& err, const core::SourceText& text, int line, int column) {
  if (line < 1 || line > core::kMaxLines) return;
  err << Utf8(text.Line(line)) << '\n' << std::string(column > 1 ? column - 1 : 0, ' ') << "^\n";
}

// The generated Автокод around an error in it, each line with its number,
// and a caret under the column of the marked line.
void PrintAutocodeContext(std::ostream& err, const core::SourceText& text, int line, int column) {
  constexpr int kAround = 2;
  if (line < 1 || line > core::kMaxLines) return;
  int first = std::max(1, line - kAround);
  int last = std::min(std::max(text.count, line), line + kAround);
  for (int n = first; n <= last && n <= core::kMaxLines; ++n) {
    std::string label = "Автокод, строка "_cp + std::to_string(n) + ": ";
    err << Utf8(label) << Utf8(text.Line(n)) << '\n';
    if (n == line) err << std::string(label.size() + (column > 1 ? column - 1 : 0), ' ') << "^\n";
  }
}

// The Pascal line a generated Автокод line came from, with its number.
void PrintPascalOrigin(std::ostream& err, const core::SourceText& pascalText, int line) {
  if (line < 1 || line > core::kMaxLines) return;
  err << Utf8("Паскаль, строка "_cp) << line << ": " << Utf8(pascalText.Line(line)) << '\n';
}

std::string RunEndText(const RunResult& result, RunLimits limits) {
  switch (result.end) {
    case RunEnd::Fault:
      return machine::FaultMessage(result.outcome);
    case RunEnd::InputEnded:
      return "для ввода не осталось чисел"_cp;
    case RunEnd::NotANumber:
      return "для ввода прочитано \""_cp + platform::DisplayName(result.word) +
             "\" - это не число от -2147483648 до 2147483647"_cp;
    case RunEnd::StepLimit:
      return "исполнено команд: "_cp + std::to_string(limits.maxSteps) +
             ", это предел, а останова нет"_cp;
    case RunEnd::Stopped:
    case RunEnd::OutputRefused:  // told as the failed write it was
      break;
  }
  return {};
}

}  // namespace

void PrintTranslationError(std::ostream& err, const std::string& file, const Program& program,
                           const TranslationResult& error) {
  std::string message = Utf8(error.message);
  switch (error.place) {
    case ErrorPlace::Source:
      err << VisibleText(file) << ':' << error.line << ':' << error.column << ": " << message
          << '\n';
      PrintMarkedLine(err, program.source, error.line, error.column);
      break;
    case ErrorPlace::GeneratedAutocode:
      err << VisibleText(file) << ": " << Utf8("Автокод, строка "_cp) << error.line << ':'
          << error.column << ": " << message << '\n';
      PrintAutocodeContext(err, program.autocodeText, error.line, error.column);
      PrintPascalOrigin(err, program.source, error.pascalLine);
      break;
    case ErrorPlace::NoPosition:
    case ErrorPlace::None:
      err << VisibleText(file) << ": " << message << '\n';
      break;
  }
}

void PrintText(std::ostream& out, const core::SourceText& text) {
  for (int line = 1; line <= text.count; ++line) out << Utf8(text.Line(line)) << '\n';
}

void PrintMemoryDistribution(std::ostream& out, const Program& program) {
  const std::string rule = "│"_cp;
  for (int cell = 1; cell <= core::kCells; ++cell) {
    autocode::MapRow row = autocode::MapRowOfCell(program.machine, program.tables, cell);
    out << Utf8(row.type + rule + row.name + rule + row.address + rule + row.contents) << '\n';
  }
}

void PrintCuts(std::ostream& err, const std::string& file, const Program& program) {
  for (int line : program.cuts.longLines) {
    err << VisibleText(file) << ':' << line
        << ": warning: " << Utf8("строка длиннее 255 символов, ее конец не прочитан"_cp) << '\n';
  }
  if (program.cuts.linesAfterTheLast) {
    err << VisibleText(file) << ':' << core::kMaxLines + 1 << ": warning: "
        << Utf8("в программе не больше 64 строк, эта строка и следующие не прочитаны"_cp) << '\n';
  }
}

void PrintBadLines(std::ostream& err, const std::string& file, const Program& program) {
  for (int line : program.badLines) {
    err << VisibleText(file) << ':' << line << ": " << Utf8(shell::BadLineMessage(line)) << '\n';
  }
}

void PrintRunEnd(std::ostream& err, const std::string& file, const Program& program,
                 const RunResult& result, RunLimits limits) {
  std::string text = Utf8(RunEndText(result, limits));
  if (result.end == RunEnd::StepLimit) {
    err << VisibleText(file) << ": " << text << '\n';
    return;
  }
  // Past the last cell there is no address to name: the run left memory
  // after the instruction at FC.
  int cell = result.cell;
  if (cell > core::kCells) {
    cell = core::kCells;
    text = Utf8("выход за конец памяти (после FC ячеек нет)"_cp);
  }
  err << VisibleText(file) << ": " << Utf8("адрес "_cp) << AddressOfCellText(cell) << ": " << text
      << '\n';
  int line = AutocodeLineOfCell(program, cell);
  if (line > 0) {
    err << Utf8("Автокод, строка "_cp) << line << ": " << Utf8(AutocodeOf(program).Line(line))
        << '\n';
  }
  PrintPascalOrigin(err, program.source, PascalLineOfCell(program, cell));
}

}  // namespace batch
