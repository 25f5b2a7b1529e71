#include "machine/execute.h"
#include "platform/cp866.h"

namespace machine {

std::string FaultMessage(const Outcome& outcome) {
  using platform::Cp866;
  switch (outcome.fault) {
    case Fault::UndefinedCommand:
      return Cp866("Неопределенная команда");
    case Fault::UndefinedOperand: {
      int address = AddressOfCell(outcome.operandCell) & 0xFF;
      return Cp866("Неопределен операнд по адресу ") + kHexDigits[address / 16] +
             kHexDigits[address % 16];
    }
    case Fault::InvalidCode:
      return Cp866("Неверный код операции");
    case Fault::AddOverflow:
      return Cp866("Переполнение при сложении");
    case Fault::SubtractOverflow:
      return Cp866("Переполнение при вычитании");
    case Fault::MultiplyOverflow:
      return Cp866("Переполнение при умножении");
    case Fault::DivisionByZero:
      return Cp866("Деление на нуль");
    case Fault::None:
      break;
  }
  return {};
}

}  // namespace machine
