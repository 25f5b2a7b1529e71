// SPDX-License-Identifier: MIT
// Scanning of one Автокод line: the label, the mnemonic and the operands as
// read, and the first error in the line's form with its column.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "autocode/errors.h"
#include "autocode/mnemonics.h"

namespace autocode {

inline constexpr int kMaxNameLength = 6;
inline constexpr int kMaxConstantDigits = 10;

enum class OperandKind { Variable, Constant };

struct Operand {
  OperandKind kind = OperandKind::Variable;
  std::string text;   // a variable's name in upper case, a constant's text without "+"
  int32_t value = 0;  // a constant's value
  int column = 0;     // where the operand begins
};

struct ScannedLine {
  std::string label;                   // upper case; empty when the line has none
  int labelColumn = 0;                 // where the label begins
  int colonEnd = 0;                    // the column just after the label's colon
  const Mnemonic* mnemonic = nullptr;  // none: only a label, a comment or blanks
  std::array<Operand, 3> operands{};   // the operands read, in the order met
  int operandCount = 0;
  std::string target;         // the label after GO and IFGO
  int targetEnd = 0;          // the column just after it
  Error error = Error::None;  // the first error in the form of the line
  int errorColumn = 0;
};

// Reads the label field only (the first pass).
ScannedLine ScanLabel(std::string_view line, bool pascalMode);

// Reads the whole line. The items before an error are kept, so that the
// caller can allocate them in the order they were met.
ScannedLine ScanLine(std::string_view line, bool pascalMode);

}  // namespace autocode
