// SPDX-License-Identifier: MIT
// The machine read the straightforward way, one instruction at a time, for
// comparing the execution core with: every step of an instruction in its
// order, every register written as it happens. Beside it, a run of both
// through stretches with the same limits, compared after every stretch in
// outcome, count, memory, registers and what was read and printed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/word.h"
#include "machine/execute.h"

namespace reference {

using machine::Fault;
using machine::Outcome;
using machine::OutcomeKind;

struct Step {
  Outcome outcome;
  bool served = false;
  bool indicatorWritten = false;
};

inline Outcome Failed(Fault fault, int operandCell = 0) {
  return Outcome{OutcomeKind::Error, fault, static_cast<uint16_t>(operandCell)};
}

// Loads a cell into work; false when it is undefined.
inline bool LoadWork(core::MachineState& m, int cell) {
  m.registers.work = m.memory[cell - 1];
  return m.registers.work.IsDefined();
}

// 01..05 on x and y; r is the result unless a fault is returned.
inline Fault Calculate(int code, int64_t x, int64_t y, int64_t& r) {
  const bool divides = code == machine::kop::Divide || code == machine::kop::Remainder;
  if (divides && y == 0) return Fault::DivisionByZero;
  if (code == machine::kop::Add) r = x + y;
  if (code == machine::kop::Subtract) r = x - y;
  if (code == machine::kop::Multiply) r = x * y;
  if (code == machine::kop::Divide) r = x / y;
  if (code == machine::kop::Remainder) r = x % y;
  if (code == machine::kop::Divide && r > INT32_MAX)
    return Fault::SubtractOverflow;  // 80000000 / -1
  if (!divides && (r < -2147483647 || r > 2147483646)) {
    return code == machine::kop::Add        ? Fault::AddOverflow
           : code == machine::kop::Subtract ? Fault::SubtractOverflow
                                            : Fault::MultiplyOverflow;
  }
  return Fault::None;
}

// The instruction at pc.
inline Step Execute(core::MachineState& m, machine::ExecutionIo& io) {
  core::Registers& r = m.registers;
  if (r.pc < 0 || r.pc >= core::kCells) return {Failed(Fault::UndefinedCommand)};
  if (!LoadWork(m, r.pc + 1)) return {Failed(Fault::UndefinedCommand)};
  core::Decode(r);
  const int code = r.kop;
  if (code == machine::kop::Stop) return {Outcome{OutcomeKind::Stop}};
  if (code == machine::kop::Nop || code == machine::kop::Jump ||
      code == machine::kop::JumpIfPositive) {
    const bool jumps = code == machine::kop::Jump || (code != machine::kop::Nop && r.w == 1);
    r.pc = jumps ? r.a3 - 1 : r.pc + 1;
    return {};
  }
  if (code > machine::kop::Remainder) return {Failed(Fault::InvalidCode)};
  Step step;
  int64_t x = 0, y = 0, result = 0;
  if (code == machine::kop::Transfer && r.a1 == core::kIndicatorCell) {
    step.served = true;
    if (!io.ReadNumber(m.memory[core::kIndicatorCell - 1])) {
      step.outcome = Outcome{OutcomeKind::Abandoned};
      return step;
    }
  }
  if (!LoadWork(m, r.a1)) return {Failed(Fault::UndefinedOperand, r.a1)};
  x = core::ValueOfCell(r.work);
  if (code == machine::kop::Transfer) {
    result = x;
  } else {
    if (!LoadWork(m, r.a2)) return {Failed(Fault::UndefinedOperand, r.a2)};
    y = core::ValueOfCell(r.work);
    const Fault fault = Calculate(code, x, y, result);
    if (fault != Fault::None) return {Failed(fault)};
  }
  r.w = result > 0 ? 1 : 0;
  core::CellOfValue(static_cast<int32_t>(result), r.work);
  m.memory[r.a3 - 1] = r.work;
  if (r.a3 == core::kIndicatorCell) {
    step.indicatorWritten = true;
    if (code == machine::kop::Transfer) {
      step.served = true;
      io.PauseToReadIndicator();
    }
  }
  r.pc = r.pc + 1;
  return step;
}

inline bool CallsService(const core::MachineState& m) {
  const int pc = m.registers.pc;
  if (pc < 0 || pc >= core::kCells || !m.memory[pc].IsDefined()) return false;
  const uint32_t word = m.memory[pc].word;
  return word >> 24 == 0 && (core::CellOfAddress(static_cast<int>(word >> 16 & 0xFF)) == 64 ||
                             core::CellOfAddress(static_cast<int>(word & 0xFF)) == 64);
}

// A stretch as its limits describe it.
inline machine::Stretch Stretch(core::MachineState& m, machine::ExecutionIo& io,
                                const machine::StretchLimits& limits) {
  machine::Stretch stretch;
  stretch.lastCell = m.registers.pc + 1;
  for (;;) {
    if (limits.endBeforeService && CallsService(m)) return stretch;
    const int cell = m.registers.pc + 1;
    if (stretch.executed > 0 && (cell < limits.firstCell || cell > limits.lastCell)) return stretch;
    stretch.lastCell = cell;
    const Step step = Execute(m, io);
    ++stretch.executed;
    stretch.outcome = step.outcome;
    if (step.indicatorWritten && step.outcome.kind == OutcomeKind::Continue) {
      stretch.indicatorWritten = true;
    }
    if (step.outcome.kind != OutcomeKind::Continue || step.served ||
        stretch.executed >= limits.count) {
      return stretch;
    }
  }
}

// The services as a script: numbers to type (a value above 32 bits abandons
// the run there), and every word the indicator showed at a pause.
struct ScriptedIo : machine::ExecutionIo {
  std::vector<uint64_t> numbers;
  size_t next = 0;
  std::vector<std::string> events;

  bool ReadNumber(core::Cell& indicator) override {
    const uint64_t number = next < numbers.size() ? numbers[next] : 7;
    ++next;
    events.push_back("read");
    if (number > UINT32_MAX) return false;
    indicator = core::Cell{static_cast<uint32_t>(number), true};
    return true;
  }
  void PauseToReadIndicator() override { events.push_back("pause"); }
};

// The first difference between the two machines, or "".
inline std::string Difference(const core::MachineState& a, const core::MachineState& b) {
  char text[160];
  for (int k = 0; k < core::kCells; ++k) {
    if (a.memory[k].word != b.memory[k].word || a.memory[k].defined != b.memory[k].defined) {
      std::snprintf(text, sizeof text, "cell %d: %08X/%d against %08X/%d", k + 1, a.memory[k].word,
                    a.memory[k].defined, b.memory[k].word, b.memory[k].defined);
      return text;
    }
  }
  const core::Registers& x = a.registers;
  const core::Registers& y = b.registers;
  if (x.pc != y.pc || x.w != y.w || x.kop != y.kop || x.a1 != y.a1 || x.a2 != y.a2 ||
      x.a3 != y.a3 || x.work.word != y.work.word || x.work.defined != y.work.defined) {
    std::snprintf(text, sizeof text,
                  "registers pc %d/%d w %d/%d kop %d/%d a %d %d %d/%d %d %d work %08X %d/%08X %d",
                  x.pc, y.pc, x.w, y.w, x.kop, y.kop, x.a1, x.a2, x.a3, y.a1, y.a2, y.a3,
                  x.work.word, x.work.defined, y.work.word, y.work.defined);
    return text;
  }
  return "";
}

inline std::string Difference(const machine::Stretch& a, const machine::Stretch& b,
                              bool compareIndicator) {
  char text[160];
  if (a.outcome.kind != b.outcome.kind || a.outcome.fault != b.outcome.fault ||
      a.outcome.operandCell != b.outcome.operandCell || a.executed != b.executed ||
      a.lastCell != b.lastCell || (compareIndicator && a.indicatorWritten != b.indicatorWritten)) {
    std::snprintf(text, sizeof text,
                  "stretch kind %d/%d fault %d/%d operand %d/%d executed %llu/%llu last %d/%d "
                  "indicator %d/%d",
                  static_cast<int>(a.outcome.kind), static_cast<int>(b.outcome.kind),
                  static_cast<int>(a.outcome.fault), static_cast<int>(b.outcome.fault),
                  a.outcome.operandCell, b.outcome.operandCell,
                  static_cast<unsigned long long>(a.executed),
                  static_cast<unsigned long long>(b.executed), a.lastCell, b.lastCell,
                  a.indicatorWritten, b.indicatorWritten);
    return text;
  }
  return "";
}

// How the limits of each stretch are chosen: from a seed of random numbers,
// or none at all with kNoLimits.
inline constexpr uint64_t kNoLimits = UINT64_MAX;
struct LimitChooser {
  uint64_t state;
  uint64_t Next() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
  }
  machine::StretchLimits Limits() {
    machine::StretchLimits limits;
    if (state == kNoLimits) return limits;
    const uint64_t kind = Next() % 4;
    if (kind != 0) limits.count = 1 + Next() % (kind == 1 ? 3 : 200);
    if (Next() % 2 == 0) {
      limits.firstCell = 1 + static_cast<int>(Next() % core::kCells);
      limits.lastCell =
          limits.firstCell + static_cast<int>(Next() % (core::kCells + 1 - limits.firstCell));
    }
    limits.endBeforeService = Next() % 3 == 0;
    return limits;
  }
};

// Runs the core (observed or not) and the reference side by side from the
// same machine, through stretches with the same limits, until the program
// ends or `steps` instructions have run. Returns the first difference, or "".
inline std::string CompareRuns(const core::MachineState& start,
                               const std::vector<uint64_t>& numbers, uint64_t steps, uint64_t seed,
                               bool observed) {
  core::MachineState fast = start, plain = start;
  ScriptedIo fastIo, plainIo;
  fastIo.numbers = plainIo.numbers = numbers;
  machine::PanelChanges changes;
  LimitChooser chooser{seed};
  uint64_t total = 0;
  int emptyStretches = 0;
  while (total < steps) {
    machine::StretchLimits limits = chooser.Limits();
    limits.count = std::min(limits.count, steps - total);  // an endless loop ends here
    const machine::Stretch a =
        machine::ExecuteStretch(fast, fastIo, limits, observed ? &changes : nullptr);
    const machine::Stretch b = Stretch(plain, plainIo, limits);
    std::string difference = Difference(a, b, !observed);
    if (difference.empty()) difference = Difference(fast, plain);
    if (difference.empty() && fastIo.events != plainIo.events) difference = "services differ";
    if (!difference.empty()) return "after " + std::to_string(total) + " steps: " + difference;
    if (a.outcome.kind != OutcomeKind::Continue) return "";
    total += a.executed;
    // Nothing runs before a service the limits end before: the next
    // stretch takes it (after a few such, one without the limit).
    emptyStretches = a.executed == 0 ? emptyStretches + 1 : 0;
    if (emptyStretches > 2) {
      machine::StretchLimits one{1};
      const machine::Stretch c = machine::ExecuteStretch(fast, fastIo, one);
      const machine::Stretch d = Stretch(plain, plainIo, one);
      difference = Difference(c, d, true) + Difference(fast, plain);
      if (!difference.empty()) return "after a service: " + difference;
      if (c.outcome.kind != OutcomeKind::Continue) return "";
      emptyStretches = 0;
      ++total;
    }
  }
  return "";
}

}  // namespace reference
