// SPDX-License-Identifier: MIT
#include "pascal/declarations.h"

#include <string>

#include "pascal/translation.h"

namespace pascal {
namespace {

// Passes the character `c` after the blanks, else raises `error`.
void RequireCharacter(Translation& t, char c, Error error) {
  // An error already present, or raised while skipping blanks, ends the call here, so a parser can
  // make several of these calls in a row without testing Failed between them.
  SkipBlanks(t);
  if (Failed(t)) return;
  if (Current(t.cursor) == c) {
    Pass(t.cursor);
  } else {
    RaiseError(t, error);
  }
}

// After the ";" of a declaration: the word that follows is either the first
// name of the next declaration (true) or, for LABEL, VAR, CONST and BEGIN, the
// end of the section, with the cursor back before the word (false).
bool ReadNextDeclaredName(Translation& t, std::string& name) {
  // Set before the word is read, so that a section keyword can be given back and read again by
  // ParseSections. Other reserved words count as names here and go on to CheckNewName.
  const SourceMark mark = SetMark(t);
  if (!RequireIdentifier(t, name)) return false;
  switch (ReservedIndex(name)) {
    case ReservedWord::Label:
    case ReservedWord::Var:
    case ReservedWord::Const:
    case ReservedWord::Begin:
      BackToMark(t, mark);
      return false;
    default:
      return true;
  }
}

void DeclareVariable(Translation& t, const std::string& name) {
  CheckNewName(t, name);
  if (Failed(t)) return;
  Table<std::string>& variables = t.tables.variables;
  if (variables.Full()) {
    RaiseError(t, Error::VariableTableFull);
    return;
  }
  variables.entries[variables.count++] = name;
  // Temporaries are numbered as variable entries after the declared ones: with three variables
  // declared, the next temporary is number 4.
  t.nextTemp = variables.count + 1;
}

// var-declaration = identifier { "," identifier } ":" "INTEGER" ";"
void ParseVarDeclaration(Translation& t, std::string& name) {
  // The caller has read the first name; each comma brings another into the same string. Names
  // enter the table before their type is read.
  for (;;) {
    DeclareVariable(t, name);
    SkipBlanks(t);
    if (Failed(t) || Current(t.cursor) != ',') break;
    Pass(t.cursor);
    if (!RequireIdentifier(t, name)) return;
  }
  RequireCharacter(t, ':', Error::ColonRequired);
  std::string type;
  if (!RequireIdentifier(t, type)) return;
  if (type != "INTEGER") RaiseError(t, Error::BadType);
  RequireCharacter(t, ';', Error::SemicolonRequired);
}

// const-declaration = identifier "=" [ "+" | "-" ] number ";"
void ParseConstDeclaration(Translation& t, const std::string& name) {
  CheckNewName(t, name);
  if (Failed(t)) return;
  Table<Constant>& constants = t.tables.constants;
  if (constants.Full()) {
    RaiseError(t, Error::ConstantTableFull);
    return;
  }
  // The entry is counted and named before its value is known, so an error further on leaves it in
  // the table.
  Constant& entry = constants.entries[constants.count++];
  entry.name = name;
  RequireCharacter(t, '=', Error::EqualsRequired);
  SkipBlanks(t);
  if (Failed(t)) return;
  int sign = 1;
  if (Current(t.cursor) == '-') {
    sign = -1;
    Pass(t.cursor);
  } else if (Current(t.cursor) == '+') {
    Pass(t.cursor);
  }
  int64_t number = 0;
  if (!ReadNumber(t, number)) {
    RaiseError(t, Error::IntegerConstantRequired);
    return;
  }
  // The product is formed in 64 bits and then narrowed: "-" followed by 12 gives sign -1, number
  // 12 and value -12.
  entry.value = static_cast<int32_t>(sign * number);
  RequireCharacter(t, ';', Error::SemicolonRequired);
}

// var-section = "VAR" var-declaration { var-declaration }
void ParseVarSection(Translation& t) {
  std::string name;
  if (!RequireIdentifier(t, name)) return;
  // A section holds at least one declaration, so the body runs before the test. Failed comes first
  // there, which keeps another name from being read after an error.
  do {
    ParseVarDeclaration(t, name);
  } while (!Failed(t) && ReadNextDeclaredName(t, name));
}

// const-section = "CONST" const-declaration { const-declaration }
void ParseConstSection(Translation& t) {
  std::string name;
  if (!RequireIdentifier(t, name)) return;
  do {
    ParseConstDeclaration(t, name);
  } while (!Failed(t) && ReadNextDeclaredName(t, name));
}

}  // namespace

void ParseProgramHeader(Translation& t) {
  const SourceMark mark = SetMark(t);
  std::string word;
  if (!ReadIdentifier(t, word) || ReservedIndex(word) != ReservedWord::Program) {
    // Any other first word is given back, as it may open a section; after an error the cursor
    // stays put.
    if (!Failed(t)) BackToMark(t, mark);
    return;
  }
  std::string programName;  // read and forgotten
  if (!RequireIdentifier(t, programName)) return;
  RequireCharacter(t, ';', Error::SemicolonRequired);
}

// One call reads at most one section, so reading them all takes repeated calls. False also follows
// an error, which Failed tells apart from the end of the sections.
bool ParseSections(Translation& t) {
  const SourceMark mark = SetMark(t);
  std::string word;
  if (!ReadIdentifier(t, word)) {
    RaiseError(t, Error::Syntax);
    return false;
  }
  switch (ReservedIndex(word)) {
    case ReservedWord::Const:
      ParseConstSection(t);
      return !Failed(t);
    case ReservedWord::Var:
      ParseVarSection(t);
      return !Failed(t);
    default:
      BackToMark(t, mark);
      return false;
  }
}

}  // namespace pascal
