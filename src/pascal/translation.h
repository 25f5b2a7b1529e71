// SPDX-License-Identifier: MIT
// The state of one translation: the cursor, the tables, the intermediate
// code, the work stack, the statement flags and the first error raised.
#pragma once

#include "core/source_text.h"
#include "pascal/errors.h"
#include "pascal/intermediate_code.h"
#include "pascal/lexer.h"
#include "pascal/tables.h"

namespace pascal {

struct Translation {
  SourceCursor cursor;
  Tables tables;
  IntermediateCode code;
  WorkStack stack;
  int nextTemp = 1;    // variable table entry of the next temporary
  int blockDepth = 0;  // BEGIN words not yet closed by END
  int thenDepth = 0;   // blockDepth where the innermost enclosing THEN branch began
  bool afterBegin = false;
  bool inThen = false;
  Error error = Error::None;
  int errorLine = 0;  // the cursor when the error was raised
  int errorColumn = 0;
};

// A clean state with the cursor at the start of `pascalText`.
void StartTranslation(Translation& t, const core::SourceText& pascalText);

bool Failed(const Translation& t);

// Records the first error and where the cursor stands; later errors are ignored.
void RaiseError(Translation& t, Error error);

}  // namespace pascal
