// SPDX-License-Identifier: MIT
#include "machine/run_control.h"

#include <chrono>

#include "help/help.h"
#include "machine/execute.h"
#include "machine/panel.h"
#include "machine/word_entry.h"
#include "platform/cp866.h"
#include "screen/boxes.h"
#include "screen/skeleton.h"

namespace machine {
namespace {

using platform::literals::operator""_cp;
using platform::key::Enter;
using platform::key::Esc;
using namespace screen;

// What the run-mode menu does after a key.
enum class MenuStep { DrawScreen, Reset, Leave };

// When an automatic run looks at the keys: once the device's poll interval
// has passed, or after every instruction when the device has no interval.
// The device's clock is read once every kClockStride instructions.
class KeyCheckSchedule {
 public:
  explicit KeyCheckSchedule(platform::Keyboard& keys)
      : keys_(keys), interval_(keys.PollInterval()) {}

  // Whether the next instruction is followed by a look at the keys.
  bool Due() {
    if (interval_.count() == 0) return true;
    if (sinceClock_ < kClockStride) return false;
    sinceClock_ = 0;
    auto now = keys_.Now();
    if (now < next_) return false;
    next_ = now + interval_;
    return true;
  }
  void Ran(uint64_t instructions) { sinceClock_ += instructions; }
  uint64_t UntilClock() const { return kClockStride - sinceClock_; }

 private:
  static constexpr uint64_t kClockStride = 16384;
  platform::Keyboard& keys_;
  std::chrono::nanoseconds interval_;
  std::chrono::steady_clock::time_point next_{};
  uint64_t sinceClock_ = kClockStride;
};

class RunControl : public ExecutionIo {
 public:
  RunControl(Ui& ui, core::MachineState& m) : ui_(ui), m_(m), panel_{ui, m} {}

  void Menu();

  bool ReadNumber(core::Cell& indicator) override;
  void PauseToReadIndicator() override;

 private:
  uint8_t ReadCode();  // one code: an extended key as its second code
  void ShowStart();
  MenuStep MenuKey();
  void Run();
  Outcome Step(bool paint);
  Outcome RunStretch(KeyCheckSchedule& schedule);
  void RunAgainObserved(uint64_t count);
  void PaintView();
  void PaintChanges();
  void PaintInstruction();
  bool GoOn();
  void EnterPrompt(std::string_view text);
  void DrawRunLegend();

  Ui& ui_;
  core::MachineState& m_;
  Panel panel_;
  bool automatic_ = false;
  PanelChanges changes_;      // what the instructions showed since the panel was painted
  int cell_ = 1;              // the cell of the instruction being executed
  bool viewPainted_ = false;  // the view already shows it
  // The last unobserved stretch, to run again observed when it, or the
  // instruction after it, stops or fails: the panel then shows what the
  // instructions before left on it.
  struct Replay {
    core::MachineState start;
    PanelChanges changes;
    uint64_t count = 0;
    bool pending = false;
  };
  Replay replay_;
};

void DrawMenuLegend(Ui& ui) {
  DrawLegend(ui, {{2, "<F1>", 6, " - Помощь"},
                  {17, "<F2>", 21, " - 16<->2"},
                  {32, "<F3>", 36, " - Авт.Исп."},
                  {48, "<F4>", 52, " - Пошаг.Исп."},
                  {66, "<ESC>", 71, " - Выход"}});
}

uint8_t RunControl::ReadCode() {
  uint8_t code = ui_.keys.ReadKey();
  return code == 0 ? ui_.keys.ReadKey() : code;
}

void RunControl::Menu() {
  MenuStep step = MenuStep::DrawScreen;
  while (step != MenuStep::Leave) {
    if (step == MenuStep::DrawScreen) {
      panel_.Draw();
      DrawMenuLegend(ui_);
    }
    ShowStart();
    step = MenuKey();
  }
}

// The memory from cell 1 with no cell marked, the counter at 00, the indicator empty.
void RunControl::ShowStart() {
  panel_.viewTop = 1;
  panel_.currentLine = kFirstViewLine;
  panel_.DrawView();
  ui_.Colors(PanelBack, PanelFrameText);
  panel_.ShowCounter(1);
  panel_.ClearIndicator();
  m_.registers.pc = 0;
}

MenuStep RunControl::MenuKey() {
  for (;;) {
    switch (ReadCode()) {
      case platform::scan::F1: {
        KeepAttr keep(ui_.con);
        help::HelpExecution(ui_);
        return MenuStep::DrawScreen;
      }
      case platform::scan::F2:
        m_.displayRadix = m_.displayRadix == 16 ? 2 : 16;
        panel_.ShowRadix();
        return MenuStep::Reset;
      case platform::scan::F3:
        automatic_ = true;
        Run();
        return MenuStep::DrawScreen;
      case platform::scan::F4:
        automatic_ = false;
        Run();
        return MenuStep::DrawScreen;
      case Esc:
        return MenuStep::Leave;
      default:
        break;
    }
  }
}

// A run from cell 1; memory is not reset. Ends at a stop, an error or Esc.
// A step paints the panel after every instruction; an automatic run only
// when the screen will be shown (a frame, a prompt, a box), and then exactly
// as painting after every instruction would have left it.
void RunControl::Run() {
  DrawRunLegend();
  ui_.Colors(PanelBack, PanelText);
  panel_.ClearIndicator();
  m_.registers.w = 0;
  m_.registers.pc = 0;
  panel_.viewTop = 1;
  panel_.currentLine = kFirstViewLine;
  changes_.Clear();
  replay_.pending = false;
  KeyCheckSchedule schedule(ui_.keys);
  // Each unobserved stretch follows an observed instruction, and is followed
  // by one: the services are met observed, and the panel of a stretch that
  // fails is built again from the instruction before it.
  bool observe = true;
  for (;;) {
    bool look = !automatic_ || schedule.Due();
    Outcome outcome;
    if (look || observe) {
      outcome = Step(!automatic_ || (look && ui_.keys.FrameDue()));
      schedule.Ran(1);
    } else {
      outcome = RunStretch(schedule);
    }
    observe = !look && !observe;
    if (outcome.kind == OutcomeKind::Error) {
      MessageBox(ui_, "Ошибка!"_cp, FaultMessage(outcome));
      return;
    }
    if (outcome.kind == OutcomeKind::Abandoned) return;
    if (outcome.kind == OutcomeKind::Stop) {
      EnterPrompt("Программный останов, для продолжения нажмите <Enter>"_cp);
      return;
    }
    if (look && !GoOn()) return;
  }
}

// One instruction. The memory view follows it before it runs, so the results
// it stores become visible with the next one; a stop or an error is always
// painted.
Outcome RunControl::Step(bool paint) {
  cell_ = m_.registers.pc + 1;
  viewPainted_ = false;
  if (paint) {
    PaintView();
  } else {
    panel_.Scroll(cell_);
  }
  Outcome outcome = ExecuteInstruction(m_, *this, &changes_);
  const bool ended = outcome.kind == OutcomeKind::Stop || outcome.kind == OutcomeKind::Error;
  if (ended && replay_.pending) RunAgainObserved(replay_.count + 1);
  replay_.pending = false;
  if (outcome.kind != OutcomeKind::Continue) {
    PaintInstruction();
  } else if (paint) {
    PaintChanges();
  }
  return outcome;
}

// Instructions up to the next look at the clock, unobserved and unpainted,
// while the view needs no scrolling (their cells stay among those it shows)
// and up to a service. Only a result stored into FC is noted for the panel.
Outcome RunControl::RunStretch(KeyCheckSchedule& schedule) {
  panel_.Scroll(m_.registers.pc + 1);
  viewPainted_ = false;
  StretchLimits limits{schedule.UntilClock(), panel_.viewTop, panel_.viewTop + kViewRows - 1, true};
  replay_.start = m_;
  replay_.changes = changes_;
  machine::Stretch stretch = ExecuteStretch(m_, *this, limits);
  replay_.count = stretch.executed;
  replay_.pending = true;
  schedule.Ran(stretch.executed);
  cell_ = stretch.lastCell;
  if (stretch.indicatorWritten) {
    changes_.indicatorShown = true;
    changes_.indicator = m_.memory[core::kIndicatorCell - 1];
  }
  if (stretch.outcome.kind != OutcomeKind::Continue) {
    RunAgainObserved(stretch.executed);
    replay_.pending = false;
    PaintInstruction();
  }
  return stretch.outcome;
}

// The last stretch and what followed it, `count` instructions, from where
// it began, recording the panel: no service was called in them, so they do
// exactly what they did.
void RunControl::RunAgainObserved(uint64_t count) {
  m_ = replay_.start;
  changes_ = replay_.changes;
  for (uint64_t done = 0; done < count;) {
    done += ExecuteStretch(m_, *this, StretchLimits{count - done}, &changes_).executed;
  }
}

// The cell of the instruction marked and the counter on it. Past cell 64
// there is no cell to mark: the view is drawn unmarked and the instruction
// fails as undefined.
void RunControl::PaintView() {
  panel_.FollowCell(cell_);
  ui_.Colors(PanelBack, PanelText);
  if (cell_ <= core::kCells) panel_.ShowCounter(cell_);
  viewPainted_ = true;
}

void RunControl::PaintChanges() {
  ui_.Colors(PanelBack, PanelText);
  panel_.Show(changes_, m_.registers.w);
  changes_.Clear();
}

// Everything as it stands in the middle of the instruction.
void RunControl::PaintInstruction() {
  if (!viewPainted_) PaintView();
  PaintChanges();
}

// Between two instructions: an automatic run looks at the keys waiting (Esc
// abandons it, the others are dropped); a step waits for Enter or Esc.
bool RunControl::GoOn() {
  if (automatic_) {
    while (ui_.keys.KeyPressed()) {
      if (ReadCode() == Esc) return false;
    }
    return true;
  }
  for (;;) {
    uint8_t code = ReadCode();
    if (code == Enter) return true;
    if (code == Esc) return false;
  }
}

void RunControl::DrawRunLegend() {
  if (automatic_) {
    DrawLegend(ui_, {{3, "<ESC>", 10, " - Выход"}});
  } else {
    DrawLegend(ui_, {{3, "<Enter>", 10, " - Продолжение"}, {28, "<ESC>", 33, " - Выход"}});
  }
}

// A prompt on line 25 and a line read after it (echoed in the prompt's
// colours and thrown away) until Enter.
void RunControl::EnterPrompt(std::string_view text) {
  KeepAttr keep(ui_.con);
  ShowPrompt(ui_, text);
  ui_.Colors(KeysBack, KeysKey);
  platform::ReadLine(ui_.con, ui_.keys);
}

// A completed word ends the entry; extended keys and Enter on an incomplete
// word are ignored. Esc abandons the run, as it does between instructions, so
// that a program that reads numbers without end never holds the user.
bool RunControl::ReadNumber(core::Cell& indicator) {
  cell_ = m_.registers.pc + 1;
  PaintInstruction();
  ShowPrompt(ui_, "Введите число"_cp);
  ui_.Colors(PanelBack, PanelText);
  WordEntry entry(panel_);
  entry.Start();
  while (!ui_.keys.QuitRequested()) {
    uint8_t code = ui_.keys.ReadKey();
    if (code == 0) {
      ui_.keys.ReadKey();
    } else if (code == Esc) {
      return false;
    } else if (entry.Key(code)) {
      break;
    }
  }
  core::SetDigits(indicator, entry.Digits());
  indicator.defined = 1;
  DrawRunLegend();
  ui_.Colors(PanelBack, PanelText);
  return true;
}

// The transfer has already stored its word into FC; the memory view shows
// the cell as it was until the next instruction.
void RunControl::PauseToReadIndicator() {
  cell_ = m_.registers.pc + 1;
  if (!viewPainted_) {
    PaintView();
    int line = kFirstViewLine + core::kIndicatorCell - panel_.viewTop;
    if (line <= kLastViewLine) {
      panel_.DrawRow(core::kIndicatorCell, changes_.indicatorCellBefore, line,
                     cell_ == core::kIndicatorCell ? RowPair::Highlighted : RowPair::Normal);
    }
  }
  PaintChanges();
  EnterPrompt("Прочтите индикатор, для продолжения нажмите <Enter>"_cp);
  DrawRunLegend();
  ui_.Colors(PanelBack, PanelText);
}

}  // namespace

void RunProgram(Ui& ui, core::MachineState& m) {
  RunControl control(ui, m);
  control.Menu();
}

}  // namespace machine
