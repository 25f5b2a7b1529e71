// SPDX-License-Identifier: MIT
#include "shell/start_arguments.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/version.h"

namespace shell {
namespace {

// Feeds fixed inputs to the handling of start arguments, the choice of the message language and
// the texts for a failed start, and compares the results with exact strings. AnswerOf runs
// AnswerStartArguments on two string streams and packs the exit code and both outputs into an
// Answer. An empty code means that the program goes on to start; a value is the code that it ends
// with. The failed-write test calls the function directly, as it needs an output stream that
// refuses every write.
struct Answer {
  std::optional<int> code;
  std::string out, err;
};

// The language defaults to Russian, so a test of the English text has to pass it. Both streams are
// new for each call, so an Answer holds the output of that one call.
Answer AnswerOf(const std::vector<std::string>& args, Language language = Language::Russian) {
  std::ostringstream out, err;
  Answer answer;
  answer.code = AnswerStartArguments(args, language, out, err);
  answer.out = out.str();
  answer.err = err.str();
  return answer;
}

TEST(StartArguments, WithoutArgumentsTheProgramStarts) {
  Answer answer = AnswerOf({});
  EXPECT_FALSE(answer.code.has_value());
  // Joining the two outputs lets one comparison show that neither stream got a byte.
  EXPECT_EQ(answer.out + answer.err, "");
}

TEST(StartArguments, VersionAndHelpPrintAndEnd) {
  Answer version = AnswerOf({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "rudoro " + std::string(core::kVersion) + "\n");
  EXPECT_EQ(version.err, "");

  Answer help = AnswerOf({"--help"});
  EXPECT_EQ(help.code, 0);
  // Cuts the help at its first newline, so that only the line of usage is compared word for word.
  EXPECT_EQ(help.out.substr(0, help.out.find('\n')), "Использование: rudoro [--help | --version]");
  EXPECT_NE(help.out.find("/etc/rudoro/"), std::string::npos);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(AnswerOf({"--help", "--version"}).out, help.out);  // the first one counts
}

TEST(StartArguments, AFailedWriteIsNotASuccess) {
  std::ostream nowhere(nullptr);  // every write fails, as on a full disk or a closed pipe
  std::ostringstream err;
  // A stream without a buffer is in a failed state from the start. The exit code therefore has to
  // depend on the state of the stream; a fixed 0 after printing would fail here.
  EXPECT_EQ(AnswerStartArguments({"--version"}, Language::English, nowhere, err), kExitWriteError);
  EXPECT_EQ(AnswerStartArguments({"--help"}, Language::Russian, nowhere, err), kExitWriteError);
}

TEST(StartArguments, AnyOtherArgumentIsAnErrorOfUseThatNamesIt) {
  struct Case {
    std::vector<std::string> args;
    std::string named;
  };
  // An unknown argument wins even after a good one: "--version --colour" names "--colour" and
  // prints no version, so the whole list has to be checked before anything is written. An empty
  // string counts as an unknown argument too.
  for (const Case& c : std::vector<Case>{{{"prog.pas"}, "prog.pas"},
                                         {{"-h"}, "-h"},
                                         {{"--version", "--colour"}, "--colour"},
                                         {{"--help", ""}, ""},
                                         {{"файл.pas"}, "файл.pas"}}) {
    Answer answer = AnswerOf(c.args);
    EXPECT_EQ(answer.code, kExitUsage) << c.named;
    EXPECT_EQ(answer.out, "") << c.named;  // no help or version besides the error
    // The name goes into the message without quotes, so for the empty argument the first line
    // simply ends in a blank.
    EXPECT_EQ(answer.err,
              "rudoro: неизвестный аргумент " + c.named + "\nПодробнее: rudoro --help\n");
    EXPECT_EQ(AnswerOf(c.args, Language::English).err,
              "rudoro: unknown argument " + c.named + "\nMore: rudoro --help\n");
  }
}

TEST(StartArguments, TheHelpInEnglishTellsTheSame) {
  Answer help = AnswerOf({"--help"}, Language::English);
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.substr(0, help.out.find('\n')), "Usage: rudoro [--help | --version]");
  for (const char* told : {"/etc/rudoro/", "~/.config/rudoro/", "examples/config.clr", "80 x 25",
                           "man rudoro", "rudoro-batch"}) {
    // Each of these strings has to stand in both languages, so a path or a name dropped from one
    // of the two helps shows up here.
    EXPECT_NE(help.out.find(told), std::string::npos) << told;
    EXPECT_NE(AnswerOf({"--help"}).out.find(told), std::string::npos) << told;
  }
  EXPECT_EQ(help.out.back(), '\n');
}

// LC_ALL before LC_MESSAGES before LANG, the first that is set and not empty.
TEST(StartTexts, TheLanguageIsThatOfTheMessagesLocale) {
  // A null pointer stands for a variable that is not set, an empty string for one that is set to
  // nothing. Both are passed over.
  struct Case {
    const char *lcAll, *lcMessages, *lang;
    Language language;
  };
  constexpr Language ru = Language::Russian, en = Language::English;
  // "ru" counts when it is the whole value or when "_" or "@" follows it, so "run" gives English.
  // With "", "C" and "ru_RU.UTF-8" the search stops at "C", and the Russian LANG is not reached.
  for (const Case& c : std::vector<Case>{{nullptr, nullptr, nullptr, en},
                                         {nullptr, nullptr, "C", en},
                                         {nullptr, nullptr, "ru_RU.UTF-8", ru},
                                         {nullptr, nullptr, "ru_UA.UTF-8", ru},
                                         {nullptr, nullptr, "ru", ru},
                                         {nullptr, nullptr, "ru@koi8", ru},
                                         {nullptr, nullptr, "run", en},
                                         {nullptr, nullptr, "en_US.UTF-8", en},
                                         {nullptr, "ru_RU.UTF-8", "C.UTF-8", ru},
                                         {nullptr, "C", "ru_RU.UTF-8", en},
                                         {"C.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", en},
                                         {"ru_RU.UTF-8", "C", "C", ru},
                                         {"", "", "ru_RU.UTF-8", ru},
                                         {"", "C", "ru_RU.UTF-8", en}}) {
    EXPECT_EQ(MessageLanguage(c.lcAll, c.lcMessages, c.lang), c.language)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST(StartTexts, TheStartUpErrorsInBothLanguages) {
  using platform::OpenFailure;
  // The terminal's name is passed here as well, but this text does not show it.
  EXPECT_EQ(OpenFailureText(OpenFailure::NotATerminal, "xterm", Language::English),
            "rudoro must be started in a terminal.");
  EXPECT_EQ(OpenFailureText(OpenFailure::NotATerminal, "xterm", Language::Russian),
            "rudoro нужно запускать в терминале.");
  EXPECT_EQ(OpenFailureText(OpenFailure::CannotPositionCursor, "dumb", Language::English),
            "rudoro: this terminal (TERM=dumb) cannot position the cursor.");
  // A null TERM is shown as an empty name. In the case after this one the escape byte alone
  // becomes "?", while the printable "[2J" behind it stays.
  EXPECT_EQ(OpenFailureText(OpenFailure::CannotPositionCursor, nullptr, Language::Russian),
            "rudoro: этот терминал (TERM=) не умеет ставить курсор.");
  // A TERM with terminal controls in it is shown without them.
  EXPECT_EQ(OpenFailureText(OpenFailure::CannotPositionCursor, "x\033[2J", Language::English),
            "rudoro: this terminal (TERM=x?[2J) cannot position the cursor.");
  // The wording of these two is left open: the languages have to differ, and the English has to
  // begin with the program's name and a blank.
  for (OpenFailure failure : {OpenFailure::NoUtf8Locale, OpenFailure::UnusableTerminal}) {
    EXPECT_NE(OpenFailureText(failure, "", Language::English),
              OpenFailureText(failure, "", Language::Russian));
    EXPECT_TRUE(OpenFailureText(failure, "", Language::English).starts_with("rudoro "));
  }
}

}  // namespace
}  // namespace shell
