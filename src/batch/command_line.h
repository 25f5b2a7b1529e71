// SPDX-License-Identifier: MIT
// The command line of rudoro-batch:
//   rudoro-batch translate FILE...
//   rudoro-batch run FILE... [--input FILE|-] [--max-steps N] [--trace]
//   rudoro-batch grade TASK FILE|FOLDER... [--jobs N] [--format table|csv|json]
//                      [--details] [--recursive] [--output FILE]
//   rudoro-batch --help | --version
// One parser for every command, on CLI11: options before or after the
// files, "--name=value" or "--name value", the last of a repeated option
// counting, "--" ending the options.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grade/command.h"

namespace batch {

enum class Action { Help, Version, Translate, Run, Grade };

inline constexpr uint64_t kDefaultMaxSteps = 1000000;

struct Command {
  Action action = Action::Help;
  std::vector<std::string> files;        // the program files, host paths, at least one
  bool hasInput = false;                 // without --input an INPUT finds no numbers
  std::string input;                     // the input file, "-" for the standard input
  uint64_t maxSteps = kDefaultMaxSteps;  // 0: no limit
  bool trace = false;
  grade::GradeCommand grade;  // Action::Grade
};

// The arguments after the program name. False on an error of use, with its
// text (code page 866, the arguments it names converted) in `error`.
bool ParseCommandLine(const std::vector<std::string>& args, Command& command, std::string& error);

// The lines of --help (code page 866) and the text of --version.
std::vector<std::string> HelpLines();
std::string VersionText();

}  // namespace batch
