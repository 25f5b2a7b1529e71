// SPDX-License-Identifier: MIT
#include "autocode/errors.h"

#include "platform/cp866.h"

namespace autocode {

using platform::literals::operator""_cp;

// The _cp suffix yields the text in code page 866, where a character is one byte, so the size of
// the string is also its width in characters. A message added here needs the suffix too.
std::string MessageOf(Error error) {
  switch (error) {
    case Error::None:
      return "";
    case Error::Syntax:
      return "Синтаксическая ошибка"_cp;
    case Error::Constant:
      return "Ошибка в записи константы"_cp;
    case Error::OperationCode:
      return "Ошибка в коде операции"_cp;
    case Error::Label:
      return "Неверная метка"_cp;
    case Error::RepeatedLabel:
      return "Повторная метка"_cp;
    case Error::Separator:
      return "Неверный разделитель"_cp;
    case Error::Operand:
      return "Ошибка в записи операнда"_cp;
    case Error::LineEnd:
      return "Неверный конец строки"_cp;
    case Error::VariableTableFull:
      return "Переполнение таблицы переменных"_cp;
    case Error::ConstantTableFull:
      return "Переполнение таблицы констант"_cp;
    case Error::LabelTableFull:
      return "Переполнение таблицы меток"_cp;
    case Error::MemoryFull:
      return "Переполнение памяти"_cp;
  }
  // Reached only by a value outside the cases. With no default label, a compiler that checks
  // switches over enumerations can report a forgotten error.
  return "";
}

}  // namespace autocode
