// SPDX-License-Identifier: MIT
// The four tables of names and values that pass 1 fills: variables (declared
// ones, then temporaries), constants, numbers written in the text, and
// generated labels. Entries are numbered from 1 in the order they were added;
// the number is how the intermediate code refers to an entry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pascal {

struct Translation;

inline constexpr int kTableCapacity = 20;
inline constexpr int kMaxNameLength = 8;

template <typename Entry>
struct Table {
  std::array<Entry, kTableCapacity> entries{};
  int count = 0;

  const Entry& At(int number) const { return entries[number - 1]; }
  bool Full() const { return count >= kTableCapacity; }
};

struct Constant {
  std::string name;
  int32_t value = 0;
};

struct Tables {
  Table<std::string> variables;  // names in upper case; temporaries "$wr" + entry number
  Table<Constant> constants;
  Table<int32_t> numbers;     // unsigned literals, each value once
  Table<std::string> labels;  // "$L" + entry number
};

// Reserved words by their number; None is no reserved word.
enum class ReservedWord {
  None = 0,
  Program,
  Label,
  Const,
  Var,
  Begin,
  End,
  Goto,
  If,
  Then,
  Else,
  For,
  To,
  Downto,
  Do,
  While,
  Read,
  Write,
  Div,
  Mod,
};

ReservedWord ReservedIndex(std::string_view name);

// Entry numbers, 0 when the name is absent.
int FindVariable(const Tables& tables, std::string_view name);
int FindConstant(const Tables& tables, std::string_view name);
int FindLabel(const Tables& tables, std::string_view name);

// The entry that holds `value`, appended when absent (error 32 when the table is full).
int NumberIndex(Translation& t, int32_t value);

// For a name about to be declared: error 7 for a reserved word, error 6 for a name in use.
void CheckNewName(Translation& t, std::string_view name);

// Adds the temporary "$wr<i>" as entry i, the next free one (error 30 when the table is full).
void NewTemporary(Translation& t, int i);

// Creates the temporaries first … first + 2 that lie beyond the end of the variable table.
void EnsureTemporaries(Translation& t, int first);

// Adds the label "$L<i>" as the next entry i and returns i (error 33 when the table is full).
int NewLabel(Translation& t);

}  // namespace pascal
