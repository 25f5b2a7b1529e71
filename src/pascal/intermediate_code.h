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

enum class ItemKind : uint8_t {
  None = 0,  // what Top and Pop give for an empty stack
  Command = 1,
  Variable = 2,  // value: entry of the variable table
  Constant = 3,  // value: entry of the constant table
  Number = 4,    // value: entry of the number table
  Label = 5,     // value: entry of the label table
  Operator = 6,
  Relation = 7,
};

enum class Relation : uint16_t {
  Equal = 1,           // "="
  Less = 2,            // "<"
  Greater = 3,         // ">"
  LessOrEqual = 4,     // "<=" or "=<"
  GreaterOrEqual = 5,  // ">=" or "=>"
  NotEqual = 6,        // "<>" or "><"
};

enum class Command : uint16_t {
  Go = 7,  // the next item is its target label
  IfMark = 8,
  ForMark = 11,
  Assign = 15,
  IfGo = 16,  // the next item is its target label
  ReadStart = 17,
  WriteStart = 18,
  ReadEnd = 19,
  WriteEnd = 20,
  WhileMark = 21,
};

enum class Operator : uint16_t {
  Add = 1,
  Subtract = 2,
  Multiply = 3,
  Divide = 4,
  Modulo = 5,
  Negate = 6,
  OpenParenthesis = 7,
};

// An item: its kind, and the table entry of an operand or a label, or the
// command, operator or relation it stands for.
struct CodeItem {
  ItemKind kind = ItemKind::None;
  uint16_t value = 0;

  Command AsCommand() const { return static_cast<Command>(value); }
  Operator AsOperator() const { return static_cast<Operator>(value); }
  Relation AsRelation() const { return static_cast<Relation>(value); }
  bool Is(Command command) const { return kind == ItemKind::Command && AsCommand() == command; }
  bool Is(Operator op) const { return kind == ItemKind::Operator && AsOperator() == op; }
};

// An operand or a label: the entry of its table.
constexpr CodeItem Item(ItemKind kind, int entry) {
  return CodeItem{kind, static_cast<uint16_t>(entry)};
}
constexpr CodeItem Item(Command command) {
  return CodeItem{ItemKind::Command, static_cast<uint16_t>(command)};
}
constexpr CodeItem Item(Operator op) {
  return CodeItem{ItemKind::Operator, static_cast<uint16_t>(op)};
}
constexpr CodeItem Item(Relation relation) {
  return CodeItem{ItemKind::Relation, static_cast<uint16_t>(relation)};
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
