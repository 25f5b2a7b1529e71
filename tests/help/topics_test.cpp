// SPDX-License-Identifier: MIT
#include "help/topics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help.h"
#include "help/viewer.h"
#include "help_rig.h"

namespace help {
namespace {

using help_rig::End;
using help_rig::HelpRig;
using help_rig::Opener;
using help_rig::PageScreen;

// The length of rows is also the expected number of pages, so the two cannot disagree.
struct TopicCase {
  const char* name;
  Opener open;
  std::vector<int> rows;  // rows used by each page
};

// Each number is the last row with text on that page, blank rows above it included. The first
// topic has three pages and its third ends at row 15. Adding or removing lines in a topic means
// adjusting its numbers here.
const TopicCase kTopics[] = {
    {"ЯМК", help_rig::kJmk, {22, 22, 15}},
    {"Автокод", help_rig::kAutocode, {22, 21, 6}},
    {"Паскаль", help_rig::kPascal, {20, 22, 22, 22, 22, 22, 22, 22, 21, 19, 8}},
    {"опция 1", help_rig::kEditOption, {8}},
    {"опция 2", help_rig::kLoadOption, {17}},
    {"опция 3", help_rig::kSaveOption, {17}},
    {"редактор ЯМК", help_rig::kMachineEditor, {22, 11, 22, 15}},
    {"редактор Автокода", help_rig::kAutocodeEditor, {21, 21, 12, 21}},
    {"редактор Паскаля", help_rig::kPascalEditor, {21, 21, 12}},
    {"исполнение", help_rig::kExecution, {22, 18, 19}},
};

int Pages(const TopicCase& topic) {
  return static_cast<int>(topic.rows.size());
}

// An empty string counts as blank too.
bool Blank(const std::string& utf8) {
  return utf8.find_first_not_of(' ') == std::string::npos;
}

TEST(HelpTopics, EachPageUsesItsRowsAndShowsItsLegend) {
  for (const TopicCase& topic : kTopics) {
    for (int page = 1; page <= Pages(topic); ++page) {
      SCOPED_TRACE(std::string(topic.name) + ", page " + std::to_string(page));
      HelpRig rig;
      // ScriptEnded tells that the keys ran out while the page was still waiting, so what follows
      // looks at an open page.
      EXPECT_EQ(rig.PageDowns(page - 1).Open(topic.open), End::ScriptEnded);
      const int used = topic.rows[page - 1];
      EXPECT_FALSE(Blank(rig.TextRow(used)));
      // Goes one row past the text area, to the blank row above the bottom frame, where an
      // overlong page could spill.
      for (int r = used + 1; r <= kPageRows + 1; ++r) EXPECT_TRUE(Blank(rig.TextRow(r))) << r;
      // The legend depends on the number of pages: if a topic grew by a page, the last one listed
      // here would no longer have the legend of a last page.
      std::string legend(LegendText(LegendOfPage(page, Pages(topic))));
      EXPECT_NE(rig.Row(25).find(legend), std::string::npos) << legend;
      EXPECT_EQ(rig.Text(36, 1, 8), " Помощь ");
      const uint8_t help = rig.AttrOf(screen::HelpBack, screen::HelpText);
      EXPECT_EQ(rig.Attr(3, 2), help);
      EXPECT_EQ(rig.Attr(80, 25), help);
    }
  }
}

// PageUp, PageDown and typed characters on every page of every topic: the
// page they lead to, or the same page where the key does not work.
TEST(HelpTopics, PagingKeysOnEveryPage) {
  for (const TopicCase& topic : kTopics) {
    const int pages = Pages(topic);
    std::vector<std::string> screens;
    // The reference screens are taken first, each from its own run, so that later results can be
    // compared with the neighbours of a page.
    for (int page = 1; page <= pages; ++page) screens.push_back(PageScreen(topic.open, page));
    for (int page = 1; page <= pages; ++page) {
      SCOPED_TRACE(std::string(topic.name) + ", page " + std::to_string(page));
      // Starts over for every key: pages down to the page, presses the key and takes the screen.
      // ScriptEnded proves that the key did not close the help.
      auto after = [&](std::string_view key) {
        HelpRig rig;
        rig.PageDowns(page - 1).Keys({key});
        EXPECT_EQ(rig.Open(topic.open), End::ScriptEnded);
        return rig.Screen();
      };
      // Pages count from 1 and screens from 0. On page 2 of 3, PgUp must give screens[0] and PgDn
      // screens[2]; at either end the screen stays as it is.
      const std::string& here = screens[page - 1];
      EXPECT_EQ(after("PgUp"), page > 1 ? screens[page - 2] : here);
      EXPECT_EQ(after("PgDn"), page < pages ? screens[page] : here);
      for (std::string_view typed : {"I", "Q", ";", "Enter", "Down", "Home"}) {
        EXPECT_EQ(after(typed), here) << typed;
      }
    }
    // Neighbouring pages must differ, or the comparisons above could not tell a move from a key
    // that was ignored.
    for (int page = 2; page <= pages; ++page) EXPECT_NE(screens[page - 1], screens[page - 2]);
  }
}

TEST(HelpTopics, EscapeFromAnyPageRestoresTheAttributeAndTheWindow) {
  for (const TopicCase& topic : kTopics) {
    for (int page = 1; page <= Pages(topic); ++page) {
      SCOPED_TRACE(std::string(topic.name) + ", page " + std::to_string(page));
      HelpRig rig;
      // A small window and an unusual attribute, so that leftovers of the help would show. The
      // attribute must come back as it was, while the window afterwards is the whole screen and
      // not this one.
      rig.con.SetWindow(10, 5, 30, 9);
      rig.con.SetTextAttr(0x5E);
      rig.PageDowns(page - 1).Keys({"Esc"});
      EXPECT_EQ(rig.Open(topic.open), End::Returned);
      // Esc was the last key queued, so none left means that the paging keys and Esc were all
      // read.
      EXPECT_EQ(rig.device.KeysLeft(), 0u);
      EXPECT_EQ(rig.con.TextAttr(), 0x5E);
      EXPECT_EQ(rig.Window(), (std::array{1, 1, 80, 25}));
    }
  }
}

TEST(HelpTopics, ChoicesWithoutATopicShowNothing) {
  // The element type is spelled out because each lambda has a type of its own; here they all
  // convert to the function pointer.
  for (Opener open : std::initializer_list<Opener>{
           [](screen::Ui& ui) { HelpForLanguage(ui, static_cast<core::ProgramKind>(0)); },
           [](screen::Ui& ui) { HelpForLanguage(ui, static_cast<core::ProgramKind>(4)); },
           [](screen::Ui& ui) { HelpForOption(ui, -1); },
           [](screen::Ui& ui) { HelpForOption(ui, 4); },
           [](screen::Ui& ui) { HelpSourceEditor(ui, core::ProgramKind::Yamk); },
       }) {
    HelpRig rig;
    rig.con.SetTextAttr(0x21);
    // No keys are queued, so Returned below also shows that these calls do not wait for one.
    const std::string before = rig.Screen();
    EXPECT_EQ(rig.Open(open), End::Returned);
    EXPECT_EQ(rig.Screen(), before);
    EXPECT_EQ(rig.con.TextAttr(), 0x21);
  }
}

// The pages as data: within the text area, in the code page, and free of the
// codes the console would act on instead of showing.
TEST(HelpTopics, EveryLineFitsTheTextArea) {
  for (Topic topic : {MachineLanguageTopic(), AutocodeLanguageTopic(), PascalLanguageTopic(),
                      EditOptionTopic(), LoadOptionTopic(), SaveOptionTopic(), MachineEditorTopic(),
                      SourceEditorTopic(core::ProgramKind::Autocode),
                      SourceEditorTopic(core::ProgramKind::Pascal), ExecutionTopic()}) {
    for (Page page : topic) {
      EXPECT_LE(page.size(), static_cast<size_t>(kPageRows));
      for (std::string_view line : page) {
        // In the code page one byte is one column. The UTF-8 length would count a Cyrillic letter
        // twice.
        const std::string cp = platform::Cp866(line);
        EXPECT_LE(cp.size(), static_cast<size_t>(kLineColumns)) << line;
        // A character that the code page lacks does not survive the way there and back.
        EXPECT_EQ(platform::Utf8(cp), line) << "not in the code page: " << line;
        // The length 5 is given because the last of the codes is a zero byte, at which a plain C
        // string would end and leave it out of the search.
        EXPECT_EQ(cp.find_first_of(std::string("\x07\x08\x0A\x0D\0", 5)), std::string::npos)
            << line;
      }
    }
  }
}

}  // namespace
}  // namespace help
