// SPDX-License-Identifier: MIT
#include "grade/toml_messages.h"

#include <utility>
#include <vector>

#include "platform/cp866.h"
#include "platform/host_files.h"

namespace grade {
namespace {

using platform::DisplayName;

// What the reader was reading, as "ошибка в записи ..." names it (UTF-8).
struct Scope {
  // Compared whole with the words between the reader's fixed head and the first ": ", so it must
  // match them letter for letter.
  std::string_view reader;
  // In the genitive, since it continues "ошибка в записи".
  std::string_view ours;
};

constexpr Scope kScopes[] = {
    {"array", "списка"},
    {"boolean", "значения true или false"},
    {"comment", "комментария"},
    {"date", "даты"},
    {"date-time", "даты и времени"},
    {"date-time offset", "даты и времени"},
    {"time", "времени"},
    {"floating-point", "дробного числа"},
    {"hexadecimal floating-point", "дробного числа"},
    {"binary integer", "целого числа"},
    {"octal integer", "целого числа"},
    {"decimal integer", "целого числа"},
    {"hexadecimal integer", "целого числа"},
    {"inline table", "таблицы в фигурных скобках"},
    {"key", "ключа"},
    {"key-value pair", "ключа и значения"},
    {"literal string", "строки"},
    {"string", "строки"},
    {"root table", "задания"},
    {"table header", "заголовка таблицы"},
    {"unicode scalar sequence", "символа \\u"},
    {"value", "значения"},
};

// A reason of the reader and its translation: "{}" in `reader` stands for
// any text, "{1}", "{2}" in `ours` for those texts in order.
struct Reason {
  std::string_view reader;
  std::string_view ours;
};

// The first pattern that matches wins, so a special one must stand before a general one. If
// "existing {} '{}'" came before "existing table '{}'", a repeated table would be reported as a
// repeated key.
constexpr Reason kReasons[] = {
    {"encountered end-of-file", "текст кончился раньше времени"},
    {"unescaped control characters other than TAB (U+0009) are explicitly prohibited",
     "строка не закрыта кавычкой или в ней управляющий символ"},
    {"could not determine value type", "непонятное значение (текст берут в кавычки)"},
    {"expected a comment or whitespace, saw '{}'",
     "после значения ждали конец строки или комментарий, а не '{1}'"},
    {"expected bare key starting character or string delimiter, saw '{}'",
     "ждали имя ключа, а не '{1}'"},
    {"expected keys, tables, whitespace or comments, saw '{}'",
     "ждали ключ, таблицу или комментарий, а не '{1}'"},
    {"cannot redefine existing table '{}'", "таблица '{1}' уже задана"},
    {"cannot redefine existing {} '{}'", "ключ '{2}' уже задан"},
    {"cannot insert '{}' into existing inline table", "ключ '{1}' уже задан"},
    {"expected '=', saw '{}'", "ждали '=', а не '{1}'"},
    {"expected ']', saw '{}'", "ждали ']', а не '{1}'"},
    {"expected value, saw '{}'", "ждали значение, а не '{1}'"},
    {"expected value or closing ']', saw comma", "ждали значение или ']', а не ','"},
    {"expected comma or closing ']', saw '{}'", "ждали ',' или ']', а не '{1}'"},
    {"expected comma or closing '}', saw '{}'", "ждали ',' или '}', а не '{1}'"},
    {"expected key or closing '}', saw '{}'", "ждали ключ или '}', а не '{1}'"},
    {"expected key-value pair or closing '}', saw comma", "ждали ключ или '}', а не ','"},
    {"expected key-value pair, saw closing '}' (dangling comma)", "после ',' ждали ключ"},
    {"expected decimal digit, saw '{}'", "ждали цифру, а не '{1}'"},
    {"leading zeroes are prohibited", "число не может начинаться с нуля"},
    {"underscores must be followed by digits", "после '_' должна стоять цифра"},
    {"underscores may only follow digits", "'_' может стоять только после цифры"},
    {"unknown escape sequence '\\{}'", "неизвестная замена '\\{1}'"},
};

// The texts that stand for the "{}" of `pattern` in `text`; false when the
// text is not of that pattern.
bool Match(std::string_view pattern, std::string_view text, std::vector<std::string_view>& holes) {
  holes.clear();
  size_t hole = pattern.find("{}");
  // Without a "{}" `hole` is npos and the prefix is the whole pattern; the next line then also
  // demands that nothing follows it.
  if (!text.starts_with(pattern.substr(0, hole))) return false;
  if (hole == std::string_view::npos) return text == pattern;
  text.remove_prefix(hole);
  pattern.remove_prefix(hole + 2);
  // Each fixed piece between two holes is taken where it first occurs, so these holes are as short
  // as can be. For "existing {} '{}'" and "existing boolean 'a'" the piece " '" ends the first
  // hole at "boolean" and leaves "a'" for the last.
  for (hole = pattern.find("{}"); hole != std::string_view::npos; hole = pattern.find("{}")) {
    const size_t found = text.find(pattern.substr(0, hole));
    if (found == std::string_view::npos) return false;
    holes.push_back(text.substr(0, found));
    text.remove_prefix(found + hole);
    pattern.remove_prefix(hole + 2);
  }
  // The last piece is matched at the end of the text, not at its first occurrence. A quote inside
  // the last hole is therefore kept: "saw '''" gives the hole "'".
  if (!text.ends_with(pattern)) return false;
  holes.push_back(text.substr(0, text.size() - pattern.size()));
  return true;
}

// `ours` with its "{1}", "{2}" replaced, in code page 866.
std::string Filled(std::string_view ours, const std::vector<std::string_view>& holes) {
  std::string text;
  for (size_t open = ours.find('{'); open != std::string_view::npos; open = ours.find('{')) {
    // "{1}" gives index 0. A brace that doesn't open such a mark gets holes.size(), which means no
    // hole, and so does a digit without a text to match; '0' wraps to a huge index and also fails
    // the bound.
    const size_t index = open + 2 < ours.size() && ours[open + 2] == '}'
                             ? static_cast<size_t>(ours[open + 1] - '1')
                             : holes.size();
    // Skips the three characters of a mark, or just the brace when it is plain text. Each pass
    // thus shortens `ours`, and a filled-in text is never searched for marks itself.
    const size_t next = index < holes.size() ? open + 3 : open + 1;
    text += platform::Cp866(std::string(ours.substr(0, index < holes.size() ? open : next)));
    if (index < holes.size()) text += DisplayName(holes[index]);
    ours.remove_prefix(next);
  }
  return text + platform::Cp866(std::string(ours));
}

std::string ReasonText(std::string_view reason) {
  std::vector<std::string_view> holes;
  for (const Reason& known : kReasons) {
    if (Match(known.reader, reason, holes)) return Filled(known.ours, holes);
  }
  // A reason without a translation is shown whole in the reader's words.
  return DisplayName(reason);
}

}  // namespace

std::string TomlMistakeText(std::string_view description) {
  constexpr std::string_view kHead = "Error while parsing ";
  // The first ": " ends the scope; later ones belong to the reason. In "Error while parsing array:
  // ..." the head takes 20 characters and the colon is at 25, which leaves the five of "array".
  const size_t colon = description.find(": ");
  if (description.starts_with(kHead) && colon != std::string_view::npos) {
    const std::string_view scope = description.substr(kHead.size(), colon - kHead.size());
    for (const Scope& known : kScopes) {
      if (known.reader != scope) continue;
      return platform::Cp866("ошибка в записи " + std::string(known.ours) + ": ") +
             ReasonText(description.substr(colon + 2));
    }
  }
  // Reached both when the description lacks the expected form and when its scope is not in the
  // table; either way the full description is kept.
  return platform::Cp866("ошибка в записи TOML: ") + DisplayName(description);
}

}  // namespace grade
