// SPDX-License-Identifier: MIT
#include "grade/task.h"

#include <limits>

#include "batch/program.h"
#include "grade/task_depth.h"
#include "grade/toml.h"
#include "grade/toml_messages.h"
#include "machine/execute.h"
#include "platform/cp866.h"
#include "platform/host_files.h"

namespace grade {
namespace {

using platform::DisplayName;
using platform::literals::operator""_cp;

// Records the mistake at a place of the text; returns false for the caller to pass on.
bool Mistake(TaskMistake& mistake, const toml::source_region& place, std::string message) {
  mistake.line = static_cast<int>(place.begin.line);
  mistake.column = static_cast<int>(place.begin.column);
  mistake.message = std::move(message);
  return false;
}

std::string Quoted(std::string_view key) {
  return "\""_cp + DisplayName(key) + "\""_cp;
}

// "Неопределен операнд по адресу": the undefined operand's message without
// its address.
std::string UndefinedOperandAnywhere() {
  std::string message = machine::FaultMessage(
      {machine::OutcomeKind::Error, machine::Fault::UndefinedOperand, uint8_t{1}});
  // Cuts at the last space, which removes both the address and the space before it; ReadError
  // trims trailing spaces so that its text can equal this.
  return message.substr(0, message.rfind(' '));
}

// Every message a run-time fault can stop a run with.
bool IsFaultMessage(const std::string& message) {
  using machine::Fault;
  for (Fault fault : {Fault::UndefinedCommand, Fault::InvalidCode, Fault::AddOverflow,
                      Fault::SubtractOverflow, Fault::MultiplyOverflow, Fault::DivisionByZero}) {
    if (machine::FaultMessage({machine::OutcomeKind::Error, fault, 0}) == message) return true;
  }
  // An undefined operand's message differs by address, so the message of each cell from 1 to
  // kCells is built and compared.
  for (int cell = 1; cell <= core::kCells; ++cell) {
    machine::Outcome outcome{machine::OutcomeKind::Error, Fault::UndefinedOperand,
                             static_cast<uint8_t>(cell)};
    if (machine::FaultMessage(outcome) == message) return true;
  }
  return false;
}

bool ReadString(const toml::node& node, std::string_view key, std::string& value,
                TaskMistake& mistake) {
  const auto* text = node.as_string();
  if (text == nullptr) return Mistake(mistake, node.source(), Quoted(key) + " - не строка"_cp);
  value = text->get();
  return true;
}

// The lower bound of 1 keeps the cast to unsigned exact and keeps 0 free: in GradeCase::maxSteps
// it means "use the task's limit", so a written max_steps = 0 is refused.
bool ReadCount(const toml::node& node, std::string_view key, uint64_t& value,
               TaskMistake& mistake) {
  const auto* number = node.as_integer();
  if (number == nullptr || number->get() < 1) {
    return Mistake(mistake, node.source(), Quoted(key) + " - не целое число от 1"_cp);
  }
  value = static_cast<uint64_t>(number->get());
  return true;
}

bool ReadPoints(const toml::node& node, uint64_t& value, TaskMistake& mistake) {
  const auto* number = node.as_integer();
  // Zero is allowed, for a case worth nothing. The message spells out the upper bound, so it has
  // to change together with kMaxPoints.
  if (number == nullptr || number->get() < 0 || number->get() > kMaxPoints) {
    return Mistake(mistake, node.source(), "\"points\" - не целое число от 0 до 1000000"_cp);
  }
  value = static_cast<uint64_t>(number->get());
  return true;
}

bool ReadFlag(const toml::node& node, std::string_view key, bool& value, TaskMistake& mistake) {
  const auto* flag = node.as_boolean();
  if (flag == nullptr) {
    return Mistake(mistake, node.source(), Quoted(key) + " - не true или false"_cp);
  }
  value = flag->get();
  return true;
}

// Appends to `numbers` without clearing it, so the caller passes an empty list. An empty TOML list
// is accepted and adds nothing.
bool ReadNumbers(const toml::node& node, std::string_view key, std::vector<int32_t>& numbers,
                 TaskMistake& mistake) {
  const auto* list = node.as_array();
  if (list == nullptr) {
    return Mistake(mistake, node.source(), Quoted(key) + " - не список чисел"_cp);
  }
  for (const toml::node& item : *list) {
    const auto* number = item.as_integer();
    // TOML integers are 64-bit, so the range is checked before narrowing: 2147483648 is refused at
    // its own place in the list instead of wrapping to a negative number.
    if (number == nullptr || number->get() < std::numeric_limits<int32_t>::min() ||
        number->get() > std::numeric_limits<int32_t>::max()) {
      return Mistake(mistake, item.source(),
                     "в "_cp + Quoted(key) + " не целое число от -2147483648 до 2147483647"_cp);
    }
    numbers.push_back(static_cast<int32_t>(number->get()));
  }
  return true;
}

bool ReadReference(const toml::node& node, GradeTask& task, TaskMistake& mistake) {
  if (!ReadString(node, "reference", task.reference, mistake)) return false;
  if (batch::LanguageOfFile(task.reference)) return true;
  return Mistake(mistake, node.source(),
                 "\"reference\" - не файл программы .jmk, .avt или .pas"_cp);
}

bool ReadLanguages(const toml::node& node, GradeTask& task, TaskMistake& mistake) {
  const auto* list = node.as_array();
  if (list == nullptr || list->empty()) {
    return Mistake(mistake, node.source(), "\"languages\" - не список языков"_cp);
  }
  // The default is every language, so the flags are cleared before the listed ones are set. A
  // language listed twice just sets its flag again.
  task.languages = {};
  for (const toml::node& item : *list) {
    const auto* name = item.as_string();
    std::optional<core::ProgramKind> language;
    // The leading dot makes a file name out of the bare extension, "pas" becoming ".pas", so the
    // lookup for program files serves here too.
    if (name != nullptr) language = batch::LanguageOfFile("." + name->get());
    // The length test turns away longer names that also end in an extension, such as "x.pas". For
    // an item that is no string `language` stays empty, so the test stops before `name` is
    // dereferenced.
    if (!language || name->get().size() != 3) {
      return Mistake(mistake, item.source(),
                     "язык в \"languages\" - не \"pas\", \"avt\" или \"jmk\""_cp);
    }
    task.languages[LanguageIndex(*language)] = true;
  }
  return true;
}

bool ReadError(const toml::node& node, GradeCase& gradeCase, TaskMistake& mistake) {
  std::string text;
  if (!ReadString(node, "error", text, mistake)) return false;
  // Fault messages are compared in code page 866, so the UTF-8 text from the task file is
  // converted first.
  gradeCase.error = platform::Cp866(text);
  while (!gradeCase.error.empty() && gradeCase.error.back() == ' ') gradeCase.error.pop_back();
  // The undefined operand's message without a number matches here and stands for whatever address;
  // with a number it is left to IsFaultMessage, which wants an exact cell.
  gradeCase.anyAddress = gradeCase.error == UndefinedOperandAnywhere();
  if (gradeCase.anyAddress || IsFaultMessage(gradeCase.error)) return true;
  return Mistake(mistake, node.source(), "нет такой ошибки исполнения: "_cp + DisplayName(text));
}

bool UnknownKey(const toml::key& key, TaskMistake& mistake) {
  return Mistake(mistake, key.source(), "неизвестный ключ "_cp + Quoted(key.str()));
}

bool ReadCaseKey(const toml::key& key, const toml::node& node, GradeCase& gradeCase,
                 TaskMistake& mistake) {
  std::string_view name = key.str();
  if (name == "name") return ReadString(node, name, gradeCase.name, mistake);
  if (name == "input") return ReadNumbers(node, name, gradeCase.input, mistake);
  if (name == "output") {
    // A flag apart from the list tells output = [], which expects no numbers at all, from a case
    // with no `output` key.
    gradeCase.checksOutput = true;
    return ReadNumbers(node, name, gradeCase.output, mistake);
  }
  if (name == "error") return ReadError(node, gradeCase, mistake);
  if (name == "hidden") return ReadFlag(node, name, gradeCase.hidden, mistake);
  if (name == "points") return ReadPoints(node, gradeCase.points, mistake);
  if (name == "max_steps") return ReadCount(node, name, gradeCase.maxSteps, mistake);
  return UnknownKey(key, mistake);
}

bool ReadCase(const toml::node& node, GradeTask& task, TaskMistake& mistake) {
  const auto* table = node.as_table();
  if (table == nullptr) {
    return Mistake(mistake, node.source(), "\"case\" - не таблица [[case]]"_cp);
  }
  GradeCase gradeCase;
  // The case's place is kept because a missing expectation is found only after the whole file is
  // read, when the TOML node is no longer at hand.
  gradeCase.line = static_cast<int>(node.source().begin.line);
  gradeCase.column = static_cast<int>(node.source().begin.column);
  for (const auto& [key, value] : *table) {
    if (!ReadCaseKey(key, value, gradeCase, mistake)) return false;
  }
  // Added only once every key has been read, so a case with a mistake never enters the task.
  task.cases.push_back(std::move(gradeCase));
  return true;
}

bool ReadCases(const toml::node& node, GradeTask& task, TaskMistake& mistake) {
  const auto* list = node.as_array();
  // A single [case] header makes a table, not an array, and is refused here. An empty array passes
  // and is caught by ParseTask's check for at least one case.
  if (list == nullptr) {
    return Mistake(mistake, node.source(), "\"case\" - не список таблиц [[case]]"_cp);
  }
  for (const toml::node& item : *list) {
    if (!ReadCase(item, task, mistake)) return false;
  }
  return true;
}

bool ReadTaskKey(const toml::key& key, const toml::node& node, GradeTask& task,
                 TaskMistake& mistake) {
  std::string_view name = key.str();
  if (name == "title") return ReadString(node, name, task.title, mistake);
  if (name == "languages") return ReadLanguages(node, task, mistake);
  if (name == "max_steps") return ReadCount(node, name, task.maxSteps, mistake);
  if (name == "max_outputs") return ReadCount(node, name, task.maxOutputs, mistake);
  if (name == "reference") return ReadReference(node, task, mistake);
  if (name == "case") return ReadCases(node, task, mistake);
  return UnknownKey(key, mistake);
}

// The characters of a line as the TOML reader counts columns: one per UTF-8
// character, not per byte.
int CharactersOf(std::string_view line) {
  int count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "Сумма" is 10 bytes but
  // counts as 5.
  for (unsigned char c : line) count += (c & 0xC0) != 0x80;
  return count;
}

// The place of a mistake kept inside the text. The TOML reader puts the end
// of a text that ends with a line end one column past that line end; the end
// is where the next, empty line begins.
void KeepInText(std::string_view text, TaskMistake& mistake) {
  for (int line = 1; line < mistake.line; ++line) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
  const size_t end = text.find('\n');
  // One column past the last character is still a valid place. On a line of 5 characters column 6
  // stays, while column 7 moves to column 1 of the next line.
  if (mistake.column <= CharactersOf(text.substr(0, end)) + 1) return;
  if (end == std::string_view::npos) return;
  ++mistake.line;
  mistake.column = 1;
}

// Without a reference every case must say what it expects.
bool EveryCaseExpects(const GradeTask& task, TaskMistake& mistake) {
  // With a reference, cases lacking both keys are legal here; TakeExpectationsFromReference fills
  // them in later.
  if (!task.reference.empty()) return true;
  for (const GradeCase& gradeCase : task.cases) {
    if (gradeCase.checksOutput || !gradeCase.error.empty()) continue;
    mistake = TaskMistake{gradeCase.line, gradeCase.column,
                          "в случае нет ни \"output\", ни \"error\""_cp};
    return false;
  }
  return true;
}

}  // namespace

uint64_t MaxScore(const GradeTask& task) {
  uint64_t score = 0;
  // ReadPoints holds each case to kMaxPoints, so the 64-bit sum has ample room.
  for (const GradeCase& gradeCase : task.cases) score += gradeCase.points;
  return score;
}

// Checks nesting depth, parses the TOML, reads each key into `task`, then checks what concerns the
// task as a whole. Both results are reset first, so the objects can be reused; after a false
// return `task` may be partly filled.
bool ParseTask(std::string_view text, GradeTask& task, TaskMistake& mistake) {
  task = GradeTask{};
  mistake = TaskMistake{};
  // Has to come before toml::parse, since it works on the raw text and keeps one nested beyond the
  // bound from reaching the parser.
  if (!DepthWithinBound(text, mistake)) return false;
  toml::parse_result parsed = toml::parse(text);
  if (!parsed) {
    // Mistake's false is not returned at once, because the parser's place may still need moving by
    // KeepInText.
    Mistake(mistake, parsed.error().source(), TomlMistakeText(parsed.error().description()));
    KeepInText(text, mistake);
    return false;
  }
  // toml++ iterates a table in sorted key order, not file order: "case" comes before "max_steps"
  // and "reference". Key readers therefore must not depend on one another, and checks across keys
  // wait until the loop is done.
  for (const auto& [key, value] : parsed.table()) {
    if (!ReadTaskKey(key, value, task, mistake)) return false;
  }
  // Covers both a file without the key and an empty list. There may be no node to point at, so the
  // start of the file is given.
  if (task.cases.empty()) {
    mistake = TaskMistake{1, 1, "в задании нет ни одного случая [[case]]"_cp};
    return false;
  }
  return EveryCaseExpects(task, mistake);
}

}  // namespace grade
