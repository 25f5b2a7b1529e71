// SPDX-License-Identifier: MIT
// What rudoro-batch prints besides the program's numbers: translation errors,
// the generated Автокод, the memory distribution and the end of a run that
// did not stop. All in UTF-8; the file names with their control characters
// made visible.
#pragma once

#include <ostream>
#include <string>

#include "batch/program.h"
#include "batch/runner.h"

namespace batch {

// "FILE:LINE:COL: message", the marked line and a caret under the column;
// for an error in the Автокод generated from a .pas text its line and column
// are named after the file, and the generated lines around it follow, each
// with its number; an error without a position is "FILE: message".
void PrintTranslationError(std::ostream& err, const std::string& file, const Program& program,
                           const TranslationResult& error);

// The lines of a text, 1..count.
void PrintText(std::ostream& out, const core::SourceText& text);

// The 64 rows of the memory distribution view: type, name, address and
// contents separated by "│".
void PrintMemoryDistribution(std::ostream& out, const Program& program);

// "FILE:k: warning: ..." for each line cut to 255 characters, and for line
// 65 when the file has more lines than a program holds.
void PrintCuts(std::ostream& err, const std::string& file, const Program& program);

// "FILE:k: Ошибка : команда с номером k неверна" for each .jmk line left out.
void PrintBadLines(std::ostream& err, const std::string& file, const Program& program);

// How a run that did not stop ended: "FILE: адрес 08: Деление на нуль" and,
// for a translated program, "Автокод, строка 3: " and that line, and for a
// .pas program "Паскаль, строка 2: " and the line it came from.
void PrintRunEnd(std::ostream& err, const std::string& file, const Program& program,
                 const RunResult& result, RunLimits limits);

}  // namespace batch
