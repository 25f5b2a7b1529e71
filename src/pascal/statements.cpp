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
  Append(t, Item(ItemKind::Variable, variable));
  Push(t, Item(Command::Assign));
  if (!ParseExpression(t)) RaiseError(t, Error::ExpressionRequired);
  Pop(t.stack);
  Append(t, Item(Command::Assign));
  return true;
}

// read-write = ( "READ" | "WRITE" ) "(" variable { "," variable } ")"
void ParseReadWrite(Translation& t, bool isRead) {
  Append(t, Item(isRead ? Command::ReadStart : Command::WriteStart));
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
    Append(t, Item(ItemKind::Variable, variable));
    SkipBlanks(t);
    if (Failed(t)) return;
    const char c = Current(t.cursor);
    if (c == ')') {
      Pass(t.cursor);
      Append(t, Item(isRead ? Command::ReadEnd : Command::WriteEnd));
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
  Push(t, Item(Command::IfMark));
  int whenTrue = 0;
  int whenFalse = 0;
  ParseCondition(t, whenTrue, whenFalse);
  RequireWord(t, ReservedWord::Then, Error::ThenRequired);
  PlaceLabel(t, whenTrue);
  if (Failed(t)) return;
  ParseThenBranch(t);
  SkipBlanks(t);
  if (Failed(t)) return;
  if (Current(t.cursor) == ';') {
    PlaceLabel(t, whenFalse);  // the ";" is left for the enclosing sequence
  } else {
    RequireWord(t, ReservedWord::Else, Error::BadStatement);
    const int afterElse = NewLabel(t);
    AppendJump(t, Command::Go, afterElse);
    PlaceLabel(t, whenFalse);
    if (Failed(t)) return;
    ParseStatementSequence(t);
    GiveBackSemicolon(t);
    PlaceLabel(t, afterElse);
  }
  Pop(t.stack);
}

// while = "WHILE" condition "DO" statements
void ParseWhile(Translation& t) {
  Push(t, Item(Command::WhileMark));
  const int loopStart = NewLabel(t);
  PlaceLabel(t, loopStart);
  int whenTrue = 0;
  int whenFalse = 0;
  ParseCondition(t, whenTrue, whenFalse);
  RequireWord(t, ReservedWord::Do, Error::DoRequired);
  PlaceLabel(t, whenTrue);
  if (Failed(t)) return;
  ParseStatementSequence(t);
  GiveBackSemicolon(t);
  AppendJump(t, Command::Go, loopStart);
  PlaceLabel(t, whenFalse);
  Pop(t.stack);
}

// Appends counter := counter + 1 (TO) or counter := counter − 1 (DOWNTO).
void AppendStep(Translation& t, int counter, bool down) {
  Append(t, Item(ItemKind::Variable, counter));
  Append(t, Item(ItemKind::Variable, counter));
  Append(t, Item(ItemKind::Number, NumberIndex(t, 1)));
  Append(t, Item(down ? Operator::Subtract : Operator::Add));
  Append(t, Item(Command::Assign));
}

// for = "FOR" variable ":=" expression ( "TO" | "DOWNTO" ) expression "DO" statements
void ParseFor(Translation& t) {
  Push(t, Item(Command::ForMark));
  std::string name;
  const bool named = ReadIdentifier(t, name);
  const int counter = named ? FindVariable(t.tables, name) : 0;
  if (counter == 0) RaiseError(t, Error::UnknownIdentifier);
  SkipBlanks(t);
  if (Failed(t)) return;
  if (Current(t.cursor) != ':' || CharAt(t.cursor, t.cursor.pos + 1) != '=') {
    RaiseError(t, Error::Syntax);
    return;
  }
  Pass(t.cursor);
  Pass(t.cursor);
  // Temporaries for the start and final values and a difference of two values.
  const int startValue = t.nextTemp;
  const int finalValue = startValue + 1;
  const int difference = startValue + 2;
  EnsureTemporaries(t, startValue);
  t.nextTemp += 3;
  AssignToTemp(t, startValue);
  std::string word;
  const bool worded = ReadIdentifier(t, word);
  const ReservedWord direction = worded ? ReservedIndex(word) : ReservedWord::None;
  if (direction != ReservedWord::To && direction != ReservedWord::Downto)
    RaiseError(t, Error::ToOrDowntoRequired);
  const bool down = direction == ReservedWord::Downto;
  AssignToTemp(t, finalValue);
  const int loop = NewLabel(t);
  const int exit = NewLabel(t);
  // The loop is skipped when the start value lies beyond the final value.
  if (down) {
    CompareJump(t, difference, finalValue, startValue, exit);
  } else {
    CompareJump(t, difference, startValue, finalValue, exit);
  }
  Append(t, Item(ItemKind::Variable, counter));
  Append(t, Item(ItemKind::Variable, startValue));
  Append(t, Item(Command::Assign));
  PlaceLabel(t, loop);
  RequireWord(t, ReservedWord::Do, Error::DoRequired);
  if (Failed(t)) return;
  ParseStatementSequence(t);
  GiveBackSemicolon(t);
  AppendStep(t, counter, down);
  if (down) {
    CompareJump(t, difference, finalValue, counter, exit);
  } else {
    CompareJump(t, difference, counter, finalValue, exit);
  }
  AppendJump(t, Command::Go, loop);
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
    case ReservedWord::Begin:
      t.afterBegin = true;
      ++t.blockDepth;
      break;
    case ReservedWord::End:
      // An END with no block left open closes nothing: it is out of place.
      if (t.blockDepth == 0) {
        RaiseError(t, Error::Syntax);
      } else {
        --t.blockDepth;
      }
      break;
    case ReservedWord::Read:
      ParseReadWrite(t, true);
      break;
    case ReservedWord::Write:
      ParseReadWrite(t, false);
      break;
    case ReservedWord::If:
      ParseIf(t);
      break;
    case ReservedWord::While:
      ParseWhile(t);
      break;
    case ReservedWord::For:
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
  if (!found || ReservedIndex(word) != ReservedWord::End) RaiseError(t, Error::SemicolonRequired);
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
  if (!found || ReservedIndex(word) != ReservedWord::Begin) {
    RaiseError(t, Error::BeginRequired);
    return;
  }
  BackToMark(t, mark);
  ParseStatementSequence(t);
  SkipBlanks(t);
  if (!Failed(t) && Current(t.cursor) != '.') RaiseError(t, Error::FullStopRequired);
}

}  // namespace pascal
