// SPDX-License-Identifier: MIT
// Small programs on cell indices for the tests of the page's translations.
#pragma once

#include "core/word.h"
#include "machine/execute.h"

namespace machine {

inline core::Cell Instruction(int code, int a1, int a2, int a3) {
  return core::Cell{static_cast<uint32_t>(code) << 24 |
                        static_cast<uint32_t>(a1 * 4 << 16 | a2 * 4 << 8 | a3 * 4),
                    true};
}
inline constexpr int kFc = core::kIndicatorCell - 1;

// A countdown from `from`: cell 0 subtracts cell 11 (1) from cell 10, cell 1
// loops back while it is positive, cell 2 prints it at FC, cell 3 stops.
inline core::Memory Countdown(uint32_t from = 1000) {
  core::Memory memory{};
  memory[0] = Instruction(kop::Subtract, 10, 11, 10);
  memory[1] = Instruction(kop::JumpIfPositive, 0, 0, 0);
  memory[2] = Instruction(kop::Transfer, 10, 0, kFc);
  memory[3] = Instruction(kop::Stop, 0, 0, 0);
  memory[10] = core::Cell{from, true};
  memory[11] = core::Cell{1, true};
  return memory;
}

}  // namespace machine
