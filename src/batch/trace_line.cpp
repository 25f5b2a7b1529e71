// SPDX-License-Identifier: MIT
#include "batch/trace_line.h"

#include "platform/cp866.h"

namespace batch {
namespace {

using machine::Register;
using platform::literals::operator""_cp;

// The register text without its closing blank: "00 FC 00 14".
std::string WordText(const ShownRegisters& registers, Register r) {
  int k = static_cast<int>(r);
  // A register the instruction did not show takes the fixed empty text, whatever its entry in
  // `words` holds.
  std::string text = registers.shown[k] ? core::RegisterText(registers.words[k])
                                        : std::string(core::kEmptyRegisterText);
  // Both texts end in a blank; dropping it here leaves the spacing to TraceLine's own separators.
  text.pop_back();
  return text;
}

}  // namespace

std::string AddressOfCellText(int cell) {
  int address = core::AddressOfCell(cell);
  std::string text;
  // Digits come out lowest first, so each goes in at the front: 256 gives "0", "00", "100". The
  // body runs once even for address 0, which then gets its second digit below.
  do {
    text.insert(text.begin(), core::kHexDigits[address % 16]);
    address /= 16;
  } while (address > 0);
  if (text.size() < 2) text.insert(text.begin(), '0');
  return text;
}

std::string TraceLine(int cell, const ShownRegisters& registers, int w) {
  static const std::string kOperand1 = "  РОН1 "_cp, kOperand2 = "  РОН2 "_cp, kResult = "  РР "_cp;
  return AddressOfCellText(cell) + "  " + WordText(registers, Register::Command) + kOperand1 +
         WordText(registers, Register::Operand1) + kOperand2 +
         WordText(registers, Register::Operand2) + kResult + WordText(registers, Register::Result) +
         "  w " + std::to_string(w);
}

}  // namespace batch
