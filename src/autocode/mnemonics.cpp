// SPDX-License-Identifier: MIT
#include "autocode/mnemonics.h"

#include <array>

namespace autocode {
namespace {

// Holds the fixed instruction table that the look-ups search in order, handing out pointers and
// references into static storage that stay valid for the whole run. An operation code alone does
// not identify an entry: MOV, INPUT and OUTPUT share 0x00 and differ in their pattern.
constexpr std::array<Mnemonic, 12> kMnemonics = {{
    {"MOV", 0x00, OperandPattern::Two},
    {"ADD", 0x01, OperandPattern::Three},
    {"SUB", 0x02, OperandPattern::Three},
    {"MUL", 0x03, OperandPattern::Three},
    {"DIV", 0x04, OperandPattern::Three},
    {"MOD", 0x05, OperandPattern::Three},
    {"IFGO", 0x0A, OperandPattern::Jump},
    {"GO", 0x0B, OperandPattern::Jump},
    {"INPUT", 0x00, OperandPattern::Input},
    {"OUTPUT", 0x00, OperandPattern::Output},
    {"STOP", 0x77, OperandPattern::None},
    {"NOP", 0xFF, OperandPattern::None},
}};

}  // namespace

const Mnemonic* FindMnemonic(std::string_view name) {
  for (const Mnemonic& mnemonic : kMnemonics) {
    if (mnemonic.name == name) return &mnemonic;
  }
  return nullptr;
}

const Mnemonic& NopMnemonic() {
  // Relies on NOP staying the last row of the table.
  return kMnemonics.back();
}

int OperandCount(OperandPattern pattern) {
  switch (pattern) {
    case OperandPattern::Three:
      return 3;
    case OperandPattern::Two:
      return 2;
    case OperandPattern::Input:
    case OperandPattern::Output:
      return 1;
    case OperandPattern::Jump:
    case OperandPattern::None:
      // A jump's label is not counted, as it is kept apart from the operands.
      return 0;
  }
  return 0;
}

}  // namespace autocode
