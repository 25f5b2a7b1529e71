// SPDX-License-Identifier: MIT
#include "pascal/expressions.h"

#include <string>

#include "pascal/translation.h"

namespace pascal {
namespace {

enum Rank { kLowRank = 1, kHighRank = 2 };

Rank RankOf(int op) {
  return op == kAdd || op == kSubtract ? kLowRank : kHighRank;
}

bool IsOpenParenthesis(CodeItem item) {
  return item.kind == kOperatorItem && item.value == kOpenParenthesis;
}

// The relation of a single "=", "<" or ">"; 0 for any other character.
int SingleRelation(char c) {
  switch (c) {
    case '=':
      return kEqual;
    case '<':
      return kLess;
    case '>':
      return kGreater;
    default:
      return 0;
  }
}

// The relation written with two different characters of "=", "<", ">".
Relation PairRelation(int first, int second) {
  const auto spells = [&](Relation a, Relation b) {
    return (first == a && second == b) || (first == b && second == a);
  };
  if (spells(kLess, kEqual)) return kLessOrEqual;
  if (spells(kGreater, kEqual)) return kGreaterOrEqual;
  return kNotEqual;  // "<>" or "><"
}

// Moves every item above `height` from the stack to the code.
void PopDownTo(Translation& t, int height) {
  while (!Failed(t) && t.stack.height > height) Append(t, Pop(t.stack));
}

// [ "+" | "-" ] at the start of an expression and right after "("
void ParseSign(Translation& t) {
  SkipBlanks(t);
  if (Failed(t)) return;
  if (Current(t.cursor) == '+') {
    Pass(t.cursor);
  } else if (Current(t.cursor) == '-') {
    Pass(t.cursor);
    Push(t, Item(kOperatorItem, kNegate));
  }
}

void OpenParenthesis(Translation& t) {
  Push(t, Item(kOperatorItem, kOpenParenthesis));
  Pass(t.cursor);
}

// Moves the operators above the matching "(" to the code and drops the "(".
void CloseParenthesis(Translation& t) {
  for (;;) {
    const CodeItem item = Pop(t.stack);
    if (item.kind == kNoItem || IsOpenParenthesis(item)) break;
    Append(t, item);
  }
  Pass(t.cursor);
}

// value = variable | constant | number
bool ParseValue(Translation& t) {
  std::string name;
  if (ReadIdentifier(t, name)) {
    if (const int variable = FindVariable(t.tables, name)) {
      Append(t, Item(kVariableItem, variable));
    } else if (const int constant = FindConstant(t.tables, name)) {
      Append(t, Item(kConstantItem, constant));
    } else {
      RaiseError(t, ReservedIndex(name) != kNotReserved ? Error::ReservedIdentifier
                                                        : Error::UnknownIdentifier);
    }
    return true;
  }
  int64_t value = 0;
  if (!ReadNumber(t, value)) return false;
  const int number = NumberIndex(t, static_cast<int32_t>(value));
  Append(t, Item(kNumberItem, number));
  return true;
}

// operator = "+" | "-" | "*" | "DIV" | "MOD"
bool ParseOperator(Translation& t) {
  SkipBlanks(t);
  if (Failed(t)) return false;
  int op = 0;
  switch (Current(t.cursor)) {
    case '+':
      op = kAdd;
      break;
    case '-':
      op = kSubtract;
      break;
    case '*':
      op = kMultiply;
      break;
  }
  if (op != 0) {
    Pass(t.cursor);
  } else {
    const SourceMark mark = SetMark(t);
    std::string word;
    if (!ReadIdentifier(t, word)) return false;
    const ReservedWord reserved = ReservedIndex(word);
    if (reserved == kDivWord) {
      op = kDivide;
    } else if (reserved == kModWord) {
      op = kModulo;
    } else {
      BackToMark(t, mark);
      return false;
    }
  }
  // Operators of at least the new one's rank that wait on the stack are done.
  for (CodeItem top = Top(t.stack);
       top.kind == kOperatorItem && !IsOpenParenthesis(top) && RankOf(top.value) >= RankOf(op);
       top = Top(t.stack)) {
    Append(t, Pop(t.stack));
    if (Failed(t)) return false;
  }
  Push(t, Item(kOperatorItem, op));
  return !Failed(t);
}

// relation = "=" | "<" | ">" | "<=" | "=<" | ">=" | "=>" | "<>" | "><"
bool ParseRelation(Translation& t) {
  SkipBlanks(t);
  if (Failed(t)) return false;
  const int first = SingleRelation(Current(t.cursor));
  if (first == 0) return false;
  const int second = SingleRelation(CharAt(t.cursor, t.cursor.pos + 1));
  if (second == first) {  // "==", "<<" and ">>" are no relations
    RaiseError(t, Error::RelationRequired);
    return false;
  }
  Pass(t.cursor);
  int relation = first;
  if (second != 0) {
    Pass(t.cursor);
    relation = PairRelation(first, second);
  }
  Push(t, Item(kRelationItem, relation));
  return !Failed(t);
}

bool ParseTerms(Translation& t, int height);

// "(" expression ")"
bool ParseGroup(Translation& t, int height) {
  OpenParenthesis(t);
  if (Failed(t) || !ParseTerms(t, height)) return false;
  if (Current(t.cursor) != ')') {
    RaiseError(t, Error::UnpairedParentheses);
    return false;
  }
  CloseParenthesis(t);
  return !Failed(t);
}

// operand = value | "(" expression ")"
// A missing operand is no expression at all when nothing of one came before
// it (the stack still at `height`: no "-", "(" or operator), else an error.
bool ParseOperand(Translation& t, int height) {
  if (ParseValue(t)) return !Failed(t);
  if (Failed(t)) return false;
  if (Current(t.cursor) == '(') return ParseGroup(t, height);
  if (t.stack.height != height) RaiseError(t, Error::BadExpression);
  return false;
}

// [ "+" | "-" ] operand { operator operand }, the operators still waiting on
// the stack; the expression's own stack items all lie above `height`.
bool ParseTerms(Translation& t, int height) {
  ParseSign(t);
  if (!ParseOperand(t, height)) return false;
  while (ParseOperator(t)) {
    if (!ParseOperand(t, height)) return false;
  }
  return !Failed(t);
}

}  // namespace

// expression = [ "+" | "-" ] operand { operator operand }
bool ParseExpression(Translation& t) {
  const int height = t.stack.height;
  if (!ParseTerms(t, height)) return false;
  if (Current(t.cursor) == ')') {
    RaiseError(t, Error::UnpairedParentheses);
    return false;
  }
  PopDownTo(t, height);
  return !Failed(t);
}

void AssignToTemp(Translation& t, int temp) {
  Append(t, Item(kVariableItem, temp));
  if (!ParseExpression(t)) {
    RaiseError(t, Error::ExpressionRequired);
    return;
  }
  Append(t, Item(kCommandItem, kAssignCommand));
}

void CompareJump(Translation& t, int r, int x, int y, int label) {
  Append(t, Item(kVariableItem, r));
  Append(t, Item(kVariableItem, x));
  Append(t, Item(kVariableItem, y));
  Append(t, Item(kOperatorItem, kSubtract));
  Append(t, Item(kCommandItem, kAssignCommand));
  AppendJump(t, kIfGoCommand, label);
}

void AppendJump(Translation& t, int command, int label) {
  Append(t, Item(kCommandItem, command));
  Append(t, Item(kLabelItem, label));
}

void PlaceLabel(Translation& t, int label) {
  Append(t, Item(kLabelItem, label));
}

void ParseCondition(Translation& t, int& p, int& q) {
  const int a = t.nextTemp;  // left value
  const int b = a + 1;       // right value
  const int d = a + 2;       // difference
  EnsureTemporaries(t, a);
  AssignToTemp(t, a);
  if (Failed(t)) return;
  if (!ParseRelation(t)) {
    RaiseError(t, Error::RelationRequired);
    return;
  }
  AssignToTemp(t, b);
  p = NewLabel(t);
  q = NewLabel(t);
  if (Failed(t)) return;
  // The machine jumps only on a result above 0, so each relation becomes one
  // or two subtractions whose jumps lead to p or q.
  switch (Pop(t.stack).value) {
    case kEqual:  // false when a − b > 0 or b − a > 0
      CompareJump(t, d, a, b, q);
      CompareJump(t, d, b, a, q);
      break;
    case kLess:
      CompareJump(t, d, b, a, p);
      AppendJump(t, kGoCommand, q);
      break;
    case kGreater:
      CompareJump(t, d, a, b, p);
      AppendJump(t, kGoCommand, q);
      break;
    case kLessOrEqual:  // false when a − b > 0
      CompareJump(t, d, a, b, q);
      break;
    case kGreaterOrEqual:  // false when b − a > 0
      CompareJump(t, d, b, a, q);
      break;
    case kNotEqual:
      CompareJump(t, d, a, b, p);
      CompareJump(t, d, b, a, p);
      AppendJump(t, kGoCommand, q);
      break;
  }
}

}  // namespace pascal
