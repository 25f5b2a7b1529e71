// SPDX-License-Identifier: MIT
// What counts as unsaved work when the page is left: the store of the chosen
// language changed since it was last saved or loaded; what a translation
// writes into the other stores does not count.
#include "web/unsaved_work.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/program_stores.h"

namespace web {
namespace {

using core::ProgramKind;

struct Desk {
  shell::ProgramStores stores;
  UnsavedWork work{stores};

  Desk() { shell::ResetStores(stores); }
};

// One thing done, and whether the work is unsaved after it.
struct Step {
  std::function<void(Desk&)> act;
  bool unsaved;
};

struct Case {
  std::string name;
  std::vector<Step> steps;
};

auto Choose(ProgramKind kind) {
  return [kind](Desk& desk) { desk.stores.mainChoice = static_cast<int>(kind); };
}
auto TypePascal(std::string line) {
  return [line](Desk& desk) { desk.stores.pascalText.lines[0] = line; };
}
auto TypeAutocode(std::string line) {
  return [line](Desk& desk) { desk.stores.autocodeText.lines[0] = line; };
}
auto SetCell(int cell, core::Cell value) {
  return [cell, value](Desk& desk) { desk.stores.machine.memory[cell - 1] = value; };
}
void Save(Desk& desk) {
  desk.work.Saved();
}
void Look(Desk&) {}
// What a Pascal translation writes: the Автокод text and the memory.
void Translate(Desk& desk) {
  desk.stores.autocodeText.lines[0] = "INPUT A";
  desk.stores.machine.memory[0] = {0x00FC0008, true};
}
// A load: the file read first, the store filled after.
void LoadAutocode(Desk& desk) {
  desk.work.Loaded();
  desk.stores.autocodeText.lines[0] = "START";
  desk.stores.autocodeText.lines[1] = "STOP";
  desk.stores.autocodeText.count = 2;
}

TEST(UnsavedWork, AfterEachStep) {
  const Case cases[] = {
      {"nothing at the start", {{Look, false}}},
      {"typed text until saved",
       {{Choose(ProgramKind::Pascal), false},
        {TypePascal("begin end."), true},
        {Save, false},
        {[](Desk& d) { d.stores.pascalText.count = 2; }, true},  // an empty line is in the file
        {[](Desk& d) { d.stores.pascalText.count = 1; }, false}}},
      {"a translation and a run from the Pascal editor",
       {{Choose(ProgramKind::Pascal), false},
        {TypePascal("var a: integer; begin read(a) end."), true},
        {Save, false},
        {Translate, false},
        {SetCell(2, {5, true}), false}}},
      {"unsaved text stays unsaved in another language, until a translation overwrites it",
       {{Choose(ProgramKind::Autocode), false},
        {TypeAutocode("STOP"), true},
        {Choose(ProgramKind::Yamk), true},
        {Look, true},
        {Choose(ProgramKind::Pascal), true},
        {Translate, false}}},
      {"a loaded store is kept once filled",
       {{Choose(ProgramKind::Autocode), false},
        {LoadAutocode, false},
        {TypeAutocode("START "), true}}},
      {"cells typed in ЯМК, beyond the program too",
       {{Choose(ProgramKind::Yamk), false},
        {SetCell(64, {0, true}), true},
        {Save, false},
        {SetCell(3, {0, true}), true}}},
  };
  for (const Case& c : cases) {
    Desk desk;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      c.steps[i].act(desk);
      EXPECT_EQ(desk.work.Check(), c.steps[i].unsaved) << c.name << ", step " << i + 1;
    }
  }
}

}  // namespace
}  // namespace web
