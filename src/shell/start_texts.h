// SPDX-License-Identifier: MIT
// The texts rudoro prints before its screens start (--help, an error of use,
// a terminal it cannot use), in the user's language: Russian under a Russian
// locale, English otherwise. The screens themselves are always Russian.
#pragma once

#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace shell {

enum class Language { English, Russian };

// The language of the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty, as the C library chooses the messages' locale: Russian when it
// names a Russian locale ("ru", "ru_RU.UTF-8"), English for any other.
Language MessageLanguage(const char* lcAll, const char* lcMessages, const char* lang);
// The same for this process's environment.
Language MessageLanguageOfEnvironment();

enum class StartText { Help, UnknownArgument, MoreHelp };

// A text in UTF-8; Help ends with a line end, the others are one line without.
std::string_view TextOf(StartText text, Language language);

// The line telling why the terminal could not be taken over; `term` is the
// value of TERM (null when unset).
std::string OpenFailureText(platform::OpenFailure failure, const char* term, Language language);

}  // namespace shell
