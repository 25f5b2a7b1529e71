// SPDX-License-Identifier: MIT
#include "machine/execute.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp866.h"

namespace machine {
namespace {

// Records what the processor shows and asks for: one line per batch of
// panel changes ("RK 01080C10, RON1 .., w 1, indicator 00000005"; a
// register left as it was is not named), taken before each service and after
// the instruction, then "read" and "pause".
struct RecordingIo : ExecutionIo {
  // Binds the recorder to the live machine state instead of a copy, so TakeChanges prints w as it
  // stands when the batch is taken.
  explicit RecordingIo(const core::MachineState& m) : m(m) {}
  const core::MachineState& m;
  PanelChanges changes;
  std::vector<std::string> events;
  std::deque<uint32_t> numbers;  // words typed at the indicator

  // Eight digits and the terminator fill the nine characters, and zero padding keeps the width
  // fixed: 5 becomes "00000005".
  static std::string Hex(const core::Cell& word) {
    char text[9];
    snprintf(text, sizeof text, "%08X", core::WordOfCell(word));
    return text;
  }
  // Turns the pending changes into one event and clears them, so that what is shown before a
  // service does not turn up again in the batch after it. A batch without changes adds no event.
  void TakeChanges() {
    // The order must match the register indexes of PanelChanges, because k selects both the name
    // and the change.
    static const char* names[] = {"RK", "RON1", "RON2", "RR"};
    std::string line;
    auto add = [&](const std::string& part) { line += (line.empty() ? "" : ", ") + part; };
    for (int k = 0; k < 4; ++k) {
      if (changes.registers[k] == PanelChanges::Change::Shown) {
        add(std::string(names[k]) + " " + Hex(changes.words[k]));
      }
      if (changes.registers[k] == PanelChanges::Change::Blank) add(std::string(names[k]) + " ..");
    }
    // The changes carry only a flag for w, and the digit comes from the machine. The registers and
    // the indicator carry their own words.
    if (changes.wShown) add("w " + std::to_string(m.registers.w));
    if (changes.indicatorShown) add("indicator " + Hex(changes.indicator));
    if (!line.empty()) events.push_back(line);
    changes.Clear();
  }
  // Takes the pending changes first, so the event list proves that the command was on the panel
  // before the number was asked for. An empty queue plays a user who gives up: "read" is still
  // recorded, but the indicator cell is left alone.
  bool ReadNumber(core::Cell& indicator) override {
    TakeChanges();
    events.push_back("read");
    if (numbers.empty()) return false;  // the user abandons the run
    // Writes the number straight into the cell the processor passed and marks it defined, then
    // drops it from the queue so that the next request gets the next number.
    core::CellOfWord(numbers.front(), indicator);
    indicator.defined = 1;
    numbers.pop_front();
    return true;
  }
  // Takes the changes before recording the pause, so the line with the indicator's new word must
  // precede "pause".
  void PauseToReadIndicator() override {
    TakeChanges();
    events.push_back("pause");
  }
};

core::Cell Word(uint32_t word) {
  core::Cell cell;
  core::CellOfWord(word, cell);
  cell.defined = 1;
  return cell;
}

// Cells 2, 3 and 4 (addresses 04, 08, 0C) are the operands and the result of
// the instruction in cell 1.
struct Fixture {
  core::MachineState m;
  RecordingIo io{m};

  // Cells are numbered from 1 and the array from 0. The cell's address is four times the index:
  // cell 3 is memory[2] at address 08.
  void Set(int cell, uint32_t word) { m.memory[cell - 1] = Word(word); }
  uint32_t At(int cell) const { return core::WordOfCell(m.memory[cell - 1]); }
  // Runs one instruction with the same change record that the io services empty midway, then takes
  // whatever is left. An instruction that reads a number therefore gives two batches.
  Outcome Step() {
    Outcome outcome = ExecuteInstruction(m, io, &io.changes);
    io.TakeChanges();
    return outcome;
  }
};

// Fills the result cell beforehand, so a store made in spite of a fault would show.
constexpr uint32_t kUntouched = 0x12345678;
constexpr int64_t kUndefined = INT64_MIN;  // an operand cell left undefined

// The operands are 64-bit so that a row can give either a negative number or an unsigned pattern;
// the cast to uint32_t keeps the low 32 bits, making -5 the word FFFFFFFB.
struct ArithmeticCase {
  int kop;
  int64_t x, y;  // 32-bit patterns, or kUndefined
  Fault fault;
  int32_t result = 0;
};

// Sums, differences and products are accepted from -2147483647 to 2147483646, so 7FFFFFFE + 1
// already overflows although 7FFFFFFF fits in 32 bits. Quotients truncate toward zero (7 / -2 is
// -3) and remainders take the sign of the dividend (-7 and 2 give -1).
TEST(Execute, ArithmeticAtTheBoundsOfTheRange) {
  // Positive as an int64_t; it becomes the most negative word only when it is cast to 32 bits and
  // read back as signed.
  constexpr int64_t kMin = 0x80000000;  // -2147483648
  const ArithmeticCase cases[] = {
      {kop::Add, 0x7FFFFFFE, 1, Fault::AddOverflow},
      {kop::Add, 0x7FFFFFFE, 0, Fault::None, 2147483646},
      {kop::Add, -2147483647, 0, Fault::None, -2147483647},
      {kop::Add, -2147483647, -1, Fault::AddOverflow},
      {kop::Add, kMin, 0, Fault::AddOverflow},
      {kop::Add, 0x7FFFFFFF, 0x7FFFFFFF, Fault::AddOverflow},
      {kop::Add, -5, 5, Fault::None, 0},
      {kop::Subtract, -2147483647, 1, Fault::SubtractOverflow},
      {kop::Subtract, 2147483646, -1, Fault::SubtractOverflow},
      {kop::Subtract, 0, kMin, Fault::SubtractOverflow},
      {kop::Subtract, 5, 7, Fault::None, -2},
      {kop::Subtract, -2147483646, 1, Fault::None, -2147483647},
      {kop::Multiply, 1 << 16, 1 << 15, Fault::MultiplyOverflow},
      {kop::Multiply, 1 << 15, 1 << 15, Fault::None, 1 << 30},
      {kop::Multiply, -(1 << 16), 1 << 15, Fault::MultiplyOverflow},
      {kop::Multiply, kMin, kMin, Fault::MultiplyOverflow},
      {kop::Multiply, 0x7FFFFFFF, -1, Fault::None, -2147483647},
      {kop::Multiply, 2147483646, 1, Fault::None, 2147483646},
      {kop::Multiply, -46341, 46341, Fault::MultiplyOverflow},
      {kop::Divide, 7, -2, Fault::None, -3},
      {kop::Divide, -7, -2, Fault::None, 3},
      {kop::Divide, -7, 2, Fault::None, -3},
      {kop::Divide, 0, 5, Fault::None, 0},
      {kop::Divide, 5, 0, Fault::DivisionByZero},
      {kop::Divide, kMin, 1, Fault::None, INT32_MIN},  // quotients are not range-checked
      {kop::Divide, kMin, -1, Fault::SubtractOverflow},
      {kop::Divide, 0x7FFFFFFF, -1, Fault::None, -2147483647},
      {kop::Remainder, -7, 2, Fault::None, -1},
      {kop::Remainder, 7, -2, Fault::None, 1},
      {kop::Remainder, 7, 2, Fault::None, 1},
      {kop::Remainder, 5, 0, Fault::DivisionByZero},
      {kop::Remainder, kMin, -1, Fault::None, 0},
      {kop::Remainder, kMin, 7, Fault::None, -2},
  };
  for (const ArithmeticCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kop " << c.kop << " x " << c.x << " y " << c.y);
    Fixture f;
    // The code goes into the top byte, followed by the addresses 04, 08 and 0C: code 01 gives the
    // word 0104080C.
    f.Set(1, static_cast<uint32_t>(c.kop) << 24 | 0x04080C);
    f.Set(2, static_cast<uint32_t>(c.x));
    f.Set(3, static_cast<uint32_t>(c.y));
    f.Set(4, kUntouched);
    // Starts w at the opposite of the expected value, so an instruction that forgot to set it
    // would fail the check. For a fault it starts at 1 and must stay 1.
    int wBefore = c.fault == Fault::None && c.result > 0 ? 0 : 1;
    f.m.registers.w = wBefore;
    Outcome outcome = f.Step();
    EXPECT_EQ(outcome.fault, c.fault);
    if (c.fault == Fault::None) {
      EXPECT_EQ(outcome.kind, OutcomeKind::Continue);
      EXPECT_EQ(core::ValueOfCell(f.m.memory[3]), c.result);
      EXPECT_EQ(f.m.registers.w, c.result > 0 ? 1 : 0);
      // The counter is an index from 0, so 1 means that cell 2 comes next.
      EXPECT_EQ(f.m.registers.pc, 1);
    } else {
      // A fault must leave no trace: the result cell, w and the counter keep their values, and the
      // counter still points at the failed instruction.
      EXPECT_EQ(outcome.kind, OutcomeKind::Error);
      EXPECT_EQ(f.At(4), kUntouched);
      EXPECT_EQ(f.m.registers.w, wBefore);
      EXPECT_EQ(f.m.registers.pc, 0);
    }
  }
}

// A transfer has no range check: 80000000, which an addition refuses as a result, is copied bit
// for bit. w becomes 1 only for a word that is positive as a signed number, hence 0 for 80000000.
TEST(Execute, TransferCopiesTheWordExactlyAndSetsW) {
  struct Case {
    uint32_t word;
    int w;
  };
  for (Case c : {Case{0x80000000, 0}, Case{0x7FFFFFFF, 1}, Case{0, 0}, Case{1, 1}}) {
    Fixture f;
    f.Set(1, 0x00081F0C);  // А2 is not used
    f.Set(3, c.word);
    // Begins with the wrong w, so that the transfer has to set it.
    f.m.registers.w = 1 - c.w;
    EXPECT_EQ(f.Step().kind, OutcomeKind::Continue);
    EXPECT_EQ(f.At(4), c.word);
    EXPECT_EQ(f.m.registers.w, c.w);
    std::string word = RecordingIo::Hex(Word(c.word));
    // One line is enough because neither operand is the indicator and no service interrupts the
    // instruction. RON2 is blanked since a transfer has a single operand.
    EXPECT_EQ(f.io.events,
              (std::vector<std::string>{"RK 00081F0C, RON1 " + word + ", RON2 .., RR " + word +
                                        ", w " + std::to_string(c.w)}));
  }
}

// The checks run from the command cell to the code, then the first operand, the second operand and
// last the arithmetic. Each case breaks one check, and some break a later one too, to show which
// is reported.
TEST(Execute, ErrorsAreFoundInOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, uint32_t>> cells;  // everything else undefined
    int pc;
    Fault fault;
    // Counted from 1, and 0 for faults that concern no operand.
    int operandCell;
  };
  // An address loses its two low bits: 1D is 29, 29 / 4 is 7, so the operand is cell 8. With
  // 011D0810 cell 3 is undefined as well, yet cell 8 is reported because A1 is checked first. In
  // the last case the counter is 64, one past the last index, and the command counts as undefined
  // even though cell 64 holds one.
  const Case cases[] = {
      {"undefined command", {}, 0, Fault::UndefinedCommand, 0},
      {"invalid code with undefined operands", {{1, 0x06040810}}, 0, Fault::InvalidCode, 0},
      {"invalid code 78", {{1, 0x78000000}}, 0, Fault::InvalidCode, 0},
      {"invalid code FE", {{1, 0xFE000000}}, 0, Fault::InvalidCode, 0},
      {"both operands undefined", {{1, 0x011D0810}}, 0, Fault::UndefinedOperand, 8},
      {"second operand undefined", {{1, 0x01040810}, {2, 5}}, 0, Fault::UndefinedOperand, 3},
      {"transfer from undefined", {{1, 0x00200010}}, 0, Fault::UndefinedOperand, 9},
      {"overflow before storing", {{1, 0x03040410}, {2, 0x10000}}, 0, Fault::MultiplyOverflow, 0},
      {"division by zero", {{1, 0x05040810}, {2, 5}, {3, 0}}, 0, Fault::DivisionByZero, 0},
      {"counter past cell 64", {{64, 0xFF000000}}, 64, Fault::UndefinedCommand, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    for (auto [cell, word] : c.cells) f.Set(cell, word);
    f.m.registers.pc = c.pc;
    f.m.registers.w = 1;
    // Copied after the setup, so the comparison below sees only what the instruction did.
    core::Memory before = f.m.memory;
    Outcome outcome = f.Step();
    EXPECT_EQ(outcome.kind, OutcomeKind::Error);
    EXPECT_EQ(outcome.fault, c.fault);
    EXPECT_EQ(outcome.operandCell, c.operandCell);
    EXPECT_EQ(f.m.registers.pc, c.pc);
    EXPECT_EQ(f.m.registers.w, 1);
    // Compares the defined flags as well as the words, since a result cell could be marked defined
    // without its digits changing.
    for (int k = 0; k < core::kCells; ++k) {
      EXPECT_EQ(core::WordOfCell(f.m.memory[k]), core::WordOfCell(before[k])) << k;
      EXPECT_EQ(f.m.memory[k].defined, before[k].defined) << k;
    }
  }
}

// The message prints the address and not the cell number: cell 8 gives (8 - 1) * 4 = 28, which is
// 1C, and cell 64 gives FC. The literals are UTF-8 and the messages CP866, hence the conversion
// before comparing.
TEST(Execute, FaultMessages) {
  using platform::Cp866;
  struct Case {
    Outcome outcome;
    const char* text;
  };
  const Case cases[] = {
      {{OutcomeKind::Error, Fault::UndefinedCommand}, "Неопределенная команда"},
      {{OutcomeKind::Error, Fault::UndefinedOperand, 8}, "Неопределен операнд по адресу 1C"},
      {{OutcomeKind::Error, Fault::UndefinedOperand, 64}, "Неопределен операнд по адресу FC"},
      {{OutcomeKind::Error, Fault::UndefinedOperand, 1}, "Неопределен операнд по адресу 00"},
      {{OutcomeKind::Error, Fault::InvalidCode}, "Неверный код операции"},
      {{OutcomeKind::Error, Fault::AddOverflow}, "Переполнение при сложении"},
      {{OutcomeKind::Error, Fault::SubtractOverflow}, "Переполнение при вычитании"},
      {{OutcomeKind::Error, Fault::MultiplyOverflow}, "Переполнение при умножении"},
      {{OutcomeKind::Error, Fault::DivisionByZero}, "Деление на нуль"},
  };
  for (const Case& c : cases) EXPECT_EQ(FaultMessage(c.outcome), Cp866(c.text)) << c.text;
}

TEST(Execute, JumpsStopAndNoOperation) {
  struct Case {
    uint32_t instruction;
    int w;
    OutcomeKind kind;
    int pc;  // after the instruction at index 5 (cell 6)
  };
  // 0A jumps only when w is 1, while 0B jumps whatever w is. The target drops its two low bits: 3C
  // is 60, so index 15, and FF is 255, so index 63. 77 leaves the counter on itself, and FF just
  // moves on. The unused address bytes are filled in some rows to show that they do not matter.
  const Case cases[] = {
      {0x0A00000F, 1, OutcomeKind::Continue, 3},  // А3 0F: the cell at 0C
      {0x0A00000F, 0, OutcomeKind::Continue, 6},  {0x0BFFFF3C, 0, OutcomeKind::Continue, 15},
      {0x0B0000FF, 1, OutcomeKind::Continue, 63}, {0x77123456, 1, OutcomeKind::Stop, 5},
      {0xFFFFFFFF, 0, OutcomeKind::Continue, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.instruction << " w " << c.w);
    Fixture f;
    f.Set(6, c.instruction);
    f.m.registers.pc = 5;
    f.m.registers.w = c.w;
    core::Memory before = f.m.memory;
    EXPECT_EQ(f.Step().kind, c.kind);
    EXPECT_EQ(f.m.registers.pc, c.pc);
    EXPECT_EQ(f.m.registers.w, c.w);
    // None of these commands has operands, so the three other registers are blanked, and w is
    // shown although it did not change.
    EXPECT_EQ(f.io.events,
              (std::vector<std::string>{"RK " + RecordingIo::Hex(Word(c.instruction)) +
                                        ", RON1 .., RON2 .., RR .., w " + std::to_string(c.w)}));
    for (int k = 0; k < core::kCells; ++k) EXPECT_EQ(f.m.memory[k].defined, before[k].defined);
  }
}

// Address 20 is 32, so index 8, cell 9, which was never set. The jump itself succeeds, and the
// fault belongs to the next step.
TEST(Execute, JumpToAnUndefinedCellFailsOnlyWhenItIsExecuted) {
  Fixture f;
  f.Set(1, 0x0B000020);
  EXPECT_EQ(f.Step().kind, OutcomeKind::Continue);
  EXPECT_EQ(f.m.registers.pc, 8);
  EXPECT_EQ(f.Step().fault, Fault::UndefinedCommand);
}

// A1 names the indicator (FC), so the transfer asks for a number, keeps it in cell 64 and copies
// it to cell 3 (address 08).
TEST(Execute, InputFromTheIndicator) {
  Fixture f;
  f.Set(1, 0x00FC0008);
  f.io.numbers.push_back(0x0000002A);
  EXPECT_EQ(f.Step().kind, OutcomeKind::Continue);
  EXPECT_EQ(f.At(3), 0x2Au);
  EXPECT_EQ(f.At(64), 0x2Au);
  EXPECT_TRUE(f.m.memory[63].IsDefined());
  // The first batch shows the command with the old w, before the request. The second does not name
  // RK, which has not changed since.
  EXPECT_EQ(f.io.events,
            (std::vector<std::string>{"RK 00FC0008, RON1 .., RON2 .., RR .., w 0", "read",
                                      "RON1 0000002A, RON2 .., RR 0000002A, w 1"}));
}

// No number is queued, so the request fails. The instruction must then end before it stores
// anything, sets w or moves the counter, which leaves it ready to be run again.
TEST(Execute, AnAbandonedInputChangesNeitherMemoryNorRegisters) {
  Fixture f;
  f.Set(1, 0x00FC0008);
  f.Set(3, kUntouched);
  f.m.registers.w = 1;
  EXPECT_EQ(f.Step().kind, OutcomeKind::Abandoned);
  EXPECT_EQ(f.At(3), kUntouched);
  EXPECT_FALSE(f.m.memory[63].IsDefined());
  EXPECT_EQ(f.m.registers.pc, 0);
  EXPECT_EQ(f.m.registers.w, 1);
}

// A transfer into FC pauses, but an addition into FC only shows its sum. The addition also takes
// FC as an operand without asking for a number: 5 from cell 64 plus 5 from cell 3 gives 10.
TEST(Execute, OutputToTheIndicatorPausesOnlyAfterATransfer) {
  Fixture f;
  f.Set(1, 0x000800FC);
  f.Set(2, 0x01FC08FC);
  f.Set(3, 0x00000005);
  EXPECT_EQ(f.Step().kind, OutcomeKind::Continue);
  EXPECT_EQ(f.io.events, (std::vector<std::string>{"RK 000800FC, RON1 00000005, RON2 .., RR "
                                                   "00000005, w 1, indicator 00000005",
                                                   "pause"}));
  // Drops the transfer's events, so the next comparison covers the addition alone.
  f.io.events.clear();
  EXPECT_EQ(f.Step().kind, OutcomeKind::Continue);  // 01 FC 08 FC: no number asked, no pause
  EXPECT_EQ(f.At(64), 10u);
  EXPECT_EQ(f.io.events, (std::vector<std::string>{"RK 01FC08FC, RON1 00000005, RON2 00000005, "
                                                   "RR 0000000A, w 1, indicator 0000000A"}));
}

// FD and FF both fall on cell 64 once their low bits are dropped. The word is -1 as a signed
// number, so w is 0.
TEST(Execute, TransferFromTheIndicatorToItselfReadsShowsAndPauses) {
  Fixture f;
  f.Set(1, 0x00FD00FF);
  f.io.numbers.push_back(0xFFFFFFFF);
  EXPECT_EQ(f.Step().kind, OutcomeKind::Continue);
  EXPECT_EQ(f.At(64), 0xFFFFFFFFu);
  EXPECT_EQ(f.m.registers.w, 0);
  EXPECT_EQ(f.io.events,
            (std::vector<std::string>{"RK 00FD00FF, RON1 .., RON2 .., RR .., w 0", "read",
                                      "RON1 FFFFFFFF, RON2 .., RR FFFFFFFF, w 0, "
                                      "indicator FFFFFFFF",
                                      "pause"}));
}

// Digits above F are cut to their low four bits, 1C to C and 18 to 8. The command then adds cell
// 64 (3) and cell 3 (4) and stores 7 in cell 5, at address 10.
TEST(Execute, DamagedDigitsStayInsideTheTables) {
  Fixture f;
  core::SetDigits(f.m.memory[0],
                  {0x10, 0x11, 0x1F, 0x1C, 0x10, 0x18, 0x11, 0x10});  // masks to 01FC0810
  f.m.memory[0].defined = true;
  f.Set(3, 4);
  f.Set(64, 3);
  EXPECT_EQ(f.Step().kind, OutcomeKind::Continue);
  EXPECT_EQ(f.At(5), 7u);
}

}  // namespace
}  // namespace machine
