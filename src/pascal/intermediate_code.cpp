// SPDX-License-Identifier: MIT
#include "pascal/intermediate_code.h"

#include "pascal/translation.h"

namespace pascal {

// Adds to the code queue and the work stack within fixed capacities. Both additions do nothing
// once an error is recorded, so parsing steps can call them without testing first, while Pop and
// Top look only at the stack and still answer after a failure.
void Append(Translation& t, CodeItem item) {
  if (Failed(t)) return;
  IntermediateCode& code = t.code;
  if (code.count >= kCodeCapacity) {
    RaiseError(t, Error::MemoryOverflow);
    return;
  }
  // Stored before count moves on, so lines[i] and items[i] belong to the same item.
  code.lines[code.count] = t.cursor.lineNo;
  code.items[code.count++] = item;
}

void Push(Translation& t, CodeItem item) {
  if (Failed(t)) return;
  WorkStack& stack = t.stack;
  if (stack.height >= kStackCapacity) {
    RaiseError(t, Error::StackOverflow);
    return;
  }
  stack.items[stack.height++] = item;
}

CodeItem Pop(WorkStack& stack) {
  return stack.height > 0 ? stack.items[--stack.height] : CodeItem{};
}

CodeItem Top(const WorkStack& stack) {
  return stack.height > 0 ? stack.items[stack.height - 1] : CodeItem{};
}

}  // namespace pascal
