// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as a memory, a w, the limits of the stretches
// and the numbers typed at FC. The execution core, unobserved and observed,
// must run it exactly as the reference reading of the machine does: the
// same outcome, error, address, count, output, registers and 64 cells after
// every stretch.
//
// Bytes: per cell a flag byte (odd: defined) and the four bytes of its word,
// cell 1 first; then w, a step limit byte, eight bytes of the seed of the
// stretch limits, and the numbers, four bytes each (a number whose first
// byte is FF abandons the run at its entry).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "reference_machine.h"

namespace {

struct Input {
  const uint8_t* data;
  size_t size;
  uint8_t Byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  uint32_t Word() {
    uint32_t word = 0;
    for (int k = 0; k < 4; ++k) word = word << 8 | Byte();
    return word;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input input{data, size};
  core::MachineState m;
  for (core::Cell& cell : m.memory) {
    cell.defined = input.Byte() % 2 == 1;
    cell.word = input.Word();
  }
  m.registers.w = input.Byte() % 2;
  const uint64_t steps = 1 + input.Byte() * 16;
  uint64_t seed = 0;
  for (int k = 0; k < 8; ++k) seed = seed << 8 | input.Byte();
  std::vector<uint64_t> numbers;
  while (input.size >= 4) {
    const bool abandons = input.data[0] == 0xFF;
    const uint32_t word = input.Word();
    numbers.push_back(abandons ? UINT64_MAX : word);
  }
  for (bool observed : {false, true}) {
    const std::string difference = reference::CompareRuns(m, numbers, steps, seed, observed);
    fuzz::Require(difference.empty(), difference.c_str());
  }
  return 0;
}
