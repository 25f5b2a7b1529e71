// SPDX-License-Identifier: MIT
// The page's fastest way through a stretch: the cells a program runs,
// translated into a WebAssembly function that the browser compiles to
// machine code. The function runs the instructions that go on without a
// fault, and returns before any other (a fault, a stop, an undefined or
// invalid command, a service, a cell outside the window, the last of the
// count), which the pre-decoded core then runs as always. A program that
// stores into the cells it runs is not translated.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/word.h"

namespace machine {

struct Translation {
  std::vector<uint8_t> module;  // empty: nothing runs translated from the entry
  // The cells translated: the function holds for as long as they hold the
  // words it was made from.
  std::array<bool, core::kCells> cells{};
};

// From the cell index `entry` within the window of indices first..last.
Translation TranslateCells(const core::Memory& memory, int entry, int first, int last);

// The function's parameters, in order, and what it writes at State before
// it returns the number of instructions it ran.
enum TranslatedParam { kState, kMemory, kBudget, kCounter, kW, kParams };
struct TranslatedExit {
  int32_t pc, w;
  int32_t last;  // the index of the last instruction run, -1 for none
};

#if defined(__EMSCRIPTEN__)
struct TranslatedRun {
  uint64_t executed = 0;
  TranslatedExit exit;
};
// At most `budget` instructions from the cell index pc, translated now or
// the time before; none where that cannot be.
TranslatedRun RunTranslated(core::Memory& memory, int pc, int w, int first, int last,
                            uint64_t budget);
#endif

}  // namespace machine
