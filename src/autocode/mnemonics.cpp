// SPDX-License-Identifier: MIT
#include "autocode/mnemonics.h"

#include <array>

namespace autocode {
namespace {

constexpr std::array<Mnemonic, 12> kMnemonics = {{
    {"MOV", 0x00, OperandPattern::kTwo},
    {"ADD", 0x01, OperandPattern::kThree},
    {"SUB", 0x02, OperandPattern::kThree},
    {"MUL", 0x03, OperandPattern::kThree},
    {"DIV", 0x04, OperandPattern::kThree},
    {"MOD", 0x05, OperandPattern::kThree},
    {"IFGO", 0x0A, OperandPattern::kJump},
    {"GO", 0x0B, OperandPattern::kJump},
    {"INPUT", 0x00, OperandPattern::kInput},
    {"OUTPUT", 0x00, OperandPattern::kOutput},
    {"STOP", 0x77, OperandPattern::kNone},
    {"NOP", 0xFF, OperandPattern::kNone},
}};

}  // namespace

const Mnemonic* FindMnemonic(std::string_view name) {
  for (const Mnemonic& mnemonic : kMnemonics) {
    if (mnemonic.name == name) return &mnemonic;
  }
  return nullptr;
}

const Mnemonic& NopMnemonic() {
  return kMnemonics.back();
}

int OperandCount(OperandPattern pattern) {
  switch (pattern) {
    case OperandPattern::kThree:
      return 3;
    case OperandPattern::kTwo:
      return 2;
    case OperandPattern::kInput:
    case OperandPattern::kOutput:
      return 1;
    case OperandPattern::kJump:
    case OperandPattern::kNone:
      return 0;
  }
  return 0;
}

}  // namespace autocode
