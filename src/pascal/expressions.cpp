// SPDX-License-Identifier: MIT
#include "pascal/expressions.h"

#include <optional>
#include <string>

#include "pascal/translation.h"

namespace pascal {
namespace {

enum class Rank { Low = 1, High = 2 };

Rank RankOf(Operator op) {
  return op == Operator::Add || op == Operator::Subtract ? Rank::Low : Rank::High;
}

bool IsOpenParenthesis(CodeItem item) {
  return item.Is(Operator::OpenParenthesis);
}

// The relation of a single "=", "<" or ">"; none for any other character.
std::optional<Relation> SingleRelation(char c) {
  switch (c) {
    case '=':
      return Relation::Equal;
    case '<':
      return Relation::Less;
    case '>':
      return Relation::Greater;
    default:
      return std::nullopt;
  }
}

// The relation written with two different characters of "=", "<", ">".
Relation PairRelation(Relation first, Relation second) {
  const auto spells = [&](Relation a, Relation b) {
    return (first == a && second == b) || (first == b && second == a);
  };
  if (spells(Relation::Less, Relation::Equal)) return Relation::LessOrEqual;
  if (spells(Relation::Greater, Relation::Equal)) return Relation::GreaterOrEqual;
  return Relation::NotEqual;  // "<>" or "><"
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
    Push(t, Item(Operator::Negate));
  }
}

void OpenParenthesis(Translation& t) {
  Push(t, Item(Operator::OpenParenthesis));
  Pass(t.cursor);
}

// Moves the operators above the matching "(" to the code and drops the "(".
void CloseParenthesis(Translation& t) {
  for (;;) {
    const CodeItem item = Pop(t.stack);
    if (item.kind == ItemKind::None || IsOpenParenthesis(item)) break;
    Append(t, item);
  }
  Pass(t.cursor);
}

// value = variable | constant | number
bool ParseValue(Translation& t) {
  std::string name;
  if (ReadIdentifier(t, name)) {
    if (const int variable = FindVariable(t.tables, name)) {
      Append(t, Item(ItemKind::Variable, variable));
    } else if (const int constant = FindConstant(t.tables, name)) {
      Append(t, Item(ItemKind::Constant, constant));
    } else {
      RaiseError(t, ReservedIndex(name) != ReservedWord::None ? Error::ReservedIdentifier
                                                              : Error::UnknownIdentifier);
    }
    return true;
  }
  int64_t value = 0;
  if (!ReadNumber(t, value)) return false;
  const int number = NumberIndex(t, static_cast<int32_t>(value));
  Append(t, Item(ItemKind::Number, number));
  return true;
}

// operator = "+" | "-" | "*" | "DIV" | "MOD"
bool ParseOperator(Translation& t) {
  SkipBlanks(t);
  if (Failed(t)) return false;
  std::optional<Operator> op;
  switch (Current(t.cursor)) {
    case '+':
      op = Operator::Add;
      break;
    case '-':
      op = Operator::Subtract;
      break;
    case '*':
      op = Operator::Multiply;
      break;
  }
  if (op) {
    Pass(t.cursor);
  } else {
    const SourceMark mark = SetMark(t);
    std::string word;
    if (!ReadIdentifier(t, word)) return false;
    const ReservedWord reserved = ReservedIndex(word);
    if (reserved == ReservedWord::Div) {
      op = Operator::Divide;
    } else if (reserved == ReservedWord::Mod) {
      op = Operator::Modulo;
    } else {
      BackToMark(t, mark);
      return false;
    }
  }
  // Operators of at least the new one's rank that wait on the stack are done.
  for (CodeItem top = Top(t.stack); top.kind == ItemKind::Operator && !IsOpenParenthesis(top) &&
                                    RankOf(top.AsOperator()) >= RankOf(*op);
       top = Top(t.stack)) {
    Append(t, Pop(t.stack));
    if (Failed(t)) return false;
  }
  Push(t, Item(*op));
  return !Failed(t);
}

// relation = "=" | "<" | ">" | "<=" | "=<" | ">=" | "=>" | "<>" | "><"
bool ParseRelation(Translation& t) {
  SkipBlanks(t);
  if (Failed(t)) return false;
  const std::optional<Relation> first = SingleRelation(Current(t.cursor));
  if (!first) return false;
  const std::optional<Relation> second = SingleRelation(CharAt(t.cursor, t.cursor.pos + 1));
  if (second == first) {  // "==", "<<" and ">>" are no relations
    RaiseError(t, Error::RelationRequired);
    return false;
  }
  Pass(t.cursor);
  Relation relation = *first;
  if (second) {
    Pass(t.cursor);
    relation = PairRelation(*first, *second);
  }
  Push(t, Item(relation));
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
  Append(t, Item(ItemKind::Variable, temp));
  if (!ParseExpression(t)) {
    RaiseError(t, Error::ExpressionRequired);
    return;
  }
  Append(t, Item(Command::Assign));
}

void CompareJump(Translation& t, int difference, int x, int y, int label) {
  Append(t, Item(ItemKind::Variable, difference));
  Append(t, Item(ItemKind::Variable, x));
  Append(t, Item(ItemKind::Variable, y));
  Append(t, Item(Operator::Subtract));
  Append(t, Item(Command::Assign));
  AppendJump(t, Command::IfGo, label);
}

void AppendJump(Translation& t, Command command, int label) {
  Append(t, Item(command));
  Append(t, Item(ItemKind::Label, label));
}

void PlaceLabel(Translation& t, int label) {
  Append(t, Item(ItemKind::Label, label));
}

void ParseCondition(Translation& t, int& whenTrue, int& whenFalse) {
  // Temporaries for the two values and their difference.
  const int left = t.nextTemp;
  const int right = left + 1;
  const int difference = left + 2;
  EnsureTemporaries(t, left);
  AssignToTemp(t, left);
  if (Failed(t)) return;
  if (!ParseRelation(t)) {
    RaiseError(t, Error::RelationRequired);
    return;
  }
  AssignToTemp(t, right);
  whenTrue = NewLabel(t);
  whenFalse = NewLabel(t);
  if (Failed(t)) return;
  // The machine jumps only on a result above 0, so each relation becomes one
  // or two subtractions whose jumps lead to whenTrue or whenFalse.
  switch (Pop(t.stack).AsRelation()) {
    case Relation::Equal:  // false when left − right > 0 or right − left > 0
      CompareJump(t, difference, left, right, whenFalse);
      CompareJump(t, difference, right, left, whenFalse);
      break;
    case Relation::Less:
      CompareJump(t, difference, right, left, whenTrue);
      AppendJump(t, Command::Go, whenFalse);
      break;
    case Relation::Greater:
      CompareJump(t, difference, left, right, whenTrue);
      AppendJump(t, Command::Go, whenFalse);
      break;
    case Relation::LessOrEqual:  // false when left − right > 0
      CompareJump(t, difference, left, right, whenFalse);
      break;
    case Relation::GreaterOrEqual:  // false when right − left > 0
      CompareJump(t, difference, right, left, whenFalse);
      break;
    case Relation::NotEqual:
      CompareJump(t, difference, left, right, whenTrue);
      CompareJump(t, difference, right, left, whenTrue);
      AppendJump(t, Command::Go, whenFalse);
      break;
  }
}

}  // namespace pascal
