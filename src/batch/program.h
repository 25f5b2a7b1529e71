// SPDX-License-Identifier: MIT
// A program file read into the stores of one batch run, and its translation
// into machine words: the same file reading and the same translators as the
// interactive program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autocode/autocode.h"
#include "core/program_kind.h"
#include "core/source_text.h"
#include "core/word.h"
#include "platform/host_files.h"
#include "shell/program_reading.h"
#include "translate/translate_program.h"

namespace batch {

// By the extension ".jmk", ".avt" or ".pas", in either case.
std::optional<core::ProgramKind> LanguageOfFile(std::string_view path);

struct Program {
  core::ProgramKind language = core::ProgramKind::Yamk;
  core::SourceText source;        // the .avt or .pas text as read (marked after an error)
  core::SourceText autocodeText;  // the Автокод generated from a .pas text
  core::MachineState machine;
  autocode::Tables tables;
  translate::PascalOrigins pascalLines{};  // of each generated Автокод line, for a .pas text
  std::vector<int> badLines;               // .jmk lines that were not eight numbers (cells cleared)
  shell::ProgramFileCuts cuts;             // what of the file did not fit the store
};

// The Автокод text the machine words come from: the file's for .avt, the
// generated one for .pas.
const core::SourceText& AutocodeOf(const Program& program);

// Reads the file into the store of its language. False when it cannot be
// read, with why in `failure` when it is given.
bool ReadProgram(platform::HostFiles& files, const std::string& path, core::ProgramKind language,
                 Program& program, platform::ReadFailure* failure = nullptr);

// Whether a read failed for the system's want of resources (descriptors,
// memory), no fault of the file; and that want in words, code page 866
// ("нет свободных дескрипторов файлов").
bool WantsResources(platform::ReadFailure failure);
std::string WantText(platform::ReadFailure failure);

// Where the first translation error was found.
enum class ErrorPlace {
  None,               // translated: the message is empty
  NoPosition,         // no line (an empty program, a limit of the Pascal code generation)
  Source,             // the .avt or .pas text, marked with "?" at line and column
  GeneratedAutocode,  // the Автокод generated from a .pas text, marked likewise
};

struct TranslationResult {
  ErrorPlace place = ErrorPlace::None;
  std::string message;  // code page 866
  int line = 0;
  int column = 0;
  int pascalLine = 0;  // GeneratedAutocode: the .pas line the marked line came from, 0 if unknown
};

// Translates a .avt or .pas program into memory (a Pascal text into Автокод
// first). A text that gives no command is refused with "Введите  программу".
TranslationResult Translate(Program& program);

// The line of the Автокод text that the command in a cell was translated
// from; 0 when the cell holds no command.
int AutocodeLineOfCell(const Program& program, int cell);

// The line of a .pas text that the command in a cell was generated for; 0
// for another language or a cell without a command.
int PascalLineOfCell(const Program& program, int cell);

}  // namespace batch
