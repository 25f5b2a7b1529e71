// SPDX-License-Identifier: MIT
#include "autocode/errors.h"
#include "pascal/errors.h"
#include "translate/translate_program.h"

namespace translate {

// The error type held by the variant decides which translator words the message: Pascal if it
// matches, otherwise Автокод.
std::string MessageOf(const Error& error) {
  if (const auto* pascalError = std::get_if<pascal::Error>(&error.error))
    return pascal::ErrorText(*pascalError);
  return autocode::MessageOf(std::get<autocode::Error>(error.error));
}

}  // namespace translate
