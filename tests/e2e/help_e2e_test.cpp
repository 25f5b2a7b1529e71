// SPDX-License-Identifier: MIT
// The help pages in a real terminal: F1 in the main menu on each language,
// paging through the Pascal topic, and ESC back to the same menu item.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "source_editor_steps.h"
#include "tmux_session.h"

namespace e2e {
namespace {

constexpr int kFirstItemRow = 11;  // main menu items on rows 11..13

// The main menu item (1..3) drawn in the highlight colours, 0 if none.
int HighlightedItem(TmuxSession& tmux) {
  std::istringstream screen(tmux.ScreenWithColors());
  std::string line;
  for (int row = 1; std::getline(screen, line); ++row) {
    const int item = row - kFirstItemRow + 1;
    if (item >= 1 && item <= 3 && line.find("\033[46m") != std::string::npos) return item;
  }
  return 0;
}

// Polls until the item is the highlighted one; false after the time-out.
bool WaitForHighlight(TmuxSession& tmux, int item) {
  return PollUntil([&] { return HighlightedItem(tmux) == item; });
}

// Polls until the help's frame and the legend are on the screen.
bool WaitForFrameAndLegend(TmuxSession& tmux, std::string_view legend) {
  return PollUntil([&] {
    return tmux.Row(1).find("═ Помощь ═") != std::string::npos &&
           tmux.Row(25).find(legend) != std::string::npos;
  });
}

constexpr std::string_view kFirstPage = " Нажмите  <PageDown> или <ESC> ";
constexpr std::string_view kMiddlePage = " Нажмите  <PageUp>, <PageDown> или <ESC> ";
constexpr std::string_view kLastPage = " Нажмите  <PageUp> или <ESC> ";

// The first line of each page of the Pascal topic after the first, and the
// limits on the last one.
const char* const kPascalPageStarts[] = {"2) Описания",
                                         " Раздел переменных:",
                                         "3) Выражения",
                                         " Множитель:",
                                         "4) Операторы",
                                         " Оператор ввода:",
                                         " Оператор цикла WHILE:",
                                         "5) Имена и константы",
                                         " Константа со знаком:",
                                         "Ограничения :"};

TEST(HelpEndToEnd, F1OnEachLanguageAndBackToTheSameItem) {
  struct Case {
    int item;
    const char* firstLine;
  };
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  for (Case c : {Case{1, "Программирование на ЯМК"}, Case{2, "Программирование на Автокоде"},
                 Case{3, "Сводные синтаксические диаграммы языка Паскаль"}}) {
    SCOPED_TRACE(c.firstLine);
    ASSERT_TRUE(WaitForHighlight(tmux, c.item));
    tmux.Keys({"F1"});
    ASSERT_TRUE(tmux.WaitForRow(2, c.firstLine));
    EXPECT_TRUE(WaitForFrameAndLegend(tmux, kFirstPage));
    tmux.Keys({"Escape"});
    ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
    EXPECT_TRUE(WaitForHighlight(tmux, c.item));
    tmux.Keys({"Down"});
  }
  tmux.Keys({"F10"});
  EXPECT_EQ(tmux.WaitExit(), 0);
}

TEST(HelpEndToEnd, PageDownThroughThePascalTopic) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  tmux.Keys({"Up", "F1"});  // the highlight wraps to the third item
  ASSERT_TRUE(tmux.WaitFor("Сводные синтаксические диаграммы языка Паскаль"));
  for (int page = 2; page <= 11; ++page) {
    SCOPED_TRACE(page);
    tmux.Keys({"NPage"});
    ASSERT_TRUE(tmux.WaitForRow(2, kPascalPageStarts[page - 2]));
    EXPECT_TRUE(WaitForFrameAndLegend(tmux, page == 11 ? kLastPage : kMiddlePage));
  }
  EXPECT_TRUE(tmux.WaitFor("Длина идентификатора <= 6 символов."));
  // PageDown on the last page does nothing: PageUp then shows page 10.
  tmux.Keys({"NPage", "PPage"});
  ASSERT_TRUE(tmux.WaitForRow(2, " Константа со знаком:"));
  // "Q" and "I" have the codes of PageDown and PageUp but turn no page.
  tmux.Text("QQ");
  tmux.Keys({"PPage"});
  ASSERT_TRUE(tmux.WaitForRow(2, "5) Имена и константы"));
  tmux.Text("Ii");
  tmux.Keys({"NPage"});
  ASSERT_TRUE(tmux.WaitForRow(2, " Константа со знаком:"));
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  EXPECT_TRUE(WaitForHighlight(tmux, 3));
  tmux.Keys({"F10"});
  EXPECT_EQ(tmux.WaitExit(), 0);
}

// The names listed after "Примеры имен:" up to the full stop, on a row of the
// screen; none while the row has not come up to its full stop.
std::vector<std::string> ExampleNames(TmuxSession& tmux) {
  constexpr std::string_view kLead = "Примеры имен:";
  std::vector<std::string> names;
  for (const std::string& row : tmux.Rows()) {
    size_t from = row.find(kLead);
    if (from == std::string::npos) continue;
    from += kLead.size();
    const size_t stop = row.find('.', from);
    if (stop == std::string::npos) continue;
    std::istringstream list(row.substr(from, stop - from));
    for (std::string name; std::getline(list >> std::ws, name, ',');) {
      name.erase(name.find_last_not_of(' ') + 1);
      names.push_back(name);
    }
  }
  return names;
}

// The example names of the Pascal topic, declared as variables and assigned,
// translate in the Pascal editor; and F1 there returns to the same cursor.
TEST(HelpEndToEnd, ExampleNamesOfThePascalTopicTranslate) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  tmux.Keys({"Up", "F1"});
  ASSERT_TRUE(tmux.WaitFor("Сводные синтаксические диаграммы языка Паскаль"));
  // Each page drops the keys typed ahead of it: a key goes once the page before is shown.
  for (int page = 2; page <= 9; ++page) {
    tmux.Keys({"NPage"});
    ASSERT_TRUE(tmux.WaitForRow(2, kPascalPageStarts[page - 2])) << page;
  }
  std::vector<std::string> names;
  ASSERT_TRUE(PollUntil([&] { return !(names = ExampleNames(tmux)).empty(); }));
  tmux.Keys({"Escape"});
  ASSERT_TRUE(WaitForHighlight(tmux, kPascalItem));
  tmux.Keys({"Up", "Up"});
  ASSERT_NO_FATAL_FAILURE(OpenSourceEditor(tmux, kPascalItem));
  std::string declaration = "var ", statements = "begin ";
  for (const std::string& name : names) {
    declaration += name + (name == names.back() ? ": integer;" : ", ");
    statements += name + " := 1; ";
  }
  statements += "end.";
  TypeLines(tmux, {declaration, statements});
  const std::string position = "строка : 2  колонка : " + std::to_string(statements.size() + 1);
  ASSERT_TRUE(tmux.WaitFor(position));
  ASSERT_TRUE(tmux.WaitForRow(4, " end."));  // the row drawn after the position
  const std::vector<std::string> before = tmux.Rows();
  tmux.Keys({"F1"});
  ASSERT_TRUE(tmux.WaitForRow(2, "Редактирование"));
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("<F2>-Трансляция"));
  EXPECT_TRUE(ScreenReads(tmux, before));
  ASSERT_NO_FATAL_FAILURE(TranslateSuccessfully(tmux)) << declaration;
}

}  // namespace
}  // namespace e2e
