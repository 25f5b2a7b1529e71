// SPDX-License-Identifier: MIT
// The one translation of a program text: which stage reports the first error,
// where, with which message, and what it leaves in the other stores.
#include "translate/translate_program.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/cp866.h"

namespace translate {
namespace {

using core::ProgramKind;

// One run of the translator over a small program. The constructor fills the stores, calls
// TranslateProgram and keeps its result in error, so a test only builds the object and looks at
// what is left. Each store begins with a mark, and a test sees by it whether the translation wrote
// there.
struct Stores {
  core::SourceText text;
  core::SourceText generated;
  core::MachineState machine;
  autocode::Tables tables;
  std::optional<Error> error;

  Stores(ProgramKind kind, const std::vector<std::string>& lines) {
    // The lines are put straight into the array, so the count has to be set by hand to match them.
    text.count = static_cast<int>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) text.lines[i] = lines[i];
    // These marks must be set before the call below: the text "kept", a defined first cell and a
    // length of 9, which none of the programs here translates to.
    generated.Line(1) = "kept";
    machine.memory[0].defined = 1;
    machine.programLength = 9;
    error = TranslateProgram(kind, text, generated, machine, tables);
  }
};

struct ErrorCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  ProgramKind kind;
  std::vector<std::string> lines;
  Stage stage;
  // Variants are equal only when they hold the same alternative, so this comparison also tells a
  // Pascal error from an Autocode one.
  std::variant<pascal::Error, autocode::Error> error;
  int line;
  int column;
  const char* message;  // UTF-8
  const char* marked;   // the marked line of the stage's text
  // Stays 0 when the error is in the text the user typed, since there is no generated line to
  // trace back.
  int pascalLine = 0;   // of the marked generated line
};

class TranslateErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(TranslateErrors, TheFirstErrorIsReportedByItsStage) {
  const ErrorCase& c = GetParam();
  Stores s(c.kind, c.lines);
  // Must be an ASSERT: the checks below dereference the optional.
  ASSERT_TRUE(s.error.has_value());
  EXPECT_EQ(StageOf(*s.error), c.stage);
  EXPECT_EQ(s.error->error, c.error);
  EXPECT_EQ(s.error->line, c.line);
  EXPECT_EQ(s.error->column, c.column);
  EXPECT_EQ(platform::Utf8(MessageOf(*s.error)), c.message);
  // The mark goes into the text the failing stage was reading, which is the generated one only
  // when a Pascal program fails in the Autocode stage.
  const bool inGenerated = c.kind == ProgramKind::Pascal && c.stage == Stage::Autocode;
  EXPECT_EQ((inGenerated ? s.generated : s.text).Line(c.line), c.marked);
  EXPECT_EQ(s.error->pascalLine, c.pascalLine);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, TranslateErrors,
    testing::Values(ErrorCase{"AutocodeText",
                              ProgramKind::Autocode,
                              {"        STOP", "L:  FOO"},
                              Stage::Autocode,
                              autocode::Error::OperationCode,
                              2,
                              8,
                              "Ошибка в коде операции",
                              "L:  FOO?"},
                    ErrorCase{"PascalText",
                              ProgramKind::Pascal,
                              {"begin x := 1 end."},
                              Stage::Pascal,
                              pascal::Error::Syntax,
                              1,
                              8,
                              "Синтаксическая ошибка",
                              "begin x? := 1 end."},
                    // "_" is a Pascal letter but no Автокод one: the generated text fails.
                    ErrorCase{"AutocodeGeneratedFromPascal",
                              ProgramKind::Pascal,
                              {"var a_b, c: integer;", "begin", "  read(c);", "  write(c);",
                               "  a_b := c", "end."},
                              Stage::Autocode,
                              autocode::Error::LineEnd,
                              3,
                              19,
                              "Неверный конец строки",
                              "        MOV    C,A?_B",
                              5}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST(TranslateProgram, APascalErrorLeavesMemoryTablesAndAutocodeAsTheyWere) {
  Stores s(ProgramKind::Pascal, {"begin x := 1 end."});
  ASSERT_TRUE(s.error.has_value());
  EXPECT_EQ(s.generated.Line(1), "kept");
  EXPECT_EQ(s.machine.programLength, 9);
  EXPECT_TRUE(s.machine.memory[0].IsDefined());
}

TEST(TranslateProgram, AnAutocodeTextIsAssembledItselfAndTheGeneratedTextIsLeftAlone) {
  Stores s(ProgramKind::Autocode, {"        INPUT  A", "        OUTPUT A", "        STOP"});
  EXPECT_FALSE(s.error.has_value());
  // One cell for each of the three statements, in place of the 9 set beforehand.
  EXPECT_EQ(s.machine.programLength, 3);
  EXPECT_EQ(s.generated.Line(1), "kept");
}

TEST(TranslateProgram, APascalTextGoesThroughItsAutocodeIntoMemory) {
  Stores s(ProgramKind::Pascal, {"var a: integer; begin read(a); write(a) end."});
  EXPECT_FALSE(s.error.has_value());
  // The operation field is padded with blanks even when no operand follows, so the comparison
  // needs the three after STOP.
  EXPECT_EQ(s.generated.Line(s.generated.count), "        STOP   ");
  EXPECT_EQ(s.machine.programLength, s.generated.count);
  // The variable typed as "a" reaches the tables in upper case.
  EXPECT_EQ(s.tables.variables[0].name, "A");
}

}  // namespace
}  // namespace translate
