// SPDX-License-Identifier: MIT
#include "machine/execute.h"
#include "platform/cp866.h"

namespace machine {

std::string FaultMessage(const Outcome& outcome) {
  using platform::literals::operator""_cp;
  switch (outcome.fault) {
    case Fault::UndefinedCommand:
      return "Неопределенная команда"_cp;
    case Fault::UndefinedOperand: {
      // The mask keeps both digit indices within 0..15. Address 28 gives 28 / 16 = 1 and 28 % 16 =
      // 12, shown as 1C.
      int address = core::AddressOfCell(outcome.operandCell) & 0xFF;
      return "Неопределен операнд по адресу "_cp + core::kHexDigits[address / 16] +
             core::kHexDigits[address % 16];
    }
    case Fault::InvalidCode:
      return "Неверный код операции"_cp;
    case Fault::AddOverflow:
      return "Переполнение при сложении"_cp;
    // Division reports this too: -2147483648 div -1 gives 2147483648, above INT32_MAX.
    case Fault::SubtractOverflow:
      return "Переполнение при вычитании"_cp;
    case Fault::MultiplyOverflow:
      return "Переполнение при умножении"_cp;
    case Fault::DivisionByZero:
      return "Деление на нуль"_cp;
    // Without a fault the text is empty, so callers can pass the outcome of a normal stop.
    case Fault::None:
      break;
  }
  return {};
}

}  // namespace machine
