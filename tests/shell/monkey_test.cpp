// SPDX-License-Identifier: MIT
// Any key at any moment: long random key scripts through the whole program —
// menus, both editors, run control, the memory view, the browser, the file
// dialogs and the help — never crash, hang or leave the stores out of shape.
#include <gtest/gtest.h>

#include <random>

#include "rig.h"
#include "shell/menus.h"
#include "temp_tree.h"

namespace shell {
namespace {

using testing_rig::End;

// Keys with weights that let a script get deep into the screens before it
// leaves them again. F10 and a plain "D" (its code) are left out: they would
// end most scripts in the first menu.
struct WeightedKey {
  const char* name;  // a key name, or text when `typed`
  bool typed;
  int weight;
};

constexpr WeightedKey kKeys[] = {
    {"Enter", false, 14},    {"Down", false, 6},     {"Up", false, 3},        {"Left", false, 2},
    {"Right", false, 3},     {"Home", false, 1},     {"End", false, 2},       {"PgUp", false, 1},
    {"PgDn", false, 2},      {"Del", false, 2},      {"Backspace", false, 2}, {"Ctrl+Y", false, 1},
    {"Ctrl+Home", false, 1}, {"Ctrl+End", false, 1}, {"Tab", false, 1},       {"Esc", false, 3},
    {"F1", false, 2},        {"F2", false, 4},       {"F3", false, 4},        {"F4", false, 3},
    {"F9", false, 3},        {"Ins", false, 1},      {"F5", false, 1},        {"0", true, 4},
    {"1", true, 4},          {"7", true, 2},         {"F", true, 2},          {"C", true, 2},
    {"a", true, 2},          {" ", true, 2},         {";", true, 1},          {"=", true, 1},
    {"<", true, 1},          {"P", true, 1},         {"Ж", true, 1},          {"?", true, 1},
    {"\t", true, 1},         {"\x01", true, 1},      {"INPUT A", true, 2},    {"STOP", true, 2},
    {"L1: GO L1", true, 1},  {"begin", true, 1},     {"read(x);", true, 1},   {"end.", true, 1},
    {"X.PAS", true, 1},
};

void ExpectStoresInShape(const ProgramStores& stores) {
  // Any word may stand in a cell; the registers and the radix have ranges.
  const core::Registers& r = stores.machine.registers;
  ASSERT_GE(r.pc, 0);
  ASSERT_LE(r.pc, 64);  // 64: past the last cell, which ran without a jump
  ASSERT_TRUE(r.w == 0 || r.w == 1) << r.w;
  for (int cell : {r.a1, r.a2, r.a3}) {
    ASSERT_GE(cell, 1);
    ASSERT_LE(cell, 64);
  }
  ASSERT_GE(r.kop, 0);
  ASSERT_LE(r.kop, 255);
  ASSERT_TRUE(stores.machine.displayRadix == 16 || stores.machine.displayRadix == 2);
  ASSERT_GE(stores.machine.programLength, 0);
  ASSERT_LE(stores.machine.programLength, 64);
  ASSERT_GE(stores.machine.nextFreeCell, 0);
  ASSERT_LE(stores.machine.nextFreeCell, 65);
  for (const auto* text : {&stores.autocodeText, &stores.pascalText}) {
    ASSERT_GE(text->count, 0);
    ASSERT_LE(text->count, 64);
    for (const auto& line : text->lines) ASSERT_LE(line.size(), 255u);
  }
}

TEST(AnyKeyAtAnyMoment, RandomScriptsThroughTheWholeProgram) {
  std::vector<int> weights;
  for (const auto& key : kKeys) weights.push_back(key.weight);
  std::mt19937 random(20261222);
  std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
  long keysUsed = 0;
  for (int script = 0; script < 400; ++script) {
    testing_rig::Rig rig;
    testing_rig::TempTree tree;
    testing_rig::TreeFiles files({tree.Root()}, tree.Root());
    ProgramStores stores;
    rig.device.SetPollLimit(5000);  // an endless automatic run gives control back
    for (int n = 0; n < 400; ++n) {
      const WeightedKey& key = kKeys[pick(random)];
      key.typed ? rig.device.Type(key.name) : rig.device.Press(key.name);
    }
    StartUp(rig.ui, stores);
    End end = rig.Run([&] { RunMenus(rig.ui, stores, files); });
    EXPECT_TRUE(end == End::ScriptEnded || end == End::Returned || end == End::ProgramEnded);
    keysUsed += 400 - static_cast<long>(rig.device.KeysLeft());
    ExpectStoresInShape(stores);
    const auto& screen = rig.con.Screen();
    EXPECT_TRUE(screen.cursorX >= 1 && screen.cursorX <= 80 && screen.cursorY >= 1 &&
                screen.cursorY <= 25);
    if (HasFatalFailure()) FAIL() << "script " << script;
  }
  EXPECT_GT(keysUsed, 400 * 300);  // the scripts really ran, not ended at once
}

}  // namespace
}  // namespace shell
