// SPDX-License-Identifier: MIT
// The real build/rudoro-batch, run by a shell as a script would run it.
#include <string>

#include "batch/exit_codes.h"
#include "batch_rig.h"

namespace batch_test {
namespace {

using namespace batch;

TEST_F(BatchTest, ProgramReadsStandardInputAndEndsWithItsCode) {
  WriteProgram("down.avt", {"INPUT N", "L1: OUTPUT N", "SUB N,<1>,N", "IFGO L1", "STOP"});
  ShellRun done = Shell("echo 3 | \"$B\" run down.avt --input -");
  EXPECT_EQ(done.code, kExitDone);
  EXPECT_EQ(done.out, "3\n2\n1\n");
  ShellRun ended = Shell("\"$B\" run down.avt --input /dev/null 2>&1");
  EXPECT_EQ(ended.code, kExitInputEnded);
  EXPECT_EQ(ended.out, Lines({"down.avt: адрес 00: для ввода не осталось чисел",
                              "Автокод, строка 1: INPUT N"}));
}

// Bytes without end and without white space: the first word is no number.
TEST_F(BatchTest, ProgramEndsOnEndlessInputWithoutWhiteSpace) {
  WriteProgram("in.avt", {"INPUT N", "OUTPUT N", "STOP"});
  ShellRun run = Shell("timeout 20 \"$B\" run in.avt --input /dev/zero 2>/dev/null");
  EXPECT_EQ(run.code, kExitInputEnded);
  EXPECT_EQ(run.out, "");
}

TEST_F(BatchTest, ProgramErrorsOfUseGoToTheErrorStream) {
  ShellRun run = Shell("\"$B\" 2>&1 >/dev/null");
  EXPECT_EQ(run.code, kExitUsage);
  EXPECT_EQ(run.out, Lines({"rudoro-batch: не указана команда: translate, run или grade",
                            "Подробнее: rudoro-batch --help"}));
  EXPECT_EQ(Shell("\"$B\" --version").out, "rudoro-batch 1.0\n");
}

TEST_F(BatchTest, ProgramOutputToAFullDeviceFails) {
  WriteProgram("p.pas", {"var x: integer; begin x := 1; write(x) end."});
  for (std::string command : {"translate p.pas", "run p.pas", "--help"}) {
    ShellRun run = Shell("\"$B\" " + command + " 2>&1 >/dev/full");
    EXPECT_EQ(run.code, kExitWriteError) << command;
    EXPECT_EQ(run.out, "rudoro-batch: ошибка записи в стандартный вывод\n") << command;
  }
}

// A program that prints for ever, without a step limit, stops at the first
// write that fails: a full device, or a closed pipe with SIGPIPE ignored.
TEST_F(BatchTest, ProgramPrintingForEverStopsAtTheFailedWrite) {
  WriteProgram("forever.avt", {"L1: OUTPUT <7>", "GO L1"});
  WriteProgram("two.avt", {"OUTPUT <1>", "STOP"});
  for (std::string run : {"run forever.avt --max-steps 0", "run forever.avt --max-steps 0 --trace",
                          "run forever.avt two.avt --max-steps 0"}) {
    ShellRun full = Shell("timeout 60 \"$B\" " + run + " 2>&1 >/dev/full");
    EXPECT_EQ(full.code, kExitWriteError) << run;
    EXPECT_EQ(full.out, "rudoro-batch: ошибка записи в стандартный вывод\n") << run;
    ShellRun closed = Shell("trap '' PIPE; (timeout 60 \"$B\" " + run +
                            " 2>err; echo $? >code) | true; cat err code");
    EXPECT_EQ(closed.out, "rudoro-batch: ошибка записи в стандартный вывод\n74\n") << run;
  }
}

// A whole folder graded by a loop of the shell.
TEST_F(BatchTest, ProgramRunsAFolderOfPrograms) {
  WriteProgram("a.jmk", {JmkLine("00FC000C"), JmkLine("000C00FC"), JmkLine("77000000")});
  WriteProgram("b.avt", {"INPUT X", "ADD X,X,X", "OUTPUT X", "STOP"});
  WriteProgram("c.pas", {"var x: integer; begin read(x); x := x * x; write(x) end."});
  tree_.File("in.txt", "6\n");
  ShellRun run = Shell(
      "for f in *.jmk *.avt *.pas; do \"$B\" run \"$f\" --input in.txt; "
      "echo \"$f $?\"; done");
  EXPECT_EQ(run.out, Lines({"6", "a.jmk 0", "12", "b.avt 0", "36", "c.pas 0"}));
}

// The table has colours on a terminal (here the one `script` makes), none
// in a pipe and none with NO_COLOR.
TEST_F(BatchTest, ProgramGradesInColourOnlyOnATerminal) {
  tree_.File("task.toml", "[[case]]\ninput = [6]\noutput = [12]\n");
  WriteProgram("b.avt", {"INPUT X", "ADD X,X,X", "OUTPUT X", "STOP"});
  const std::string grade = "\"$B\" grade task.toml b.avt";
  ShellRun piped = Shell(grade);
  EXPECT_EQ(piped.out,
            Lines({"файл   язык     пройдено  баллы  первый непройденный случай",
                   "b.avt  Автокод  1/1       1/1", "Файлов, прошедших все случаи: 1 из 1",
                   "Средний балл: 1 из 1", "случай 1: прошли 1 из 1"}));
  EXPECT_EQ(piped.code, kExitDone);
  const std::string onTerminal = "script -qec '" + grade + "' /dev/null";
  EXPECT_NE(
      Shell("export B; " + onTerminal).out.find("b.avt  Автокод  \x1b[32m1/1       \x1b[0m1/1"),
      std::string::npos);
  EXPECT_EQ(Shell("export B NO_COLOR=1; " + onTerminal).out.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace batch_test
