// SPDX-License-Identifier: MIT
#include "pascal/errors.h"

#include <array>

#include "platform/cp866.h"

namespace pascal {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::string& ErrorText(Error error) {
  // Written as the user reads them; converted to the code page once.
  static const std::array<std::string, kErrorCount> texts = [] {
    // Position is the error number: the text requiring ";" stands at index 8, the value of
    // SemicolonRequired. The texts at 15, 20 and 22 hold their places, since removing one would
    // shift all later messages. A list that is too short still compiles and leaves null pointers
    // at its end.
    constexpr std::array<const char*, kErrorCount> utf8 = {
        "Синтаксическая ошибка",
        "Неправильный конец файла",
        "Требуется \"begin\" ",
        "Слишком длинный идентификатор",
        "Неизвестный идентификатор",
        "Требуется идентификатор",
        "Повторный идентификатор",
        "Зарезервированный идентификатор",
        "Требуется \" ; \" ",
        "Требуется \" : \" ",
        "Требуется \" = \" ",
        "Требуется \" ) \" ",
        "Требуется \" ( \" ",
        "Ошибка в целой константе",
        "Требуется целая константа",
        "Повторная метка",
        "Ошибка в записи типа",
        "Непарные скобки \" ( ) \" ",
        "Ошибка в записи арифметического выражения",
        "Требуется арифметическое выражение",
        "Неизвестная метка",
        "Требуется знак логической операции",
        "Неопределена метка ",
        "Требуется \"then\" ",
        "Ошибка в записи оператора",
        "Требуется \"to\" или \"downto\" ",
        "Требуется \"do\" ",
        "Требуется \".\" ",
        "Переполнение стека",
        "Переполнение памяти",
        "Переполнение таблицы переменных",
        "Переполнение таблицы констант",
        "Переполнение таблицы чисел",
        "Переполнение таблицы меток",
    };
    std::array<std::string, kErrorCount> converted;
    for (int i = 0; i < kErrorCount; ++i) converted[i] = platform::Cp866(utf8[i]);
    return converted;
  }();
  // A static empty string gives the out-of-range case something lasting to refer to; a temporary
  // would be gone on return.
  static const std::string none;
  const int number = static_cast<int>(error);
  // Error::None is -1 and fails the first test, so it never indexes the table.
  return number >= 0 && number < kErrorCount ? texts[number] : none;
}

}  // namespace pascal
