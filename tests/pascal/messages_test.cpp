// SPDX-License-Identifier: MIT
// What the error messages are for: the message of each error a Pascal text
// can raise, as the one translation reports it to the source editor's
// status line and to rudoro-batch, character for character (a lost blank or
// quote shows), and short enough for the editor's message area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pascal/errors.h"
#include "platform/cp866.h"
#include "translate/translate_program.h"

namespace pascal {
namespace {

// The editor writes the message from column 3 of its message area, 1..50.
constexpr size_t kMessageRoom = 48;

// Nothing is put between the copies, so the piece brings its own separator, as "x:=a;" does. A
// count of 0 or less gives an empty string.
std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Joins prefix1, prefix2 and so on up to count, with the separator only before the second and
// later items. The prefix "c" is treated apart: each item becomes a whole constant definition, so
// ("c", 2, " ") gives "c1 = 1; c2 = 1;", while ("", 3, "+") gives "1+2+3".
std::string Numbered(const std::string& prefix, int count, const std::string& between) {
  std::string text;
  for (int i = 1; i <= count; ++i)
    text += (i > 1 ? between : "") + prefix + std::to_string(i) + (prefix == "c" ? " = 1;" : "");
  return text;
}

// One row of the table: the Pascal text, one string per line, and the one error it has to end in.
struct MessageCase {
  Error error;
  std::vector<std::string> pascal;
  const char* message;  // UTF-8
};

// Each text has to reach its own error before any other, since a translation reports one error and
// stops there.
std::vector<MessageCase> Cases() {
  // This first line ends in "begin", so the row's next line is read as a statement. It makes n a
  // constant, which is why read(n) can serve as the case for an unknown identifier.
  const std::string block = "var x, a, b: integer; const n = 4; begin";
  // The overflow rows are built by count: 49 nested parentheses, 153 assignments in three lines of
  // 255 characters, 21 variables, 21 constants, 21 numbers and 11 IF statements. The numbers run
  // from 1 to 21 without repeats, so the table fills even if equal numbers share an entry.
  return {
      {Error::Syntax, {block, "y := 1", "end."}, "Синтаксическая ошибка"},
      {Error::UnexpectedEnd, {""}, "Неправильный конец файла"},
      {Error::BeginRequired, {"program p; x := 1"}, "Требуется \"begin\" "},
      {Error::IdentifierTooLong, {"var abcdefghi: integer;"}, "Слишком длинный идентификатор"},
      {Error::UnknownIdentifier, {block, "read(n)", "end."}, "Неизвестный идентификатор"},
      {Error::IdentifierRequired, {"program; begin end."}, "Требуется идентификатор"},
      {Error::DuplicateIdentifier, {"var a, a: integer;"}, "Повторный идентификатор"},
      {Error::ReservedIdentifier, {"var begin: integer;"}, "Зарезервированный идентификатор"},
      {Error::SemicolonRequired, {"program p begin end."}, "Требуется \" ; \" "},
      {Error::ColonRequired, {"var a integer;"}, "Требуется \" : \" "},
      {Error::EqualsRequired, {"const n 5;"}, "Требуется \" = \" "},
      {Error::CloseParenRequired, {block, "read(x a)", "end."}, "Требуется \" ) \" "},
      {Error::OpenParenRequired, {block, "read x", "end."}, "Требуется \" ( \" "},
      {Error::BadIntegerConstant, {block, "x := 12345678901", "end."}, "Ошибка в целой константе"},
      {Error::IntegerConstantRequired, {"const n = ;"}, "Требуется целая константа"},
      {Error::BadType, {"var x: real;"}, "Ошибка в записи типа"},
      {Error::UnpairedParentheses, {block, "x := a);", "end."}, "Непарные скобки \" ( ) \" "},
      {Error::BadExpression,
       {block, "x := a * -b", "end."},
       "Ошибка в записи арифметического выражения"},
      {Error::ExpressionRequired, {block, "x := ;", "end."}, "Требуется арифметическое выражение"},
      {Error::RelationRequired,
       {block, "if a then x := 1;", "end."},
       "Требуется знак логической операции"},
      {Error::ThenRequired, {block, "if a > b x := 1", "end."}, "Требуется \"then\" "},
      {Error::BadStatement, {block, "x := 1; 5", "end."}, "Ошибка в записи оператора"},
      {Error::ToOrDowntoRequired,
       {block, "for x := 1 upto 2 do ;", "end."},
       "Требуется \"to\" или \"downto\" "},
      {Error::DoRequired, {block, "while a > b x := 1", "end."}, "Требуется \"do\" "},
      {Error::FullStopRequired, {"begin end end."}, "Требуется \".\" "},
      {Error::StackOverflow,
       {"var x, a: integer; begin", "x := " + Repeated("(", 49) + "a" + Repeated(")", 49), "end."},
       "Переполнение стека"},
      {Error::MemoryOverflow,
       {"var x, a: integer; begin", Repeated("x:=a;", 51), Repeated("x:=a;", 51),
        Repeated("x:=a;", 51), "end."},
       "Переполнение памяти"},
      {Error::VariableTableFull,
       {"var " + Numbered("v", 21, ", ") + ": integer;"},
       "Переполнение таблицы переменных"},
      {Error::ConstantTableFull,
       {"const " + Numbered("c", 21, " ")},
       "Переполнение таблицы констант"},
      {Error::NumberTableFull,
       {"var x: integer; begin", "x := " + Numbered("", 21, "+"), "end."},
       "Переполнение таблицы чисел"},
      {Error::LabelTableFull,
       {"var a: integer; begin", Repeated("if a > 0 then ;", 11), "end."},
       "Переполнение таблицы меток"},
  };
}

// Text, machine and tables are made anew for each case, so a table filled by one row can't change
// the error of the next.
TEST(Messages, EveryErrorATextCanRaiseAsTheEditorAndBatchShowIt) {
  for (const MessageCase& c : Cases()) {
    // All rows run in one test, so the expected message is attached to each failure to tell which
    // row it came from.
    SCOPED_TRACE(c.message);
    core::SourceText text;
    text.count = static_cast<int>(c.pascal.size());
    for (size_t i = 0; i < c.pascal.size(); ++i) text.lines[i] = c.pascal[i];
    core::SourceText generated;
    core::MachineState machine;
    autocode::Tables tables;
    const std::optional<translate::Error> error =
        translate::TranslateProgram(core::ProgramKind::Pascal, text, generated, machine, tables);
    // The lines below dereference the optional, so a text that translates has to end the test
    // here.
    ASSERT_TRUE(error.has_value());
    // The variant holds an error of either translator. Comparing it whole also checks that the
    // Pascal stage raised the error, not the Автокод stage with an error of the same number.
    EXPECT_EQ(error->error, (std::variant<Error, autocode::Error>{c.error}));
    const std::string shown = translate::MessageOf(*error);
    // The message is kept in code page 866 and the table in UTF-8, so it is converted before the
    // comparison.
    EXPECT_EQ(platform::Utf8(shown), c.message);
    // Measured before the conversion, where a character is one byte. The message for a bad
    // arithmetic expression has 41 characters but takes 78 bytes in UTF-8, which would wrongly
    // exceed the room.
    EXPECT_LE(shown.size(), kMessageRoom);
  }
}

TEST(Messages, NoErrorAndAnUnknownNumberHaveNoText) {
  EXPECT_EQ(ErrorText(Error::None), "");
  // The error count itself serves as a number that belongs to no error, so this checks that the
  // lookup is bounded at its upper end.
  EXPECT_EQ(ErrorText(static_cast<Error>(kErrorCount)), "");
}

}  // namespace
}  // namespace pascal
