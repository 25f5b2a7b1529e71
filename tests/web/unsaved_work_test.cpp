// SPDX-License-Identifier: MIT
// What counts as unsaved work when the page is left: the store of the chosen
// language changed since it was last saved or loaded; what a translation
// writes into the other stores does not count.
#include "web/unsaved_work.h"

#include <gtest/gtest.h>

#include "shell/program_stores.h"

namespace web {
namespace {

using core::ProgramKind;

struct Desk {
  shell::ProgramStores stores;
  UnsavedWork work{stores};

  Desk() { shell::ResetStores(stores); }
  void Choose(ProgramKind kind) { stores.mainChoice = static_cast<int>(kind); }
  void Type(core::SourceText& text, std::string line) {
    text.lines[text.count - 1] = std::move(line);
  }
  // What a Pascal translation writes: the Автокод text and the memory.
  void Translate() {
    Type(stores.autocodeText, "INPUT A");
    stores.machine.memory[0] = {0x00FC0008, true};
  }
};

TEST(UnsavedWork, NothingAtTheStart) {
  Desk desk;
  EXPECT_FALSE(desk.work.Check());
}

TEST(UnsavedWork, TypedTextUntilSaved) {
  Desk desk;
  desk.Choose(ProgramKind::Pascal);
  desk.Type(desk.stores.pascalText, "begin end.");
  EXPECT_TRUE(desk.work.Check());
  desk.work.Saved();
  EXPECT_FALSE(desk.work.Check());
  desk.stores.pascalText.count = 2;  // an empty line added is a change of the file
  EXPECT_TRUE(desk.work.Check());
  desk.stores.pascalText.count = 1;  // and taken away again, as saved
  EXPECT_FALSE(desk.work.Check());
}

TEST(UnsavedWork, TranslationIntoOtherStoresDoesNotCount) {
  Desk desk;
  desk.Choose(ProgramKind::Pascal);
  desk.Type(desk.stores.pascalText, "var a: integer; begin read(a) end.");
  desk.work.Saved();
  desk.Translate();
  EXPECT_FALSE(desk.work.Check());
  // A run from the Pascal editor changes the memory: not the pupil's work either.
  desk.stores.machine.memory[1] = {5, true};
  EXPECT_FALSE(desk.work.Check());
}

TEST(UnsavedWork, UnsavedTextStaysUnsavedInAnotherLanguage) {
  Desk desk;
  desk.Choose(ProgramKind::Autocode);
  desk.Type(desk.stores.autocodeText, "STOP");
  EXPECT_TRUE(desk.work.Check());
  desk.Choose(ProgramKind::Yamk);
  EXPECT_TRUE(desk.work.Check());
  EXPECT_TRUE(desk.work.Check());
  // Overwritten by a Pascal translation, the typed text is gone anyway.
  desk.Choose(ProgramKind::Pascal);
  desk.Translate();
  EXPECT_FALSE(desk.work.Check());
}

TEST(UnsavedWork, LoadedStoreIsKeptOnceFilled) {
  Desk desk;
  desk.Choose(ProgramKind::Autocode);
  desk.work.Loaded();  // the file is read first, the store filled after
  desk.stores.autocodeText.lines[0] = "START";
  desk.stores.autocodeText.lines[1] = "STOP";
  desk.stores.autocodeText.count = 2;
  EXPECT_FALSE(desk.work.Check());
  desk.Type(desk.stores.autocodeText, "STOP ");
  EXPECT_TRUE(desk.work.Check());
}

TEST(UnsavedWork, CellsTypedOrRunInYamkCount) {
  Desk desk;
  desk.Choose(ProgramKind::Yamk);
  desk.stores.machine.memory[63] = {0, true};  // a cell beyond the program counts too
  EXPECT_TRUE(desk.work.Check());
  desk.work.Saved();
  EXPECT_FALSE(desk.work.Check());
  desk.stores.machine.memory[2].defined = true;  // same bits, now defined
  EXPECT_TRUE(desk.work.Check());
}

}  // namespace
}  // namespace web
