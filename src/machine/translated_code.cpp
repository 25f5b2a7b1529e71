// SPDX-License-Identifier: MIT
#include "machine/translated_code.h"

#include <algorithm>

#include "machine/execute.h"
#include "machine/wasm_code.h"

namespace machine {
namespace {

using wasm::Code;

enum Local { kLeft = kParams, kLast, kX, kY, kResult };
constexpr int kI32Locals = 2, kI64Locals = 3;
constexpr int kIndicator = core::kIndicatorCell - 1;
constexpr int64_t kDefined = int64_t{0xFF} << 32;  // the flag's byte above the word

enum class Kind : uint8_t { Exit, Stores, IfPositive, Jump, Nop };

// What a cell does for the translation, with its fields as cell indices.
struct Plan {
  Kind kind = Kind::Exit;
  int code = 0;
  int a1 = 0, a2 = 0, a3 = 0;
};

Plan PlanOf(const core::Cell& cell) {
  const uint32_t word = cell.word;
  Plan plan{Kind::Exit, static_cast<int>(word >> 24), static_cast<int>(word >> 18 & 0x3F),
            static_cast<int>(word >> 10 & 0x3F), static_cast<int>(word >> 2 & 0x3F)};
  if (!cell.IsDefined()) return plan;
  if (plan.code <= kop::Remainder) {
    // Services and results into FC are for the processor.
    const bool service =
        plan.a3 == kIndicator || (plan.code == kop::Transfer && plan.a1 == kIndicator);
    if (!service) plan.kind = Kind::Stores;
  } else if (plan.code == kop::JumpIfPositive) {
    plan.kind = Kind::IfPositive;
  } else if (plan.code == kop::Jump) {
    plan.kind = Kind::Jump;
  } else if (plan.code == kop::Nop) {
    plan.kind = Kind::Nop;
  }
  return plan;
}

// The cells reached from `entry` by instructions that run translated, and
// whether one of them stores into another.
struct Reach {
  std::array<bool, core::kCells> cells{};
  bool rewritesItself = false;
};

Reach ReachFrom(const std::array<Plan, core::kCells>& plans, int entry) {
  Reach reach;
  std::array<int, core::kCells> pending{};
  int count = 0;
  auto visit = [&](int cell) {
    if (cell < core::kCells && plans[cell].kind != Kind::Exit && !reach.cells[cell]) {
      reach.cells[cell] = true;
      pending[count++] = cell;
    }
  };
  visit(entry);
  while (count > 0) {
    const int cell = pending[--count];
    const Plan& plan = plans[cell];
    if (plan.kind != Kind::Jump) visit(cell + 1);
    if (plan.kind == Kind::Jump || plan.kind == Kind::IfPositive) visit(plan.a3);
  }
  for (int cell = 0; cell < core::kCells; ++cell) {
    if (reach.cells[cell] && plans[cell].kind == Kind::Stores && reach.cells[plans[cell].a3]) {
      reach.rewritesItself = true;
    }
  }
  return reach;
}

// The function's body: a dispatch on the counter into the code of each cell
// in order, so that a cell falls through into the next. Within a cell's
// code the loop of the dispatch is `63 - cell` blocks out, the exit one more.
class Emitter {
 public:
  explicit Emitter(const std::array<Plan, core::kCells>& plans) : plans_(plans) {}

  Code Body(const std::array<bool, core::kCells>& cells) {
    code_.Get(kBudget);
    code_.Set(kLeft);
    code_.I32(-1);
    code_.Set(kLast);
    code_.Open(wasm::Block);  // the exit
    code_.Open(wasm::Loop);   // the dispatch
    for (int cell = 0; cell < core::kCells; ++cell) code_.Open(wasm::Block);
    code_.Get(kCounter);
    std::vector<uint32_t> depths(core::kCells);
    for (int cell = 0; cell < core::kCells; ++cell) depths[cell] = cell;
    code_.Table(depths, core::kCells + 1);
    for (int cell = 0; cell < core::kCells; ++cell) {
      code_.Put(wasm::End);
      cell_ = cell;
      if (cells[cell]) {
        Instruction(plans_[cell]);
      } else {
        ExitAt(cell, 0);
      }
    }
    ExitAt(core::kCells, 0);  // past the last cell
    code_.Put(wasm::End);
    code_.Put(wasm::End);
    Epilogue();
    return code_;
  }

 private:
  int LoopDepth() const { return core::kCells - 1 - cell_; }

  // pc = `cell`, and out, from `nesting` blocks inside the cell's code.
  void ExitAt(int cell, int nesting) {
    code_.I32(cell);
    code_.Set(kCounter);
    code_.Branch(LoopDepth() + 1 + nesting);
  }
  // Out before this cell's instruction when the value on the stack is not zero.
  void ExitIf() {
    code_.Open(wasm::If);
    ExitAt(cell_, 1);
    code_.Put(wasm::End);
  }
  void JumpTo(int cell, int nesting) {
    code_.I32(cell);
    code_.Set(kCounter);
    code_.Branch(LoopDepth() + nesting);
  }

  void Instruction(const Plan& plan) {
    code_.Get(kLeft);  // the count is spent
    code_.Put(wasm::I32Eqz);
    ExitIf();
    if (plan.kind == Kind::Stores) Calculate(plan);
    code_.I32(cell_);
    code_.Set(kLast);
    code_.Get(kLeft);
    code_.I32(1);
    code_.Put(wasm::I32Sub);
    code_.Set(kLeft);
    if (plan.kind == Kind::Jump) JumpTo(plan.a3, 0);
    if (plan.kind == Kind::IfPositive) {
      code_.Get(kW);
      code_.I32(1);
      code_.Put(wasm::I32Eq);
      code_.Open(wasm::If);
      JumpTo(plan.a3, 1);
      code_.Put(wasm::End);
    }
  }

  // The operand in `cell` into `local` as a number, out when it is undefined.
  void Operand(int cell, Local local) {
    code_.Get(kMemory);
    code_.Access(wasm::I64Load, cell * sizeof(core::Cell));
    code_.Tee(local);
    code_.I64(kDefined);
    code_.Put(wasm::I64And);
    code_.Put(wasm::I64Eqz);
    ExitIf();
    code_.Get(local);
    code_.Put(wasm::I32WrapI64);
    code_.Put(wasm::I64ExtendI32S);
    code_.Set(local);
  }

  // Out unless the result lies between the lowest and the highest a cell takes.
  void ExitOutOfRange() {
    code_.Get(kResult);
    code_.I64(-kLowestResult);
    code_.Put(wasm::I64Add);
    code_.I64(kHighestResult - kLowestResult);
    code_.Put(wasm::I64GtU);
    ExitIf();
  }
  void ExitOnZeroDivisor() {
    code_.Get(kY);
    code_.Put(wasm::I64Eqz);
    ExitIf();
  }
  void Operation(wasm::Op op) {
    code_.Get(kX);
    code_.Get(kY);
    code_.Put(op);
    code_.Set(kResult);
  }

  // The result, stored with w set by it; every fault leaves before.
  void Calculate(const Plan& plan) {
    Operand(plan.a1, kX);
    if (plan.code == kop::Transfer) {
      code_.Get(kX);
      code_.Set(kResult);
    } else {
      Operand(plan.a2, kY);
    }
    switch (plan.code) {
      case kop::Add:
        Operation(wasm::I64Add);
        ExitOutOfRange();
        break;
      case kop::Subtract:
        Operation(wasm::I64Sub);
        ExitOutOfRange();
        break;
      case kop::Multiply:
        Operation(wasm::I64Mul);
        ExitOutOfRange();
        break;
      case kop::Divide:  // 80000000 / -1 alone does not fit
        ExitOnZeroDivisor();
        Operation(wasm::I64DivS);
        code_.Get(kResult);
        code_.I64(INT32_MAX);
        code_.Put(wasm::I64GtS);
        ExitIf();
        break;
      case kop::Remainder:
        ExitOnZeroDivisor();
        Operation(wasm::I64RemS);
        break;
    }
    code_.Get(kMemory);
    code_.Get(kResult);
    code_.I64(0xFFFFFFFF);
    code_.Put(wasm::I64And);
    code_.I64(int64_t{1} << 32);
    code_.Put(wasm::I64Or);
    code_.Access(wasm::I64Store, plan.a3 * sizeof(core::Cell));
    code_.Get(kResult);
    code_.I64(0);
    code_.Put(wasm::I64GtS);
    code_.Set(kW);
  }

  void Epilogue() {
    static constexpr int kFields[] = {kCounter, kW, kLast};
    for (int k = 0; k < 3; ++k) {
      code_.Get(kState);
      code_.Get(kFields[k]);
      code_.Access(wasm::I32Store, k * sizeof(int32_t));
    }
    code_.Get(kBudget);
    code_.Get(kLeft);
    code_.Put(wasm::I32Sub);
  }

  const std::array<Plan, core::kCells>& plans_;
  Code code_;
  int cell_ = 0;
};

}  // namespace

Translation TranslateCells(const core::Memory& memory, int entry, int first, int last) {
  std::array<Plan, core::kCells> plans{};
  for (int cell = std::max(first, 0); cell <= last && cell < core::kCells; ++cell) {
    plans[cell] = PlanOf(memory[cell]);
  }
  Translation translation;
  if (entry < first || entry > last || entry >= core::kCells) return translation;
  const Reach reach = ReachFrom(plans, entry);
  if (!reach.cells[entry] || reach.rewritesItself) return translation;
  translation.cells = reach.cells;
  translation.module =
      wasm::Module(kParams, kI32Locals, kI64Locals, Emitter(plans).Body(reach.cells));
  return translation;
}

}  // namespace machine
