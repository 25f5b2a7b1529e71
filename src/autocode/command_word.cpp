// SPDX-License-Identifier: MIT
#include "autocode/command_word.h"

#include "core/word.h"

namespace autocode {
namespace {

constexpr int kIndicatorAddress = core::AddressOfCell(core::kIndicatorCell);

// Packs the operation code into the top byte: 1, 8, 12, 8 give 0x01080C08. Nothing is masked, so
// each argument must lie in 0..255 or it would spill into its neighbours. The casts come before
// the shifts to keep a code of 128 or more out of the sign bit.
uint32_t Word(int kop, int a1, int a2, int a3) {
  return static_cast<uint32_t>(kop) << 24 | static_cast<uint32_t>(a1) << 16 |
         static_cast<uint32_t>(a2) << 8 | static_cast<uint32_t>(a3);
}

}  // namespace

uint32_t CommandWord(const Mnemonic* mnemonic, const std::array<int, 3>& addresses) {
  const Mnemonic& command = mnemonic != nullptr ? *mnemonic : NopMnemonic();
  int kop = command.operationCode;
  switch (command.pattern) {
    case OperandPattern::Three:
      return Word(kop, addresses[0], addresses[1], addresses[2]);
    case OperandPattern::Two:
      // The second operand read goes to А3, not А2, which stays zero.
      return Word(kop, addresses[0], 0, addresses[1]);
    case OperandPattern::Input:
      return Word(kop, kIndicatorAddress, 0, addresses[0]);
    case OperandPattern::Output:
      return Word(kop, addresses[0], 0, kIndicatorAddress);
    case OperandPattern::Jump:
      return Word(kop, 0, 0, addresses[0]);
    case OperandPattern::None:
      return Word(kop, 0, 0, 0);
  }
  // Reached only by a pattern value that no case handles.
  return Word(kop, 0, 0, 0);
}

}  // namespace autocode
