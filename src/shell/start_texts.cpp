// SPDX-License-Identifier: MIT
#include "shell/start_texts.h"

#include <cstdlib>

namespace shell {
namespace {

// Holds each start message as an English and Russian pair and picks one half by language.
// MessageLanguage derives the language from the locale variables; it is then passed to TextOf for
// the command-line texts, or to OpenFailureText when the terminal could not be opened. The pairs
// are views of string literals, so what TextOf returns stays valid for the whole run, while
// OpenFailureText builds its own string because one message takes in the value of TERM.
struct Texts {
  std::string_view english, russian;
};

// Any value but Russian gets the English text.
std::string_view In(const Texts& texts, Language language) {
  return language == Language::Russian ? texts.russian : texts.english;
}

// Raw strings print exactly as laid out here, so the line breaks count, and the closing delimiter
// on its own line gives the text its final line end.
constexpr Texts kHelp{
    R"(Usage: rudoro [--help | --version]

An educational computer in the terminal: a three-address machine of 64 words
of 32 bits and three languages to program it in - ЯМК (machine words), Автокод
(a symbolic assembler) and Pascal. The screens are in Russian.
It needs a UTF-8 terminal of at least 80 x 25.

Keys: arrows choose, Enter carries out, Esc goes back, F1 shows help,
F10 in a menu ends the program.

The colour file config.clr is looked for in the current folder, then in
$XDG_CONFIG_HOME/rudoro/ (by default ~/.config/rudoro/), then in /etc/rudoro/;
a sample with every role is /usr/share/doc/rudoro/examples/config.clr.
Programs: *.jmk (ЯМК), *.avt (Автокод), *.pas (Pascal);
examples in /usr/share/rudoro/examples/ (in /usr/local/... after make install).
More: man rudoro; rudoro-batch runs the programs without the screen.
)",
    R"(Использование: rudoro [--help | --version]

Учебная ЭВМ в терминале: трехадресная машина из 64 слов по 32 бита и три
языка ее программирования - ЯМК (машинные команды), Автокод и Паскаль.
Нужен терминал UTF-8 размером не меньше 80 x 25.

Клавиши: стрелки - выбор, Enter - выполнить, Esc - назад, F1 - справка,
F10 в меню - выход из программы.

Файл цветов config.clr ищется в текущем каталоге, затем в
$XDG_CONFIG_HOME/rudoro/ (по умолчанию ~/.config/rudoro/), затем в /etc/rudoro/;
образец со всеми ролями - /usr/share/doc/rudoro/examples/config.clr.
Программы: *.jmk (ЯМК), *.avt (Автокод), *.pas (Паскаль);
примеры - в /usr/share/rudoro/examples/ (в /usr/local/... после make install).
Подробнее: man rudoro; без экрана программы исполняет rudoro-batch.
)"};

// The trailing space separates the text from the argument printed right after it.
constexpr Texts kUnknownArgument{"unknown argument ", "неизвестный аргумент "};
constexpr Texts kMoreHelp{"More: rudoro --help", "Подробнее: rudoro --help"};

constexpr Texts kNoUtf8Locale{
    "rudoro needs a UTF-8 locale (such as C.UTF-8), and this machine has none.",
    "rudoro нужна локаль UTF-8 (например, C.UTF-8), а в этой системе ее нет."};
constexpr Texts kNotATerminal{"rudoro must be started in a terminal.",
                              "rudoro нужно запускать в терминале."};
constexpr Texts kUnusableTerminal{"rudoro cannot use this terminal (is TERM set?).",
                                  "rudoro не может работать с этим терминалом (задана ли TERM?)."};
// The @ marks where OpenFailureText puts the value of TERM; the text in each language needs one,
// because the position found is used unchecked.
constexpr Texts kCannotPosition{"rudoro: this terminal (TERM=@) cannot position the cursor.",
                                "rudoro: этот терминал (TERM=@) не умеет ставить курсор."};

// A bare prefix test would take in too much: "ru" must stand alone or be followed by `_`, `.` or
// `@`, so "ru_RU.UTF-8" matches and "run" does not.
bool NamesRussian(std::string_view locale) {
  return locale == "ru" || locale.starts_with("ru_") || locale.starts_with("ru.") ||
         locale.starts_with("ru@");
}

}  // namespace

Language MessageLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value == nullptr || value[0] == '\0') continue;
    // The first non-empty value settles it: LC_ALL=C gives English even when LANG is ru_RU.UTF-8.
    return NamesRussian(value) ? Language::Russian : Language::English;
  }
  return Language::English;
}

Language MessageLanguageOfEnvironment() {
  return MessageLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string_view TextOf(StartText text, Language language) {
  switch (text) {
    case StartText::Help:
      return In(kHelp, language);
    case StartText::UnknownArgument:
      return In(kUnknownArgument, language);
    case StartText::MoreHelp:
      return In(kMoreHelp, language);
  }
  return {};
}

std::string OpenFailureText(platform::OpenFailure failure, const char* term, Language language) {
  switch (failure) {
    case platform::OpenFailure::NoUtf8Locale:
      return std::string(In(kNoUtf8Locale, language));
    case platform::OpenFailure::NotATerminal:
      return std::string(In(kNotATerminal, language));
    case platform::OpenFailure::UnusableTerminal:
      return std::string(In(kUnusableTerminal, language));
    case platform::OpenFailure::CannotPositionCursor: {
      // TERM comes from outside: no control characters reach the terminal.
      std::string shown = term != nullptr ? term : "";
      for (char& c : shown) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and would
        // be replaced as well.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
      }
      std::string text(In(kCannotPosition, language));
      // Only the template's own @ is replaced: TERM "dumb" gives "(TERM=dumb)", and an @ inside
      // the value stays.
      return text.replace(text.find('@'), 1, shown);
    }
  }
  return {};
}

}  // namespace shell
