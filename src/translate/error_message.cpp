// SPDX-License-Identifier: MIT
#include "autocode/errors.h"
#include "pascal/errors.h"
#include "translate/translate_program.h"

namespace translate {

std::string MessageOf(const Error& error) {
  if (error.stage == Stage::Pascal) return pascal::ErrorText(error.code);
  return autocode::MessageOf(static_cast<autocode::Error>(error.code));
}

}  // namespace translate
