// SPDX-License-Identifier: MIT
#include "autocode/line_scanner.h"

#include "core/char_classes.h"

namespace autocode {
namespace {

// The scan position in a line; pos is 0-based, the column shown is pos + 1.
struct Cursor {
  std::string_view text;
  size_t pos = 0;
  bool pascalMode = false;
};

bool AtEnd(const Cursor& c) {
  return c.pos >= c.text.size();
}

// The character at the scan position; 0 at the end of the text, which no
// test below accepts.
uint8_t Current(const Cursor& c) {
  return AtEnd(c) ? 0 : static_cast<uint8_t>(c.text[c.pos]);
}

int Column(const Cursor& c) {
  return static_cast<int>(c.pos) + 1;
}

bool IsBlank(uint8_t ch) {
  return ch == ' ' || ch == '\t' || ch == 0x08;
}

bool IsNameCharacter(uint8_t ch) {
  return core::IsLatinLetter(ch) || core::IsDigit(ch);
}

bool IsDollar(const Cursor& c) {
  return c.pascalMode && Current(c) == '$';
}

char Upper(uint8_t ch) {
  return static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
}

void SkipBlanks(Cursor& c) {
  while (IsBlank(Current(c))) ++c.pos;
}

// A line may end at the end of its text or where a comment (";" or "%") begins.
bool MayEnd(const Cursor& c) {
  return AtEnd(c) || Current(c) == ';' || Current(c) == '%';
}

bool Fail(const Cursor& c, ScannedLine& out, Error error) {
  out.error = error;
  out.errorColumn = Column(c);
  return false;
}

bool StartsLabel(const Cursor& c) {
  return Current(c) == 'L' || Current(c) == 'l' || IsDollar(c);
}

bool StartsVariable(const Cursor& c) {
  return core::IsLatinLetter(Current(c)) || IsDollar(c);
}

// name = first {letter | digit}, at most 6 characters in all, in upper case.
// A label may have "$" as its second character in PascalMode.
std::string ReadName(Cursor& c, bool isLabel) {
  std::string name(1, Upper(Current(c)));
  ++c.pos;
  while (name.size() < kMaxNameLength &&
         (IsNameCharacter(Current(c)) || (isLabel && name.size() == 1 && IsDollar(c)))) {
    name += Upper(Current(c));
    ++c.pos;
  }
  return name;
}

// end = {blank} (end of text | ";" comment | "%" comment)
bool CheckLineEnd(Cursor& c, ScannedLine& out) {
  SkipBlanks(c);
  return MayEnd(c) || Fail(c, out, Error::LineEnd);
}

// label-field = {blank} [label ":"]
bool ScanLabelField(Cursor& c, ScannedLine& out) {
  SkipBlanks(c);
  if (!StartsLabel(c)) return true;
  out.labelColumn = Column(c);
  out.label = ReadName(c, true);
  if (Current(c) != ':') return Fail(c, out, Error::Label);
  ++c.pos;
  out.colonEnd = Column(c);
  return true;
}

// constant = "<" ["+" | "-"] digit {digit} ">", 1 to 10 digits, and a value
// that a word holds.
bool ScanConstant(Cursor& c, Operand& operand, ScannedLine& out) {
  ++c.pos;
  bool negative = false;
  if (Current(c) == '+' || Current(c) == '-') {
    negative = Current(c) == '-';
    ++c.pos;
  }
  std::string digits;
  while (core::IsDigit(Current(c))) {
    digits += static_cast<char>(Current(c));
    ++c.pos;
  }
  if (Current(c) != '>') return Fail(c, out, Error::Constant);
  Cursor closing = c;
  ++c.pos;
  if (digits.empty() || digits.size() > kMaxConstantDigits) return Fail(c, out, Error::Constant);
  int64_t magnitude = 0;
  for (char digit : digits) magnitude = magnitude * 10 + (digit - '0');
  if (magnitude > (negative ? 2147483648LL : 2147483647LL)) {
    return Fail(closing, out, Error::Constant);
  }
  operand.kind = OperandKind::Constant;
  operand.text = negative ? "-" + digits : digits;
  operand.value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// operand = constant | variable
bool ScanOperand(Cursor& c, ScannedLine& out) {
  Operand& operand = out.operands[out.operandCount];
  operand.column = Column(c);
  if (Current(c) == '<') {
    if (!ScanConstant(c, operand, out)) return false;
  } else if (StartsVariable(c)) {
    operand.kind = OperandKind::Variable;
    operand.text = ReadName(c, false);
  } else {
    return Fail(c, out, Error::Operand);
  }
  ++out.operandCount;
  return true;
}

// operands = operand {{blank} "," {blank} operand} end, as many as the mnemonic takes
bool ScanOperands(Cursor& c, int count, ScannedLine& out) {
  for (int k = 0; k < count; ++k) {
    if (k > 0) {
      SkipBlanks(c);
      if (AtEnd(c)) return Fail(c, out, Error::Syntax);
      if (Current(c) != ',') return Fail(c, out, Error::Separator);
      ++c.pos;
      SkipBlanks(c);
    }
    if (!ScanOperand(c, out)) return false;
  }
  return CheckLineEnd(c, out);
}

// target = label (blank | ";" | "%" | end of text), then end
bool ScanTarget(Cursor& c, ScannedLine& out) {
  if (!StartsLabel(c)) return Fail(c, out, Error::Label);
  out.target = ReadName(c, true);
  out.targetEnd = Column(c);
  if (!IsBlank(Current(c)) && !MayEnd(c)) return Fail(c, out, Error::Label);
  return CheckLineEnd(c, out);
}

// mnemonic = letter {letter}, at most 6, in upper case
std::string ReadMnemonic(Cursor& c) {
  std::string letters;
  while (letters.size() < kMaxNameLength && core::IsLatinLetter(Current(c))) {
    letters += Upper(Current(c));
    ++c.pos;
  }
  return letters;
}

// command = {blank} [mnemonic [{blank} (operands | target)] end]
bool ScanCommand(Cursor& c, ScannedLine& out) {
  SkipBlanks(c);
  if (MayEnd(c)) return true;
  std::string letters = ReadMnemonic(c);
  out.mnemonic = FindMnemonic(letters);
  if (out.mnemonic == nullptr) return Fail(c, out, Error::OperationCode);
  OperandPattern pattern = out.mnemonic->pattern;
  if (pattern == OperandPattern::None) return CheckLineEnd(c, out);
  SkipBlanks(c);
  if (AtEnd(c)) return Fail(c, out, Error::Separator);
  if (pattern == OperandPattern::Jump) return ScanTarget(c, out);
  return ScanOperands(c, OperandCount(pattern), out);
}

}  // namespace

ScannedLine ScanLabel(std::string_view line, bool pascalMode) {
  Cursor c{line, 0, pascalMode};
  ScannedLine out;
  ScanLabelField(c, out);
  return out;
}

ScannedLine ScanLine(std::string_view line, bool pascalMode) {
  Cursor c{line, 0, pascalMode};
  ScannedLine out;
  if (ScanLabelField(c, out)) ScanCommand(c, out);
  return out;
}

}  // namespace autocode
