// SPDX-License-Identifier: MIT
#include "autocode/listing.h"

namespace autocode {
namespace {

// Only lengthens: a text already at or past the width is left whole.
void PadTo(std::string& text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
}

std::string OperandText(const Operand& operand) {
  return operand.kind == OperandKind::Constant ? "<" + operand.text + ">" : operand.text;
}

// Needs a line with a mnemonic; ListingText returns before calling it when there is none.
std::string OperandsText(const ScannedLine& line) {
  if (line.mnemonic->pattern == OperandPattern::Jump) return line.target;
  std::string text;
  for (int k = 0; k < line.operandCount; ++k) {
    if (k > 0) text += ',';
    text += OperandText(line.operands[k]);
  }
  return text;
}

}  // namespace

std::string LabelFieldText(const std::string& label) {
  // A label of six characters gives exactly 8 with the blank and the colon, so no padding follows
  // it.
  std::string text = label.empty() ? "" : " " + label + ":";
  PadTo(text, kLabelFieldWidth);
  return text;
}

std::string ListingText(const ScannedLine& line) {
  std::string text = LabelFieldText(line.label);
  if (line.mnemonic == nullptr) return text;
  text += line.mnemonic->name;
  // The width counts from the start of the text: after the label field, "ADD" ends at 11 and gets
  // 4 blanks.
  PadTo(text, kMnemonicFieldWidth);
  text += OperandsText(line);
  return text.substr(0, kMaxListingLength);
}

}  // namespace autocode
