// SPDX-License-Identifier: MIT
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
#include "fuzz_checks.h"

namespace {

using fuzz::CheckMarkedError;
using fuzz::Require;
using fuzz::TextOf;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool pascalMode = data[0] & 1;
  const core::SourceText before =
      TextOf(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  core::SourceText text = before;
  core::MachineState machine;
  autocode::Tables tables;
  const autocode::Failure failure = autocode::TranslateAutocode(text, pascalMode, machine, tables);
  Require(tables.variableCount >= 0 && tables.variableCount <= autocode::kTableSize, "variables");
  Require(tables.constantCount >= 0 && tables.constantCount <= autocode::kTableSize, "constants");
  Require(tables.labelCount >= 0 && tables.labelCount <= autocode::kTableSize, "labels");
  if (failure.error == autocode::Error::None) {
    Require(text.count == before.count && text.lines == before.lines, "text changed on success");
    Require(machine.programLength >= 0 && machine.programLength <= 64, "program length");
    Require(machine.nextFreeCell >= machine.programLength + 1 && machine.nextFreeCell <= 65,
            "next free cell");
    for (int cell = 1; cell <= machine.programLength; ++cell)
      Require(machine.memory[cell - 1].IsDefined(), "a program cell left undefined");
    return 0;
  }
  Require(failure.error >= autocode::Error::Syntax && failure.error <= autocode::Error::MemoryFull,
          "an unknown error");
  CheckMarkedError(before, text, failure.line, failure.column);
  return 0;
}
