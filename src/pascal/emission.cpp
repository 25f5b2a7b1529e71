// SPDX-License-Identifier: MIT
#include "pascal/emission.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "pascal/translation.h"

namespace pascal {
namespace {

// Mnemonic fields, 7 characters each: operands begin in column 16.
constexpr std::string_view kMov = "MOV    ";
constexpr std::string_view kGo = "GO     ";
constexpr std::string_view kIfGo = "IFGO   ";
constexpr std::string_view kInput = "INPUT  ";
constexpr std::string_view kOutput = "OUTPUT ";
constexpr std::string_view kStop = "STOP   ";
constexpr std::string_view kNop = "NOP    ";

constexpr std::string_view kNoLabel = "        ";
constexpr size_t kLabelFieldWidth = 8;

struct Emitter {
  Translation& t;
  core::SourceText& out;
  PascalLines& origins;
  int pascalLine = 0;  // of the item that began the current run
  int next = 0;        // the front of the intermediate code
  int tempBase = 0;    // variable entries when pass 1 ended
  std::string labelField = std::string(kNoLabel);
};

bool HasNext(const Emitter& e) {
  return e.next < e.t.code.count;
}

CodeItem PeekNext(const Emitter& e) {
  return HasNext(e) ? e.t.code.items[e.next] : CodeItem{};
}

CodeItem TakeNext(Emitter& e) {
  return HasNext(e) ? e.t.code.items[e.next++] : CodeItem{};
}

template <typename Entry>
bool Holds(const Table<Entry>& table, int number) {
  return number >= 1 && number <= table.count;
}

std::string ValueText(int32_t value) {
  return "<" + std::to_string(value) + ">";
}

std::string OperandText(const Emitter& e, CodeItem item) {
  const Tables& tables = e.t.tables;
  switch (item.kind) {
    case ItemKind::Variable:
      return Holds(tables.variables, item.value) ? tables.variables.At(item.value) : "";
    case ItemKind::Constant:
      return Holds(tables.constants, item.value) ? ValueText(tables.constants.At(item.value).value)
                                                 : "";
    case ItemKind::Number:
      return Holds(tables.numbers, item.value) ? ValueText(tables.numbers.At(item.value)) : "";
    default:
      return "";
  }
}

std::string LabelName(const Emitter& e, CodeItem item) {
  const Table<std::string>& labels = e.t.tables.labels;
  return item.kind == ItemKind::Label && Holds(labels, item.value) ? labels.At(item.value) : "";
}

bool IsOperand(CodeItem item) {
  return item.kind == ItemKind::Variable || item.kind == ItemKind::Constant ||
         item.kind == ItemKind::Number;
}

bool IsAssignment(CodeItem item) {
  return item.Is(Command::Assign);
}

// label field, mnemonic field, then the operands separated by commas
void EmitLine(Emitter& e, std::string_view mnemonic, std::string_view operand1 = {},
              std::string_view operand2 = {}, std::string_view result = {}) {
  if (Failed(e.t)) return;
  if (e.out.count >= core::kMaxLines) {
    RaiseError(e.t, Error::MemoryOverflow);
    return;
  }
  std::string line = e.labelField;
  line += mnemonic;
  line += operand1;
  for (std::string_view operand : {operand2, result}) {
    if (operand.empty()) continue;
    line += ',';
    line += operand;
  }
  e.origins[e.out.count] = e.pascalLine;
  e.out.lines[e.out.count++] = std::move(line);
  e.labelField = kNoLabel;
}

// The number of a pass-2 temporary, 0 for any other operand.
int PassTwoTemporary(const Emitter& e, CodeItem item) {
  return item.kind == ItemKind::Variable && item.value > e.tempBase ? item.value : 0;
}

// The temporary that receives an operation's result, pushed as its operand:
// the highest temporary just used, else the next one.
std::string ResultTemporary(Emitter& e, CodeItem left, CodeItem right) {
  Translation& t = e.t;
  const int used = std::max(PassTwoTemporary(e, left), PassTwoTemporary(e, right));
  if (used > 0 && used < t.nextTemp) t.nextTemp = used;
  if (t.nextTemp > t.tables.variables.count) NewTemporary(t, t.nextTemp);
  Push(t, Item(ItemKind::Variable, t.nextTemp));
  if (Failed(t)) return "";
  return t.tables.variables.At(t.nextTemp++);
}

// The mnemonic field of an operator's line; negation subtracts from 0.
std::string_view MnemonicOf(Operator op) {
  constexpr std::array<std::string_view, 7> kByOperator = {
      "", "ADD    ", "SUB    ", "MUL    ", "DIV    ", "MOD    ", "SUB    "};  // Add … Negate
  if (op < Operator::Add || op > Operator::Negate) return kNop;
  return kByOperator[static_cast<size_t>(op)];
}

// One three-address line; its result goes straight into an assignment's target.
void EmitOperation(Emitter& e, Operator op) {
  WorkStack& stack = e.t.stack;
  const CodeItem right = Pop(stack);
  const CodeItem left = op == Operator::Negate ? CodeItem{} : Pop(stack);
  const std::string operand1 = op == Operator::Negate ? ValueText(0) : OperandText(e, left);
  std::string result;
  if (IsAssignment(PeekNext(e))) {
    TakeNext(e);
    result = OperandText(e, Pop(stack));
  } else {
    result = ResultTemporary(e, left, right);
  }
  EmitLine(e, MnemonicOf(op), operand1, OperandText(e, right), result);
}

// Operands and operators up to the next item of another kind; an assignment
// of a single operand becomes MOV source,target. The run may hold several
// assignments: an operand that finds the stack empty begins the next one.
void EmitOperandRun(Emitter& e, CodeItem first) {
  Push(e.t, first);
  while (!Failed(e.t) && HasNext(e)) {
    const CodeItem item = PeekNext(e);
    if (IsOperand(item)) {
      if (e.t.stack.height == 0) e.pascalLine = e.t.code.lines[e.next];
      TakeNext(e);
      Push(e.t, item);
    } else if (item.kind == ItemKind::Operator) {
      TakeNext(e);
      EmitOperation(e, item.AsOperator());
    } else {
      if (IsAssignment(item)) {
        TakeNext(e);
        const std::string source = OperandText(e, Pop(e.t.stack));
        EmitLine(e, kMov, source, OperandText(e, Pop(e.t.stack)));
      }
      return;
    }
  }
}

// INPUT or OUTPUT for each variable of a READ or WRITE list.
void EmitList(Emitter& e, std::string_view mnemonic) {
  while (!Failed(e.t) && HasNext(e)) {
    const CodeItem item = TakeNext(e);
    if (item.kind == ItemKind::Command) return;
    EmitLine(e, mnemonic, OperandText(e, item));
  }
}

// The label belongs to the next line written; of two labels in a row the
// first labels a NOP line.
void SetLabelField(Emitter& e, CodeItem label) {
  for (;;) {
    e.labelField = LabelName(e, label) + ":";
    do {
      e.labelField += ' ';
    } while (e.labelField.size() < kLabelFieldWidth);
    if (Failed(e.t) || PeekNext(e).kind != ItemKind::Label) return;
    EmitLine(e, kNop);
    label = TakeNext(e);
  }
}

void EmitCommand(Emitter& e, Command command) {
  switch (command) {
    case Command::Go:
      EmitLine(e, kGo, LabelName(e, TakeNext(e)));
      break;
    case Command::IfGo:
      EmitLine(e, kIfGo, LabelName(e, TakeNext(e)));
      break;
    case Command::ReadStart:
      EmitList(e, kInput);
      break;
    case Command::WriteStart:
      EmitList(e, kOutput);
      break;
    case Command::Assign:   // taken with the operands before it
    case Command::ReadEnd:  // taken by EmitList
    case Command::WriteEnd:
    case Command::IfMark:  // marks stay on the work stack of pass 1
    case Command::ForMark:
    case Command::WhileMark:
      break;
  }
}

}  // namespace

void EmitAutocode(Translation& t, core::SourceText& autocodeText, PascalLines& origins) {
  for (std::string& line : autocodeText.lines) line.clear();
  autocodeText.count = 0;
  t.stack = WorkStack{};
  origins.fill(0);
  Emitter e{t, autocodeText, origins};
  e.tempBase = t.tables.variables.count;
  t.nextTemp = e.tempBase + 1;
  while (!Failed(t) && HasNext(e)) {
    e.pascalLine = t.code.lines[e.next];
    const CodeItem item = TakeNext(e);
    if (item.kind == ItemKind::Command) {
      EmitCommand(e, item.AsCommand());
    } else if (IsOperand(item)) {
      EmitOperandRun(e, item);
    } else if (item.kind == ItemKind::Label) {
      SetLabelField(e, item);
    }
  }
  e.pascalLine = t.cursor.lineNo;
  EmitLine(e, kStop);
}

}  // namespace pascal
