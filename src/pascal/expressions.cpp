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

// "=" 1, "<" 2, ">" 3; 0 for any other character.
int RelationNumber(char c) {
  switch (c) {
    case '=':
      return 1;
    case '<':
      return 2;
    case '>':
      return 3;
    default:
      return 0;
  }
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
  ++t.parenDepth;
  Push(t, Item(kOperatorItem, kOpenParenthesis));
  Pass(t.cursor);
}

void CloseParenthesis(Translation& t) {
  if (t.parenDepth == 0) {
    RaiseError(t, kUnpairedParentheses);
    return;
  }
  for (;;) {
    const CodeItem item = Pop(t.stack);
    if (item.kind == kNoItem || IsOpenParenthesis(item)) break;
    Append(t, item);
  }
  --t.parenDepth;
  Pass(t.cursor);
}

// operand = variable | constant | number
bool ParseOperand(Translation& t) {
  std::string name;
  if (ReadIdentifier(t, name)) {
    if (const int variable = FindVariable(t.tables, name)) {
      Append(t, Item(kVariableItem, variable));
    } else if (const int constant = FindConstant(t.tables, name)) {
      Append(t, Item(kConstantItem, constant));
    } else {
      RaiseError(t, ReservedIndex(name) != kNotReserved ? kReservedIdentifier : kUnknownIdentifier);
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
  const int first = RelationNumber(Current(t.cursor));
  if (first == 0) return false;
  const int second = RelationNumber(CharAt(t.cursor, t.cursor.pos + 1));
  if (second == first) {  // "==", "<<" and ">>" are no relations
    RaiseError(t, kRelationRequired);
    return false;
  }
  Pass(t.cursor);
  int code = first;
  if (second != 0) {
    Pass(t.cursor);
    code = first + second + 1;
  }
  Push(t, Item(kRelationItem, code));
  return !Failed(t);
}

}  // namespace

bool ParseExpression(Translation& t) {
  const int height = t.stack.height;
  ParseSign(t);
  while (!Failed(t)) {
    if (!ParseOperand(t)) {
      if (Failed(t)) return false;
      if (Current(t.cursor) == '(') {
        OpenParenthesis(t);
        ParseSign(t);
        continue;
      }
      if (t.stack.height == height) return false;
      RaiseError(t, kBadExpression);
      return false;
    }
    // After an operand: operators and closing parentheses, or the end.
    for (;;) {
      if (ParseOperator(t)) break;
      if (Failed(t)) return false;
      if (Current(t.cursor) != ')') {
        if (t.parenDepth > 0) {
          RaiseError(t, kUnpairedParentheses);
          return false;
        }
        PopDownTo(t, height);
        return !Failed(t);
      }
      CloseParenthesis(t);
      if (Failed(t)) return false;
    }
  }
  return false;
}

void AssignToTemp(Translation& t, int temp) {
  Append(t, Item(kVariableItem, temp));
  if (!ParseExpression(t)) {
    RaiseError(t, kExpressionRequired);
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
    RaiseError(t, kRelationRequired);
    return;
  }
  AssignToTemp(t, b);
  p = NewLabel(t);
  q = NewLabel(t);
  if (Failed(t)) return;
  // The machine jumps only on a result above 0, so each relation becomes one
  // or two subtractions whose jumps lead to p or q.
  switch (Pop(t.stack).value) {
    case 1:  // a = b: false when a − b > 0 or b − a > 0
      CompareJump(t, d, a, b, q);
      CompareJump(t, d, b, a, q);
      break;
    case 2:  // a < b
      CompareJump(t, d, b, a, p);
      AppendJump(t, kGoCommand, q);
      break;
    case 3:  // a > b
      CompareJump(t, d, a, b, p);
      AppendJump(t, kGoCommand, q);
      break;
    case 4:  // a <= b: false when a − b > 0
      CompareJump(t, d, a, b, q);
      break;
    case 5:  // a >= b: false when b − a > 0
      CompareJump(t, d, b, a, q);
      break;
    case 6:  // a <> b
      CompareJump(t, d, a, b, p);
      CompareJump(t, d, b, a, p);
      AppendJump(t, kGoCommand, q);
      break;
  }
}

}  // namespace pascal
