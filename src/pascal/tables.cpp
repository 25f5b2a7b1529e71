// SPDX-License-Identifier: MIT
#include "pascal/tables.h"

#include "pascal/translation.h"

namespace pascal {
namespace {

// Searches and extends small tables whose entries are numbered from 1, leaving 0 to mean absent or
// failed. A number is looked up before it is added, so equal values share an entry. Temporaries
// and labels are named after their entry number, with a "$" that ReadIdentifier never accepts, so
// they cannot match a name it reads. The order of the reserved words here must stay that of the
// ReservedWord enum, because a word's position is converted straight to its enum value.
constexpr std::array<std::string_view, 19> kReservedWords = {
    "PROGRAM", "LABEL", "CONST",  "VAR", "BEGIN", "END",  "GOTO",  "IF",  "THEN", "ELSE",
    "FOR",     "TO",    "DOWNTO", "DO",  "WHILE", "READ", "WRITE", "DIV", "MOD"};

int FindName(const Table<std::string>& table, std::string_view name) {
  for (int i = 1; i <= table.count; ++i)
    if (table.At(i) == name) return i;
  return 0;
}

}  // namespace

ReservedWord ReservedIndex(std::string_view name) {
  // The shift by one leaves 0 for None: "PROGRAM" at index 0 gives 1 and "MOD" at index 18 gives
  // 19. The comparison is exact, so the name must be in upper case.
  for (size_t i = 0; i < kReservedWords.size(); ++i)
    if (kReservedWords[i] == name) return static_cast<ReservedWord>(i + 1);
  return ReservedWord::None;
}

int FindVariable(const Tables& tables, std::string_view name) {
  return FindName(tables.variables, name);
}

int FindConstant(const Tables& tables, std::string_view name) {
  for (int i = 1; i <= tables.constants.count; ++i)
    if (tables.constants.At(i).name == name) return i;
  return 0;
}

int FindLabel(const Tables& tables, std::string_view name) {
  return FindName(tables.labels, name);
}

int NumberIndex(Translation& t, int32_t value) {
  if (Failed(t)) return 0;
  Table<int32_t>& numbers = t.tables.numbers;
  for (int i = 1; i <= numbers.count; ++i)
    if (numbers.At(i) == value) return i;
  if (numbers.Full()) {
    RaiseError(t, Error::NumberTableFull);
    return 0;
  }
  // The old count is the array index and the raised count the entry number: the first value goes
  // to entries[0] and gives 1.
  numbers.entries[numbers.count++] = value;
  return numbers.count;
}

void CheckNewName(Translation& t, std::string_view name) {
  if (Failed(t)) return;
  if (ReservedIndex(name) != ReservedWord::None) {
    RaiseError(t, Error::ReservedIdentifier);
  } else if (FindConstant(t.tables, name) || FindVariable(t.tables, name) ||
             FindLabel(t.tables, name)) {
    RaiseError(t, Error::DuplicateIdentifier);
  }
}

void NewTemporary(Translation& t, int i) {
  if (Failed(t)) return;
  Table<std::string>& variables = t.tables.variables;
  if (variables.Full()) {
    RaiseError(t, Error::VariableTableFull);
    return;
  }
  variables.entries[variables.count++] = "$wr" + std::to_string(i);
}

void EnsureTemporaries(Translation& t, int first) {
  // Rising order keeps each name equal to its entry number. With 4 variables and first = 5,
  // entries 5, 6 and 7 are added; a later call with 5 reuses them and adds nothing.
  for (int i = first; i < first + 3; ++i)
    if (i > t.tables.variables.count) NewTemporary(t, i);
}

int NewLabel(Translation& t) {
  if (Failed(t)) return 0;
  Table<std::string>& labels = t.tables.labels;
  if (labels.Full()) {
    RaiseError(t, Error::LabelTableFull);
    return 0;
  }
  // With 2 labels present, the new one is named "$L3", stored at index 2 and returned as 3.
  labels.entries[labels.count] = "$L" + std::to_string(labels.count + 1);
  return ++labels.count;
}

}  // namespace pascal
