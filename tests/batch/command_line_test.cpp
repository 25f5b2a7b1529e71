// SPDX-License-Identifier: MIT
// The command line: help, version, and the errors of use.
#include "batch/command_line.h"

#include <string>
#include <vector>

#include "batch/exit_codes.h"
#include "batch_rig.h"

namespace batch_test {
namespace {

using namespace batch;

// Checks the command line at two levels. The BatchTest cases run the whole batch function in a
// fresh folder and compare exit code, output and error stream, while the last test calls
// ParseCommandLine directly and reads the Command it fills. Help and version must end as done with
// an empty or unchecked error stream, and help wins even when the named program does not exist;
// errors of use leave the output empty.
TEST_F(BatchTest, HelpAndVersionGoToTheOutput) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"run", "x.avt", "--help"}, {"translate", "--help"}}) {
    BatchResult result = Batch(args);
    EXPECT_EQ(result.code, kExitDone);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(result.out.rfind("Использование:\n", 0), 0u) << result.out;
    EXPECT_EQ(result.err, "");
  }
  BatchResult version = Batch({"--version"});
  EXPECT_EQ(version.code, kExitDone);
  EXPECT_EQ(version.out, "rudoro-batch 1.0\n");
}

// Nothing is read or run; the program files named need not exist.
TEST_F(BatchTest, ErrorsOfUseGoToTheErrorStream) {
  // The error is kept without the program name in front and the hint line after it, which the
  // check below adds.
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Arguments start after the program name, so an empty list means no command. A value is taken
  // even if it begins with a dash, which is why "-1" is reported as a bad number and not as an
  // unknown option. In an unknown option "=1" is dropped, and the bytes ff and 01 each show as
  // "?", while valid Cyrillic stays.
  const Case cases[] = {
      {{}, "не указана команда: translate, run или grade"},
      {{"compile", "a.avt"}, "неизвестная команда compile (нужна translate, run или grade)"},
      {{"run"}, "не указан файл программы"},
      {{"run", "a.avt", "--input"}, "нет значения опции --input"},
      {{"run", "a.avt", "--input="}, "пустое имя файла в --input"},
      {{"run", "a.avt", "--max-steps", "-1"}, "--max-steps ждет целое число от 0, а не -1"},
      {{"run", "a.avt", "--max-steps", "1e3"}, "--max-steps ждет целое число от 0, а не 1e3"},
      {{"run", "a.avt", "--max-steps=99999999999999999999"},
       "--max-steps ждет целое число от 0, а не 99999999999999999999"},
      {{"run", "a.avt", "--trace=1"}, "опция --trace без значения"},
      {{"run", "a.avt", "-t"}, "неизвестная опция -t"},
      {{"run", "a.avt", "--ввод=1"}, "неизвестная опция --ввод"},
      {{"run", "a.avt", "--b\xff\x01"}, "неизвестная опция --b??"},
      {{"run", "a.avt", "b.pas", "c.txt"}, "run ждет файл .jmk, .avt или .pas"},
      {{"translate", "a.avt", "b.jmk"}, "translate ждет файл .avt или .pas"},
      {{"translate", "a.avt", "--trace"}, "опция --trace только для команды run"},
      {{"translate", "a.avt", "--input", "in.txt"}, "опция --input только для команды run"},
      {{"translate", "a.jmk"}, "translate ждет файл .avt или .pas"},
      {{"run", "a.txt"}, "run ждет файл .jmk, .avt или .pas"},
  };
  for (const Case& c : cases) {
    BatchResult result = Batch(c.args);
    EXPECT_EQ(result.code, kExitUsage) << c.error;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, Lines({"rudoro-batch: " + c.error, "Подробнее: rudoro-batch --help"}));
  }
}

TEST_F(BatchTest, OptionsStandBeforeOrAfterTheFileAndDashesEndThem) {
  WriteProgram("-x.avt", {"INPUT N", "OUTPUT N", "STOP"});
  // The "-" after --input means standard input, here "4". Without "--" the name -x.avt would be
  // read as an option.
  BatchResult result = Batch({"run", "--max-steps", "9", "--input", "-", "--", "-x.avt"}, "4");
  EXPECT_EQ(result.code, kExitDone) << result.err;
  EXPECT_EQ(result.out, "4\n");
}

// Every command is read by one parser: values after "=" or as the next word
// whatever they look like, the last of a repeated option, "--" before files.
TEST(CommandLine, OneParserForEveryCommand) {
  Command command;
  std::string error;
  // ASSERT stops the test when parsing fails, since the checks after it read the filled command.
  ASSERT_TRUE(ParseCommandLine({"grade", "--format=csv", "t.toml", "--details", "a", "--jobs", "2",
                                "--jobs=3", "--output", "-o.csv", "--", "--recursive"},
                               command, error))
      << error;
  EXPECT_EQ(command.action, Action::Grade);
  // The first free word is the task and the rest are paths. After "--" even "--recursive" is a
  // path, so the flag of that name stays false.
  EXPECT_EQ(command.grade.task, "t.toml");
  EXPECT_EQ(command.grade.paths, (std::vector<std::string>{"a", "--recursive"}));
  // Given as 2 and then 3: the last one counts.
  EXPECT_EQ(command.grade.jobs, 3u);
  EXPECT_EQ(command.grade.format, grade::GradeFormat::Csv);
  EXPECT_EQ(command.grade.output, "-o.csv");
  EXPECT_TRUE(command.grade.details);
  EXPECT_FALSE(command.grade.recursive);
  ASSERT_TRUE(ParseCommandLine(
      {"run", "--input", "-", "a.avt", "--max-steps=5", "--max-steps", "0", "--trace", "b.pas"},
      command, error))
      << error;
  EXPECT_EQ(command.files, (std::vector<std::string>{"a.avt", "b.pas"}));
  EXPECT_EQ(command.input, "-");
  // The later 0 replaces 5, and it is a valid value: the run then has no step limit.
  EXPECT_EQ(command.maxSteps, 0u);
  EXPECT_TRUE(command.trace);
}

}  // namespace
}  // namespace batch_test
