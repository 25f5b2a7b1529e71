// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as the task file of `rudoro-batch grade`. Either
// the task is read and keeps its limits (a case at least, each with what it
// checks, a step and an output limit of 1 or more, a language that counts), or
// it is refused with a line and column inside the text and a message without
// control characters, as the refusal TASK:LINE:COL: message prints it.
// The reader runs on a thread with a small stack, so a text that makes it
// descend too deep fails here rather than only on a huge input.
#include <pthread.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_checks.h"
#include "grade/task.h"

namespace {

using fuzz::Require;

void CheckTask(const grade::GradeTask& task) {
  Require(!task.cases.empty(), "a task without cases");
  Require(task.maxSteps >= 1 && task.maxOutputs >= 1, "a limit below 1");
  Require(std::find(task.languages.begin(), task.languages.end(), true) != task.languages.end(),
          "no language counts");
  for (const grade::GradeCase& gradeCase : task.cases) {
    Require(gradeCase.checksOutput || !gradeCase.error.empty(), "a case that checks nothing");
  }
}

// The line from 1 of the text, as far as its line end.
std::string_view LineOf(std::string_view text, int line) {
  for (; line > 1; --line) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return {};
    text.remove_prefix(end + 1);
  }
  return text.substr(0, text.find('\n'));
}

void CheckMistake(std::string_view text, const grade::TaskMistake& mistake) {
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  Require(mistake.line >= 1 && mistake.line <= lines, "the mistake's line is outside the text");
  // Columns count UTF-8 characters: every byte but the continuing ones.
  const std::string_view line = LineOf(text, mistake.line);
  const auto length =
      std::count_if(line.begin(), line.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; });
  Require(mistake.column >= 1 && mistake.column <= length + 1,
          "the mistake's column is outside its line");
  Require(!mistake.message.empty(), "a mistake without a message");
  for (unsigned char c : mistake.message) {
    Require(c >= 0x20 && c != 0x7F, "a control character in the message");
  }
}

// A quarter of a megabyte: a few times what the deepest text within the
// bound needs under the sanitizers, a thirtieth of a usual main stack.
constexpr size_t kSmallStack = 256 * 1024;

void* ReadAndCheck(void* input) {
  const std::string_view text = *static_cast<const std::string_view*>(input);
  grade::GradeTask task;
  grade::TaskMistake mistake;
  if (grade::ParseTask(text, task, mistake)) {
    CheckTask(task);
  } else {
    CheckMistake(text, mistake);
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kSmallStack);
  pthread_t reader;
  Require(pthread_create(&reader, &attributes, ReadAndCheck, &text) == 0, "no reader thread");
  pthread_join(reader, nullptr);
  pthread_attr_destroy(&attributes);
  return 0;
}
