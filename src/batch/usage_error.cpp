// SPDX-License-Identifier: MIT
#include "batch/usage_error.h"

#include "batch/exit_codes.h"
#include "platform/cp866.h"

namespace batch {

// Converts both the caller's text and the fixed hint from code page 866 to UTF-8 before they reach
// the stream.
int UsageError(std::ostream& err, const std::string& text) {
  using platform::literals::operator""_cp;
  err << "rudoro-batch: " << platform::Utf8(text) << '\n'
      << platform::Utf8("Подробнее: rudoro-batch --help"_cp) << '\n';
  return kExitUsage;
}

}  // namespace batch
