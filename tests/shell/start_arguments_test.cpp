// SPDX-License-Identifier: MIT
#include "shell/start_arguments.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/version.h"

namespace shell {
namespace {

struct Answer {
  std::optional<int> code;
  std::string out, err;
};

Answer AnswerOf(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  Answer answer;
  answer.code = AnswerStartArguments(args, out, err);
  answer.out = out.str();
  answer.err = err.str();
  return answer;
}

TEST(StartArguments, WithoutArgumentsTheProgramStarts) {
  Answer answer = AnswerOf({});
  EXPECT_FALSE(answer.code.has_value());
  EXPECT_EQ(answer.out + answer.err, "");
}

TEST(StartArguments, VersionAndHelpPrintAndEnd) {
  Answer version = AnswerOf({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "rudoro " + std::string(core::kVersion) + "\n");
  EXPECT_EQ(version.err, "");

  Answer help = AnswerOf({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.substr(0, help.out.find('\n')), "Использование: rudoro [--help | --version]");
  EXPECT_NE(help.out.find("/etc/rudoro/"), std::string::npos);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(AnswerOf({"--help", "--version"}).out, help.out);  // the first one counts
}

TEST(StartArguments, AFailedWriteIsNotASuccess) {
  std::ostream nowhere(nullptr);  // every write fails, as on a full disk or a closed pipe
  std::ostringstream err;
  EXPECT_EQ(AnswerStartArguments({"--version"}, nowhere, err), kExitWriteError);
  EXPECT_EQ(AnswerStartArguments({"--help"}, nowhere, err), kExitWriteError);
}

TEST(StartArguments, AnyOtherArgumentIsAnErrorOfUseThatNamesIt) {
  struct Case {
    std::vector<std::string> args;
    std::string named;
  };
  for (const Case& c : std::vector<Case>{{{"prog.pas"}, "prog.pas"},
                                         {{"-h"}, "-h"},
                                         {{"--version", "--colour"}, "--colour"},
                                         {{"--help", ""}, ""},
                                         {{"файл.pas"}, "файл.pas"}}) {
    Answer answer = AnswerOf(c.args);
    EXPECT_EQ(answer.code, kExitUsage) << c.named;
    EXPECT_EQ(answer.out, "") << c.named;  // no help or version besides the error
    EXPECT_EQ(answer.err,
              "rudoro: неизвестный аргумент " + c.named + "\nПодробнее: rudoro --help\n");
  }
}

}  // namespace
}  // namespace shell
