// SPDX-License-Identifier: MIT
// What rudoro-batch writes on the error stream: translation errors with the
// marked line and a caret, run-time errors with the address and the Автокод
// line, the ends of input, the step limit, unreadable files.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "batch/exit_codes.h"
#include "batch_rig.h"
#include "memory_files.h"

namespace batch_test {
namespace {

using namespace batch;

// Lines 2 and 5 are empty: the error line counts them, the command numbers do not.
const std::vector<std::string> kDivisionAvt = {"INPUT A", "",         "INPUT B", "L:  DIV A,B,C",
                                               "",        "OUTPUT C", "STOP"};

TEST_F(BatchTest, AutocodeErrorNamesLineAndColumnAndMarksTheLine) {
  WriteProgram("e.avt", {"INPUT A", "", "ADD A B C", "STOP"});
  for (const char* action : {"translate", "run"}) {
    BatchResult result = Batch({action, "e.avt"});
    EXPECT_EQ(result.code, kExitTranslationError);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, Lines({"e.avt:3:7: Неверный разделитель", "ADD A ?B C", "      ^"}));
  }
}

TEST_F(BatchTest, PascalErrorNamesItsPositionInThePascalText) {
  WriteProgram("e.pas", {"begin", "  goto 1", "end."});
  BatchResult result = Batch({"translate", "e.pas"});
  EXPECT_EQ(result.code, kExitTranslationError);
  EXPECT_EQ(result.err, Lines({"e.pas:2:7: Синтаксическая ошибка", "  goto? 1", "      ^"}));
}

// 50 assignments and 20 variables do not fit the 64 cells: the Автокод
// translator finds that in the generated text, in the line made of the
// twelfth assignment.
TEST_F(BatchTest, ErrorInTheGeneratedAutocodeNamesItsLine) {
  const std::string names = "abcdefghijklmnopqrst";
  std::vector<std::string> lines = {"var a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t: integer;",
                                    "begin"};
  for (int i = 0; i < 50; ++i) {
    lines.push_back(std::string(1, names[i % 20]) + " := " + names[(i + 1) % 20] + ";");
  }
  lines.push_back("end.");
  WriteProgram("big.pas", lines);
  BatchResult result = Batch({"translate", "big.pas"});
  EXPECT_EQ(result.code, kExitTranslationError);
  EXPECT_EQ(
      result.err,
      Lines({"big.pas: Автокод, строка 12:16: Переполнение памяти",
             "Автокод, строка 10:         MOV    K,J", "Автокод, строка 11:         MOV    L,K",
             "Автокод, строка 12:         MOV    ?M,L", "                                   ^",
             "Автокод, строка 13:         MOV    N,M", "Автокод, строка 14:         MOV    O,N",
             "Паскаль, строка 14: l := m;"}));
}

TEST_F(BatchTest, ErrorsWithoutAPositionNameTheFileAlone) {
  WriteProgram("temps.pas", {"var a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t: integer;",
                             "begin a := b + c * d end."});
  WriteProgram("blank.avt", {"", ""});
  EXPECT_EQ(Batch({"translate", "temps.pas"}).err, "temps.pas: Переполнение таблицы переменных\n");
  BatchResult blank = Batch({"run", "blank.avt"});
  EXPECT_EQ(blank.code, kExitTranslationError);
  EXPECT_EQ(blank.err, "blank.avt: Введите  программу\n");
}

TEST_F(BatchTest, RunTimeErrorOfAnAutocodeProgramShowsItsLine) {
  WriteProgram("div.avt", kDivisionAvt);
  tree_.File("in.txt", "7 0");
  BatchResult result = Batch({"run", "div.avt", "--input", "in.txt"});
  EXPECT_EQ(result.code, kExitRunError);
  EXPECT_EQ(result.err,
            Lines({"div.avt: адрес 08: Деление на нуль", "Автокод, строка 4: L:  DIV A,B,C"}));
}

TEST_F(BatchTest, RunTimeErrorOfAPascalProgramShowsTheGeneratedAndThePascalLine) {
  WriteProgram("div.pas",
               {"var a, b: integer;", "begin read(a, b);", "  a := a div b;", "  write(a) end."});
  BatchResult result = Batch({"run", "div.pas", "--input", "-"}, "7 0");
  EXPECT_EQ(result.code, kExitRunError);
  EXPECT_EQ(result.err,
            Lines({"div.pas: адрес 08: Деление на нуль", "Автокод, строка 3:         DIV    A,B,A",
                   "Паскаль, строка 3:   a := a div b;"}));
}

TEST_F(BatchTest, RunTimeErrorOfAJmkProgramShowsTheAddress) {
  WriteProgram("op.jmk", {JmkLine("01101400"), JmkLine("77000000")});
  BatchResult result = Batch({"run", "op.jmk"});
  EXPECT_EQ(result.code, kExitRunError);
  EXPECT_EQ(result.err, "op.jmk: адрес 00: Неопределен операнд по адресу 10\n");
}

// 64 cells of no-operations: the run then leaves memory after FC.
TEST_F(BatchTest, RunPastTheLastCellIsReportedAfterFC) {
  WriteProgram("nop.jmk", std::vector<std::string>(64, JmkLine("FF000000")));
  BatchResult result = Batch({"run", "nop.jmk"});
  EXPECT_EQ(result.code, kExitRunError);
  EXPECT_EQ(result.err, "nop.jmk: адрес FC: выход за конец памяти (после FC ячеек нет)\n");
  BatchResult traced = Batch({"run", "nop.jmk", "--trace"});
  EXPECT_EQ(traced.out.substr(traced.out.rfind('\n', traced.out.size() - 2) + 1, 15),
            "FC  FF 00 00 00");  // the last line traced is cell 64's: past it nothing ran
  std::vector<std::string> nops(63, "NOP");
  nops.push_back("L: NOP");
  WriteProgram("nop.avt", nops);
  EXPECT_EQ(Batch({"run", "nop.avt"}).err,
            Lines({"nop.avt: адрес FC: выход за конец памяти (после FC ячеек нет)",
                   "Автокод, строка 64: L: NOP"}));
}

// What did not fit is named first; the exit code stays that of the result.
TEST_F(BatchTest, LinesCutOnReadingAreWarnedAbout) {
  std::vector<std::string> lines(70, JmkLine("FF000000"));
  lines[1] = JmkLine("FF000000") + std::string(300, ' ');
  WriteProgram("nop.jmk", lines);
  BatchResult result = Batch({"run", "nop.jmk"});
  EXPECT_EQ(result.code, kExitRunError);
  EXPECT_EQ(result.err,
            Lines({"nop.jmk:2: warning: строка длиннее 255 символов, ее конец не прочитан",
                   "nop.jmk:65: warning: в программе не больше 64 строк, эта строка и "
                   "следующие не прочитаны",
                   "nop.jmk: адрес FC: выход за конец памяти (после FC ячеек нет)"}));

  WriteProgram("long.avt", {"STOP", "OUTPUT <1>" + std::string(250, ' ') + "<2>"});
  result = Batch({"translate", "long.avt"});
  EXPECT_EQ(result.code, kExitDone);
  EXPECT_EQ(result.err, "long.avt:2: warning: строка длиннее 255 символов, ее конец не прочитан\n");

  WriteProgram("exact.avt", std::vector<std::string>(64, "NOP" + std::string(252, ' ')));
  result = Batch({"translate", "exact.avt"});
  EXPECT_EQ(result.code, kExitDone);
  EXPECT_EQ(result.err, "");  // 64 lines of 255 characters fit
}

// The bad line is reported and its cell left undefined, as the interactive
// load does; the run then meets that cell.
TEST_F(BatchTest, BadJmkLineIsReportedAndItsCellLeftUndefined) {
  WriteProgram("bad.jmk", {JmkLine("FF000000"), "0  0  15", JmkLine("77000000")});
  BatchResult result = Batch({"run", "bad.jmk"});
  EXPECT_EQ(result.code, kExitRunError);
  EXPECT_EQ(result.err, Lines({"bad.jmk:2: Ошибка : команда с номером 2 неверна",
                               "bad.jmk: адрес 04: Неопределенная команда"}));
}

TEST_F(BatchTest, EndsOfInputNameTheInputCommand) {
  WriteProgram("div.avt", kDivisionAvt);
  BatchResult ended = Batch({"run", "div.avt", "--input", "-"}, "7");
  EXPECT_EQ(ended.code, kExitInputEnded);
  EXPECT_EQ(ended.err, Lines({"div.avt: адрес 04: для ввода не осталось чисел",
                              "Автокод, строка 3: INPUT B"}));
  BatchResult word = Batch({"run", "div.avt", "--input", "-"}, "7 семь\n");
  EXPECT_EQ(word.code, kExitInputEnded);
  EXPECT_EQ(word.err, Lines({"div.avt: адрес 04: для ввода прочитано \"семь\" - это не число от "
                             "-2147483648 до 2147483647",
                             "Автокод, строка 3: INPUT B"}));
}

// Control codes and bytes that are not UTF-8 never reach the message as they are.
TEST_F(BatchTest, BadInputWordIsShownPrintable) {
  WriteProgram("div.avt", kDivisionAvt);
  BatchResult result = Batch({"run", "div.avt", "--input", "-"}, std::string("\x01\xff\x1b"));
  EXPECT_EQ(result.code, kExitInputEnded);
  EXPECT_NE(result.err.find("\"???\""), std::string::npos) << result.err;
}

TEST_F(BatchTest, StepLimitNamesTheLimit) {
  WriteProgram("loop.avt", {"L: GO L"});
  BatchResult result = Batch({"run", "loop.avt", "--max-steps", "1000"});
  EXPECT_EQ(result.code, kExitStepLimit);
  EXPECT_EQ(result.err, "loop.avt: исполнено команд: 1000, это предел, а останова нет\n");
}

// A program file that cannot be read, for whatever reason, is named and
// ends with its own code; the other files of the call are still done.
TEST(BatchFiles, AProgramFileThatCannotBeReadEndsWithItsOwnCode) {
  using testing_rig::FileFault;
  struct Case {
    const char* file;
    std::optional<FileFault> fault;  // none: as the tree has it
  };
  const Case cases[] = {{"missing.avt", std::nullopt},     {"dir.avt", std::nullopt},
                        {"p.avt", FileFault::NotFound},    {"p.avt", FileFault::PermissionDenied},
                        {"p.avt", FileFault::IsDirectory}, {"p.avt", FileFault::FileTooLarge},
                        {"p.avt", FileFault::DiskFull}};
  for (const Case& c : cases) {
    testing_rig::MemoryFiles files("/class");
    files.File("p.avt", "OUTPUT <5>\r\nSTOP\r\n");
    files.File("ok.avt", "OUTPUT <7>\r\nSTOP\r\n");
    files.Dir("dir.avt");
    if (c.fault) files.Fail(testing_rig::FileCall::ReadLines, c.file, *c.fault);
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunBatch({"run", c.file, "ok.avt"}, files, in, out, err), kExitUnreadable) << c.file;
    EXPECT_EQ(err.str(), std::string(c.file) + ": файл не читается\n");
    EXPECT_EQ(out.str(), "==> " + std::string(c.file) + " <==\n==> ok.avt <==\n7\n");
  }
}

// Want of resources is told as what it is, with its own code.
TEST_F(BatchTest, AProgramFileWithoutResourcesIsNoUnreadableFile) {
  using testing_rig::FileFault;
  for (FileFault fault : {FileFault::NoDescriptors, FileFault::NoMemory}) {
    testing_rig::MemoryFiles files("/class");
    files.File("p.avt", "OUTPUT <5>\r\nSTOP\r\n");
    files.Fail(testing_rig::FileCall::ReadLines, "p.avt", fault);
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunBatch({"run", "p.avt"}, files, in, out, err), kExitSystemFault);
    EXPECT_EQ(err.str(), fault == FileFault::NoMemory
                             ? "rudoro-batch: p.avt: системе не хватает памяти\n"
                             : "rudoro-batch: p.avt: нет свободных дескрипторов файлов\n");
  }
}

// The numbers of --input are read from the disk.
TEST_F(BatchTest, AnUnreadableInputFileEndsWithItsOwnCode) {
  WriteProgram("ok.avt", {"STOP"});
  tree_.Dir("in");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"run", "ok.avt", "--input", "missing.txt"}, "missing.txt: файл не читается\n"},
      {{"run", "ok.avt", "--input", "in"}, "in: файл не читается\n"},
  };
  for (const Case& c : cases) {
    BatchResult result = Batch(c.args);
    EXPECT_EQ(result.code, kExitUnreadable) << c.args[1];
    EXPECT_EQ(result.err, c.err);
  }
}

}  // namespace
}  // namespace batch_test
