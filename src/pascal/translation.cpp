// SPDX-License-Identifier: MIT
#include "pascal/translation.h"

namespace pascal {

// Resets the state before placing the cursor, which the reset would otherwise wipe, and holds the
// first error with the cursor position at that moment.
void StartTranslation(Translation& t, const core::SourceText& pascalText) {
  t = Translation{};
  StartCursor(t.cursor, pascalText);
}

bool Failed(const Translation& t) {
  return t.error != Error::None;
}

void RaiseError(Translation& t, Error error) {
  if (Failed(t)) return;
  t.error = error;
  t.errorLine = t.cursor.lineNo;
  t.errorColumn = t.cursor.pos;
}

}  // namespace pascal
