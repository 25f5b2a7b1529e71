#include "machine/run_control.h"

#include "help/help.h"
#include "machine/execute.h"
#include "machine/panel.h"
#include "machine/word_entry.h"
#include "platform/cp866.h"
#include "screen/boxes.h"
#include "screen/skeleton.h"

namespace machine {
namespace {

using platform::Cp866;
using platform::key::Enter;
using platform::key::Esc;
using namespace screen;

// What the run-mode menu does after a key.
enum class MenuStep { DrawScreen, Reset, Leave };

class RunControl : public ExecutionIo {
 public:
  RunControl(Ui& ui, MachineState& m) : ui_(ui), m_(m), panel_{ui, m} {}

  void Menu();

  void ShowChanges(const PanelChanges& changes, int w) override { panel_.Show(changes, w); }
  bool ReadNumber(Cell& indicator) override;
  void PauseToReadIndicator() override;

 private:
  uint8_t ReadCode();  // one code: an extended key as its second code
  void ShowStart();
  MenuStep MenuKey();
  void Run();
  void ShowInstruction();
  bool GoOn();
  void EnterPrompt(std::string_view utf8);
  void DrawRunLegend();

  Ui& ui_;
  MachineState& m_;
  Panel panel_;
  bool automatic_ = false;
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
void RunControl::Run() {
  DrawRunLegend();
  ui_.Colors(PanelBack, PanelText);
  panel_.ClearIndicator();
  m_.registers.w = 0;
  m_.registers.pc = 0;
  panel_.viewTop = 1;
  panel_.currentLine = kFirstViewLine;
  for (;;) {
    ShowInstruction();
    Outcome outcome = ExecuteInstruction(m_, *this);
    if (outcome.kind == OutcomeKind::Error) {
      MessageBox(ui_, Cp866("Ошибка!"), FaultMessage(outcome));
      return;
    }
    if (outcome.kind == OutcomeKind::Abandoned) return;
    if (outcome.kind == OutcomeKind::Stop) {
      EnterPrompt("Программный останов, для продолжения нажмите <Enter>");
      return;
    }
    if (!GoOn()) return;
  }
}

// The stored results of the last instruction become visible and the next
// one is marked. Past cell 64 there is no next cell to mark: the view is
// redrawn unmarked and the instruction fails as undefined.
void RunControl::ShowInstruction() {
  int cell = m_.registers.pc + 1;
  if (cell < 1 || cell > kCells) {
    panel_.DrawView();
    return;
  }
  panel_.FollowCell(cell);
  ui_.Colors(PanelBack, PanelText);
  panel_.ShowCounter(cell);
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
void RunControl::EnterPrompt(std::string_view utf8) {
  KeepAttr keep(ui_.con);
  ShowPrompt(ui_, utf8);
  ui_.Colors(KeysBack, KeysKey);
  platform::ReadLine(ui_.con, ui_.keys);
}

// A completed word ends the entry; extended keys and Enter on an incomplete
// word are ignored. Esc abandons the run, as it does between instructions, so
// that a program that reads numbers without end never holds the user.
bool RunControl::ReadNumber(Cell& indicator) {
  ShowPrompt(ui_, "Введите число");
  ui_.Colors(PanelBack, PanelText);
  WordEntry entry(panel_);
  entry.Start();
  for (;;) {
    uint8_t code = ui_.keys.ReadKey();
    if (code == 0) {
      ui_.keys.ReadKey();
    } else if (code == Esc) {
      return false;
    } else if (entry.Key(code)) {
      break;
    }
  }
  indicator.digits = entry.Digits();
  indicator.defined = 1;
  DrawRunLegend();
  ui_.Colors(PanelBack, PanelText);
  return true;
}

void RunControl::PauseToReadIndicator() {
  EnterPrompt("Прочтите индикатор, для продолжения нажмите <Enter>");
  DrawRunLegend();
  ui_.Colors(PanelBack, PanelText);
}

}  // namespace

void RunProgram(Ui& ui, MachineState& m) {
  RunControl control(ui, m);
  control.Menu();
}

}  // namespace machine
