// SPDX-License-Identifier: MIT
// Reading a program file into a program store, without any screen: the
// options menu's load and the batch program read files the same way.
#pragma once

#include <string>
#include <vector>

#include "core/source_text.h"
#include "core/word.h"
#include "platform/host_files.h"

namespace shell {

// What reading a program file left out.
struct ProgramFileCuts {
  bool linesAfterTheLast = false;  // the file has more lines than a store holds
  std::vector<int> longLines;      // lines cut to the characters a store line holds
};

// The lines of a program file at a host path: at most 64, decoded into code
// page 866 store lines of at most 255 characters. False when the path is not
// a regular file that can be read, with why in `failure` when it is given.
bool ReadProgramLines(platform::HostFiles& files, const std::string& hostPath,
                      std::vector<std::string>& lines, ProgramFileCuts* cuts = nullptr,
                      platform::ReadFailure* failure = nullptr);

// ЯМК lines into cells 1..k (k lines, at most 64); the cells after them keep
// what they held. The program length becomes k and the next free cell k + 1.
// Returns the numbers of the lines without eight readable digit values, in
// order; their cells are left cleared.
std::vector<int> LoadCells(const std::vector<std::string>& lines, core::MachineState& machine);

// "Ошибка : команда с номером k неверна", code page 866.
std::string BadLineMessage(int lineNumber);

// Text lines into lines 1..k of a program text (at most 64); the line count
// becomes k, the later lines keep what they held.
void LoadText(const std::vector<std::string>& lines, core::SourceText& text);

}  // namespace shell
