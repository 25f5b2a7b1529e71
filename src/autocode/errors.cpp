#include "autocode/errors.h"

#include "platform/cp866.h"

namespace autocode {

using platform::Cp866;

std::string MessageOf(Error error) {
  switch (error) {
    case Error::kNone:
      return "";
    case Error::kSyntax:
      return Cp866("Синтаксическая ошибка");
    case Error::kConstant:
      return Cp866("Ошибка в записи константы");
    case Error::kOperationCode:
      return Cp866("Ошибка в коде операции");
    case Error::kLabel:
      return Cp866("Неверная метка");
    case Error::kRepeatedLabel:
      return Cp866("Повторная метка");
    case Error::kSeparator:
      return Cp866("Неверный разделитель");
    case Error::kOperand:
      return Cp866("Ошибка в записи операнда");
    case Error::kLineEnd:
      return Cp866("Неверный конец строки");
    case Error::kVariableTableFull:
      return Cp866("Переполнение таблицы переменных");
    case Error::kConstantTableFull:
      return Cp866("Переполнение таблицы констант");
    case Error::kLabelTableFull:
      return Cp866("Переполнение таблицы меток");
    case Error::kMemoryFull:
      return Cp866("Переполнение памяти");
  }
  return "";
}

}  // namespace autocode
