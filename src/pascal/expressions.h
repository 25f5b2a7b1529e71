// SPDX-License-Identifier: MIT
// Arithmetic expressions, turned into postfix items (the operators wait on the
// work stack until their operands are out), and conditions, turned into
// subtractions and conditional jumps. One function per grammar rule.
#pragma once

#include "pascal/intermediate_code.h"

namespace pascal {

struct Translation;

// expression = [ "+" | "-" ] operand { operator operand }
// operand = identifier | number | "(" expression ")"
// Appends the postfix items; false when no expression begins at the cursor.
bool ParseExpression(Translation& t);

// Appends the assignment of the expression at the cursor to the temporary
// `temp` (error 19 when there is no expression).
void AssignToTemp(Translation& t, int temp);

// Appends the assignment of x − y to `difference`, then a jump to `label`
// taken when it is greater than 0; all three are variable table entries.
void CompareJump(Translation& t, int difference, int x, int y, int label);

// Appends a jump command (GO or IFGO) to `label`.
void AppendJump(Translation& t, Command command, int label);
// Appends the label item that marks the place where `label` stands.
void PlaceLabel(Translation& t, int label);

// condition = expression relation expression
// Sets the labels where the code goes on when it holds and when not.
void ParseCondition(Translation& t, int& whenTrue, int& whenFalse);

}  // namespace pascal
