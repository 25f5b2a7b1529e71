// SPDX-License-Identifier: MIT
// The task of `rudoro-batch grade`: a TOML file with a title, the languages
// whose program files count, the limits of one run and the cases, each an
// input and what the run must give for it:
//   title = "Сумма двух чисел"
//   languages = ["pas", "avt", "jmk"]
//   max_steps = 100000
//   max_outputs = 10000
//   reference = "teacher.pas"      # what a case without output and error expects
//   [[case]]
//   name = "simple"
//   input = [2, 3]
//   output = [5]
//   points = 2
//   [[case]]
//   input = [2147483647, 1]
//   error = "Переполнение при сложении"
//   hidden = true
//   max_steps = 500
//   [[case]]
//   input = [7, 8]                 # expects what the reference gives
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_kind.h"

namespace grade {

struct GradeCase {
  std::string name;            // UTF-8, may be empty
  std::vector<int32_t> input;  // the numbers the INPUT commands read, in order
  bool checksOutput = false;   // the task gives `output` (or the reference gave it)
  std::vector<int32_t> output;
  std::string error;  // the run-time error the run must stop with (code page 866); empty: STOP
  bool anyAddress = false;     // `error` names an undefined operand without its address
  bool hidden = false;         // a pupil sees only whether it passed
  uint64_t points = 1;         // what passing it is worth
  uint64_t maxSteps = 0;       // 0: the task's
  bool fromReference = false;  // output and error are what the reference gave
  int line = 0;                // where the case begins in the task file
  int column = 0;
};

inline constexpr uint64_t kDefaultGradeSteps = 1000000;
inline constexpr uint64_t kDefaultMaxOutputs = 10000;
inline constexpr int64_t kMaxPoints = 1000000;  // per case: sums of a whole class stay exact

struct GradeTask {
  std::string title;                                // UTF-8, may be empty
  std::array<bool, 3> languages{true, true, true};  // by LanguageIndex
  uint64_t maxSteps = kDefaultGradeSteps;           // per case, at least 1
  uint64_t maxOutputs = kDefaultMaxOutputs;
  std::string reference;         // a program file, relative to the task file; "" for none
  std::vector<GradeCase> cases;  // at least one
};

// The step limit of a case: its own, else the task's.
inline uint64_t StepsOf(const GradeTask& task, const GradeCase& gradeCase) {
  return gradeCase.maxSteps > 0 ? gradeCase.maxSteps : task.maxSteps;
}

// The points of every case together.
uint64_t MaxScore(const GradeTask& task);

// Where and what the first mistake of a task file is: line and column from 1
// (0 when it has no place), the message in code page 866.
struct TaskMistake {
  int line = 0;
  int column = 0;
  std::string message;
};

// Reads the task from the TOML text of a task file. False on the first
// mistake, described in `mistake`.
bool ParseTask(std::string_view text, GradeTask& task, TaskMistake& mistake);

// ЯМК 0, Автокод 1, Pascal 2.
inline size_t LanguageIndex(core::ProgramKind language) {
  return static_cast<size_t>(language) - 1;
}

inline bool Counts(const GradeTask& task, core::ProgramKind language) {
  return task.languages[LanguageIndex(language)];
}

}  // namespace grade
