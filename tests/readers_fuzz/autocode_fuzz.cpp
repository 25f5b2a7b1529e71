// libFuzzer target: any bytes, split into lines, as an Автокод text. The
// translation ends with success or one of the translator's errors; after
// success memory holds the program within its cells and the text is
// unchanged; after an error only the faulty line is marked with "?".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "autocode/autocode.h"
#include "autocode/errors.h"
#include "require.h"

namespace {

using fuzz::Require;

srcedit::SourceText TextOf(std::string_view data) {
  srcedit::SourceText text;
  text.count = 0;
  while (!data.empty() && text.count < srcedit::kMaxLines) {
    const size_t end = std::min(data.find('\n'), data.size());
    text.lines[text.count++] = std::string(data.substr(0, std::min<size_t>(end, 255)));
    data.remove_prefix(std::min(end + 1, data.size()));
  }
  return text;
}

bool IsErrorText(const std::string& message) {
  for (int e = static_cast<int>(autocode::Error::kSyntax);
       e <= static_cast<int>(autocode::Error::kMemoryFull); ++e) {
    if (message == autocode::MessageOf(static_cast<autocode::Error>(e))) return true;
  }
  return false;
}

void CheckMarked(const srcedit::SourceText& before, const srcedit::SourceText& after, int line,
                 int column) {
  Require(line >= 1 && line <= std::max(before.count, 1), "error line outside the text");
  std::string expected = before.Line(line);
  Require(column >= 1 && column <= static_cast<int>(expected.size()) + 1, "error column");
  expected.insert(column - 1, 1, '?');
  if (expected.size() > 255) expected.resize(255);
  Require(after.Line(line) == expected, "the faulty line is not the marked line");
  for (int i = 1; i <= srcedit::kMaxLines; ++i)
    if (i != line) Require(after.Line(i) == before.Line(i), "another line changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool pascalMode = data[0] & 1;
  const srcedit::SourceText before =
      TextOf(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  srcedit::SourceText text = before;
  machine::MachineState machine;
  autocode::Tables tables;
  std::string message;
  int line = 0;
  int column = 0;
  autocode::TranslateAutocode(text, pascalMode, machine, tables, message, line, column);
  Require(tables.variableCount >= 0 && tables.variableCount <= autocode::kTableSize, "variables");
  Require(tables.constantCount >= 0 && tables.constantCount <= autocode::kTableSize, "constants");
  Require(tables.labelCount >= 0 && tables.labelCount <= autocode::kTableSize, "labels");
  if (message.empty()) {
    Require(text.count == before.count && text.lines == before.lines, "text changed on success");
    Require(machine.programLength >= 0 && machine.programLength <= 64, "program length");
    Require(machine.nextFreeCell >= machine.programLength + 1 && machine.nextFreeCell <= 65,
            "next free cell");
    for (int cell = 1; cell <= machine.programLength; ++cell)
      Require(machine.memory[cell - 1].IsDefined(), "a program cell left undefined");
    return 0;
  }
  Require(IsErrorText(message), "an unknown message");
  CheckMarked(before, text, line, column);
  return 0;
}
