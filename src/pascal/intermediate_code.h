// SPDX-License-Identifier: MIT
// The intermediate code: a queue of items in postfix order that pass 1 builds
// and pass 2 turns into Автокод lines, and the work stack both passes use
// (pass 1 for operators, parentheses, relations and statement marks, pass 2
// for operands).
#pragma once

#include <array>
#include <cstdint>

namespace pascal {

struct Translation;

enum ItemKind : uint8_t {
  kNoItem = 0,  // what Top and Pop give for an empty stack
  kCommandItem = 1,
  kVariableItem = 2,  // value: entry of the variable table
  kConstantItem = 3,  // value: entry of the constant table
  kNumberItem = 4,    // value: entry of the number table
  kLabelItem = 5,     // value: entry of the label table
  kOperatorItem = 6,
  kRelationItem = 7,  // value: a Relation
};

enum Relation : uint16_t {
  kEqual = 1,           // "="
  kLess = 2,            // "<"
  kGreater = 3,         // ">"
  kLessOrEqual = 4,     // "<=" or "=<"
  kGreaterOrEqual = 5,  // ">=" or "=>"
  kNotEqual = 6,        // "<>" or "><"
};

enum Command : uint16_t {
  kGoCommand = 7,  // the next item is its target label
  kIfMark = 8,
  kForMark = 11,
  kAssignCommand = 15,
  kIfGoCommand = 16,  // the next item is its target label
  kReadStart = 17,
  kWriteStart = 18,
  kReadEnd = 19,
  kWriteEnd = 20,
  kWhileMark = 21,
};

enum Operator : uint16_t {
  kAdd = 1,
  kSubtract = 2,
  kMultiply = 3,
  kDivide = 4,
  kModulo = 5,
  kNegate = 6,
  kOpenParenthesis = 7,
};

struct CodeItem {
  uint8_t kind = kNoItem;
  uint16_t value = 0;
};

constexpr CodeItem Item(ItemKind kind, int value) {
  return CodeItem{kind, static_cast<uint16_t>(value)};
}

inline constexpr int kCodeCapacity = 400;
inline constexpr int kStackCapacity = 49;

struct IntermediateCode {
  std::array<CodeItem, kCodeCapacity> items{};
  std::array<int, kCodeCapacity> lines{};  // the Pascal line being read when each item came
  int count = 0;
};

struct WorkStack {
  std::array<CodeItem, kStackCapacity> items{};
  int height = 0;
};

// Adds the item at the end of the intermediate code with the cursor's line
// (error 29 when it is full).
void Append(Translation& t, CodeItem item);
// Error 28 when the stack is full.
void Push(Translation& t, CodeItem item);
CodeItem Pop(WorkStack& stack);
CodeItem Top(const WorkStack& stack);

}  // namespace pascal
