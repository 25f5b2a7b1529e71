// SPDX-License-Identifier: MIT
#include "pascal/statements.h"

#include <string>

#include "pascal/declarations.h"
#include "pascal/expressions.h"
#include "pascal/translation.h"

namespace pascal {
namespace {

void ParseStatementSequence(Translation& t);

// A statement that ends with a nested statement sequence hands the ";" that
// the sequence may have passed back to the enclosing one.
void GiveBackSemicolon(Translation& t) {
  if (!Failed(t) && CharAt(t.cursor, t.cursor.pos - 1) == ';') --t.cursor.pos;
}

// assignment = variable ":=" expression
// False when `name` is no variable or ":=" does not follow.
bool ParseAssignment(Translation& t, const std::string& name) {
  const int variable = FindVariable(t.tables, name);
  if (variable == 0) return false;
  SkipBlanks(t);
  if (Failed(t) || Current(t.cursor) != ':' || CharAt(t.cursor, t.cursor.pos + 1) != '=')
    return false;
  Pass(t.cursor);
  Pass(t.cursor);
  Append(t, Item(kVariableItem, variable));
  Push(t, Item(kCommandItem, kAssignCommand));
  if (!ParseExpression(t)) RaiseError(t, Error::ExpressionRequired);
  Pop(t.stack);
  Append(t, Item(kCommandItem, kAssignCommand));
  return true;
}

// read-write = ( "READ" | "WRITE" ) "(" variable { "," variable } ")"
void ParseReadWrite(Translation& t, bool isRead) {
  Append(t, Item(kCommandItem, isRead ? kReadStart : kWriteStart));
  SkipBlanks(t);
  if (Failed(t)) return;
  if (Current(t.cursor) != '(') {
    RaiseError(t, Error::OpenParenRequired);
    return;
  }
  Pass(t.cursor);
  for (;;) {
    std::string name;
    if (!RequireIdentifier(t, name)) return;
    const int variable = FindVariable(t.tables, name);
    if (variable == 0) {
      RaiseError(t, Error::UnknownIdentifier);
      return;
    }
    Append(t, Item(kVariableItem, variable));
    SkipBlanks(t);
    if (Failed(t)) return;
    const char c = Current(t.cursor);
    if (c == ')') {
      Pass(t.cursor);
      Append(t, Item(kCommandItem, isRead ? kReadEnd : kWriteEnd));
      return;
    }
    if (c != ',') {
      RaiseError(t, Error::CloseParenRequired);
      return;
    }
    Pass(t.cursor);
  }
}

// The THEN branch: a statement sequence whose own statement needs no ";" after it.
void ParseThenBranch(Translation& t) {
  const bool keptInThen = t.inThen;
  const int keptThenDepth = t.thenDepth;
  t.inThen = true;
  t.thenDepth = t.blockDepth;
  ParseStatementSequence(t);
  t.inThen = keptInThen;
  t.thenDepth = keptThenDepth;
}

// if = "IF" condition "THEN" statements [ "ELSE" statements ]
void ParseIf(Translation& t) {
  Push(t, Item(kCommandItem, kIfMark));
  int p = 0;
  int q = 0;
  ParseCondition(t, p, q);
  RequireWord(t, kThenWord, Error::ThenRequired);
  PlaceLabel(t, p);
  if (Failed(t)) return;
  ParseThenBranch(t);
  SkipBlanks(t);
  if (Failed(t)) return;
  if (Current(t.cursor) == ';') {
    PlaceLabel(t, q);  // the ";" is left for the enclosing sequence
  } else {
    RequireWord(t, kElseWord, Error::BadStatement);
    const int r = NewLabel(t);
    AppendJump(t, kGoCommand, r);
    PlaceLabel(t, q);
    if (Failed(t)) return;
    ParseStatementSequence(t);
    GiveBackSemicolon(t);
    PlaceLabel(t, r);
  }
  Pop(t.stack);
}

// while = "WHILE" condition "DO" statements
void ParseWhile(Translation& t) {
  Push(t, Item(kCommandItem, kWhileMark));
  const int s = NewLabel(t);
  PlaceLabel(t, s);
  int p = 0;
  int q = 0;
  ParseCondition(t, p, q);
  RequireWord(t, kDoWord, Error::DoRequired);
  PlaceLabel(t, p);
  if (Failed(t)) return;
  ParseStatementSequence(t);
  GiveBackSemicolon(t);
  AppendJump(t, kGoCommand, s);
  PlaceLabel(t, q);
  Pop(t.stack);
}

// Appends v := v + 1 (TO) or v := v − 1 (DOWNTO).
void AppendStep(Translation& t, int v, bool down) {
  Append(t, Item(kVariableItem, v));
  Append(t, Item(kVariableItem, v));
  Append(t, Item(kNumberItem, NumberIndex(t, 1)));
  Append(t, Item(kOperatorItem, down ? kSubtract : kAdd));
  Append(t, Item(kCommandItem, kAssignCommand));
}

// for = "FOR" variable ":=" expression ( "TO" | "DOWNTO" ) expression "DO" statements
void ParseFor(Translation& t) {
  Push(t, Item(kCommandItem, kForMark));
  std::string name;
  const bool named = ReadIdentifier(t, name);
  const int v = named ? FindVariable(t.tables, name) : 0;
  if (v == 0) RaiseError(t, Error::UnknownIdentifier);
  SkipBlanks(t);
  if (Failed(t)) return;
  if (Current(t.cursor) != ':' || CharAt(t.cursor, t.cursor.pos + 1) != '=') {
    RaiseError(t, Error::Syntax);
    return;
  }
  Pass(t.cursor);
  Pass(t.cursor);
  const int a = t.nextTemp;  // start value
  const int b = a + 1;       // final value
  const int c = a + 2;       // difference
  EnsureTemporaries(t, a);
  t.nextTemp += 3;
  AssignToTemp(t, a);
  std::string word;
  const bool worded = ReadIdentifier(t, word);
  const ReservedWord direction = worded ? ReservedIndex(word) : kNotReserved;
  if (direction != kToWord && direction != kDowntoWord) RaiseError(t, Error::ToOrDowntoRequired);
  const bool down = direction == kDowntoWord;
  AssignToTemp(t, b);
  const int loop = NewLabel(t);
  const int exit = NewLabel(t);
  // The loop is skipped when the start value lies beyond the final value.
  if (down) {
    CompareJump(t, c, b, a, exit);
  } else {
    CompareJump(t, c, a, b, exit);
  }
  Append(t, Item(kVariableItem, v));
  Append(t, Item(kVariableItem, a));
  Append(t, Item(kCommandItem, kAssignCommand));
  PlaceLabel(t, loop);
  RequireWord(t, kDoWord, Error::DoRequired);
  if (Failed(t)) return;
  ParseStatementSequence(t);
  GiveBackSemicolon(t);
  AppendStep(t, v, down);
  if (down) {
    CompareJump(t, c, b, v, exit);
  } else {
    CompareJump(t, c, v, b, exit);
  }
  AppendJump(t, kGoCommand, loop);
  PlaceLabel(t, exit);
  Pop(t.stack);
  t.nextTemp -= 3;
}

// statement = "BEGIN" | "END" | read-write | if | while | for | assignment | empty
// BEGIN and END are read as statements that open and close a block.
void ParseStatement(Translation& t) {
  t.afterBegin = false;
  std::string word;
  if (!ReadIdentifier(t, word)) {
    if (!Failed(t) && Current(t.cursor) != ';') RaiseError(t, Error::BadStatement);
    return;
  }
  switch (ReservedIndex(word)) {
    case kBeginWord:
      t.afterBegin = true;
      ++t.blockDepth;
      break;
    case kEndWord:
      // An END with no block left open closes nothing: it is out of place.
      if (t.blockDepth == 0) {
        RaiseError(t, Error::Syntax);
      } else {
        --t.blockDepth;
      }
      break;
    case kReadWord:
      ParseReadWrite(t, true);
      break;
    case kWriteWord:
      ParseReadWrite(t, false);
      break;
    case kIfWord:
      ParseIf(t);
      break;
    case kWhileWord:
      ParseWhile(t);
      break;
    case kForWord:
      ParseFor(t);
      break;
    default:
      if (!ParseAssignment(t, word)) RaiseError(t, Error::Syntax);
  }
}

// After a statement: ";" or, left to be read, END. Not after BEGIN, not after
// the final END, and not after the statement that makes up a THEN branch.
void CheckSeparator(Translation& t) {
  if (Failed(t) || t.afterBegin || t.blockDepth == 0 || (t.inThen && t.blockDepth <= t.thenDepth))
    return;
  SkipBlanks(t);
  if (Failed(t)) return;
  if (Current(t.cursor) == ';') {
    Pass(t.cursor);
    return;
  }
  const SourceMark mark = SetMark(t);
  std::string word;
  const bool found = ReadIdentifier(t, word);
  if (Failed(t)) return;
  BackToMark(t, mark);
  if (!found || ReservedIndex(word) != kEndWord) RaiseError(t, Error::SemicolonRequired);
}

// statements = one statement, or a BEGIN with everything up to its END
void ParseStatementSequence(Translation& t) {
  const int entry = t.blockDepth;
  // A branch read after an END that closed its IF's block (THEN END ELSE …)
  // starts below the THEN level it inherited; its own blocks are checked for
  // separators as everywhere, so that every round of the loop reads on.
  const int keptThenDepth = t.thenDepth;
  if (t.inThen && t.thenDepth > entry) t.thenDepth = entry;
  do {
    ParseStatement(t);
    CheckSeparator(t);
  } while (!Failed(t) && t.blockDepth > entry);
  t.thenDepth = keptThenDepth;
}

}  // namespace

void ParseProgram(Translation& t) {
  ParseProgramHeader(t);
  while (!Failed(t) && ParseSections(t)) {
  }
  if (Failed(t)) return;
  const SourceMark mark = SetMark(t);
  std::string word;
  const bool found = ReadIdentifier(t, word);
  if (!found || ReservedIndex(word) != kBeginWord) {
    RaiseError(t, Error::BeginRequired);
    return;
  }
  BackToMark(t, mark);
  ParseStatementSequence(t);
  SkipBlanks(t);
  if (!Failed(t) && Current(t.cursor) != '.') RaiseError(t, Error::FullStopRequired);
}

}  // namespace pascal
