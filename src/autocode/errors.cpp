// SPDX-License-Identifier: MIT
#include "autocode/errors.h"

#include "platform/cp866.h"

namespace autocode {

using platform::literals::operator""_cp;

std::string MessageOf(Error error) {
  switch (error) {
    case Error::kNone:
      return "";
    case Error::kSyntax:
      return "Синтаксическая ошибка"_cp;
    case Error::kConstant:
      return "Ошибка в записи константы"_cp;
    case Error::kOperationCode:
      return "Ошибка в коде операции"_cp;
    case Error::kLabel:
      return "Неверная метка"_cp;
    case Error::kRepeatedLabel:
      return "Повторная метка"_cp;
    case Error::kSeparator:
      return "Неверный разделитель"_cp;
    case Error::kOperand:
      return "Ошибка в записи операнда"_cp;
    case Error::kLineEnd:
      return "Неверный конец строки"_cp;
    case Error::kVariableTableFull:
      return "Переполнение таблицы переменных"_cp;
    case Error::kConstantTableFull:
      return "Переполнение таблицы констант"_cp;
    case Error::kLabelTableFull:
      return "Переполнение таблицы меток"_cp;
    case Error::kMemoryFull:
      return "Переполнение памяти"_cp;
  }
  return "";
}

}  // namespace autocode
