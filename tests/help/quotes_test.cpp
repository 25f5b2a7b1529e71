// SPDX-License-Identifier: MIT
// The fixed texts every help page must show, character for character.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "help/help.h"
#include "help/page.h"
#include "help_rig.h"

namespace help {
namespace {

using help_rig::HelpRig;
using help_rig::Opener;
using namespace help_rig;  // the openers

// The text rows (1..22) of one page.
std::vector<std::string> PageRows(Opener open, int page) {
  // Queues page - 1 PgDn keys and no Esc, so the run ends with the wanted page still waiting on
  // the screen: page 3 takes two PgDn, page 1 none. The page must exist in the topic, since PgDn
  // does nothing on a last page and a larger number would read that last page again.
  HelpRig rig;
  rig.PageDowns(page - 1).Open(open);
  std::vector<std::string> rows;
  for (int r = 1; r <= kPageRows; ++r) rows.push_back(rig.TextRow(r));
  return rows;
}

// Searches row by row, so a text that wraps onto a second row is not found; a quote has to be a
// piece of one row.
bool Shows(const std::vector<std::string>& rows, std::string_view text) {
  for (const std::string& row : rows) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

// Unlike Shows, this ties the text to the first column of the text area, so leading blanks count.
// That is what lets a test check an indent.
bool ShowsLine(const std::vector<std::string>& rows, std::string_view start) {
  for (const std::string& row : rows) {
    if (row.starts_with(start)) return true;
  }
  return false;
}

// One page, counted from 1, of one topic. It serves tables that stand in two topics under
// different page numbers.
struct Place {
  Opener open;
  int page;
};

// A text and the page that must show it. The text is compared as UTF-8 with a single row, so its
// inner blanks and punctuation must match exactly.
struct Quote {
  Opener open;
  int page;
  const char* text;
};

// The page is part of the expectation: the title of the machine commands stands on page 2 of the
// language topic but on page 3 of the machine editor's. When an edit pushes a line over a page
// break, its number here has to follow.
const Quote kQuotes[] = {
    {kJmk, 1, "Программирование на ЯМК"},
    {kJmk, 2, "Система машинных команд компьютера \"Торбис\""},
    {kJmk, 3, "00   FC    -    A3 ."},
    {kJmk, 3, "00   A1    -    FC ."},
    {kJmk, 3, "Всякая программа всегда начинается с ячейки 00."},
    {kAutocode, 1, "Программирование на Автокоде"},
    {kAutocode, 1, "[<метка>:]  <мнемокод>  <1-ый операнд>, <2-ой операнд>, <результат>"},
    {kAutocode, 3, "INPUT  <имя переменной>"},
    {kAutocode, 3, "OUTPUT <имя переменной>"},
    {kPascal, 1, "Сводные синтаксические диаграммы языка Паскаль"},
    {kPascal, 1, "1) Программа"},
    {kPascal, 2, "2) Описания"},
    {kPascal, 4, "3) Выражения"},
    {kPascal, 6, "4) Операторы"},
    {kPascal, 9, "5) Имена и константы"},
    {kPascal, 11, "Ограничения :"},
    {kPascal, 11, "Длина идентификатора <= 6 символов."},
    {kPascal, 11, "-2147483647 <= Целое число <= 2147483647."},
    {kEditOption, 1, "Редактирование и исполнение"},
    {kLoadOption, 1, "Ввод программы из файла"},
    {kSaveOption, 1, "Сохранение программы в файле"},
    {kMachineEditor, 1, "Редактирование и исполнение"},
    {kMachineEditor, 1, "\"Ввод\""},
    {kMachineEditor, 1, "\"Просмотр\" (клавиша F3)"},
    {kMachineEditor, 2, "\"Очистка\" (клавиша F4)"},
    {kMachineEditor, 3, "Система машинных команд компьютера \"Торбис\""},
    {kMachineEditor, 4, "00   FC    -    A3 ."},
    {kMachineEditor, 4, "00   A1    -    FC ."},
    {kMachineEditor, 4, "Всякая программа всегда начинается с ячейки 00."},
    {kAutocodeEditor, 1, "Редактирование"},
    {kAutocodeEditor, 2, "\"Трансляция\" (клавиша F2)"},
    {kAutocodeEditor, 3, "\"Просмотр\" (клавиша F3)"},
    {kAutocodeEditor, 4, "INPUT  <имя переменной>"},
    {kAutocodeEditor, 4, "OUTPUT <имя переменной>"},
    {kPascalEditor, 1, "Редактирование"},
    {kPascalEditor, 2, "\"Трансляция\" (клавиша F2)"},
    {kPascalEditor, 3, "\"Просмотр\" (клавиша F3)"},
    {kExecution, 1, "Исполнение"},
    {kExecution, 1, "\"Автоматическое исполнение\""},
    {kExecution, 1, "\"Пошаговое исполнение\""},
    {kExecution, 3, "00   FC    -    A3 ."},
    {kExecution, 3, "00   A1    -    FC ."},
};

// Each quote gets a fresh rig through PageRows, so no paging carries over from one to the next.
// EXPECT rather than ASSERT lets one run report every missing quote.
void ExpectEachOnItsPage(std::span<const Quote> quotes) {
  for (const Quote& quote : quotes) {
    EXPECT_TRUE(Shows(PageRows(quote.open, quote.page), quote.text))
        << "page " << quote.page << ": " << quote.text;
  }
}

TEST(HelpQuotes, EveryQuotedTextStandsOnItsPage) {
  ExpectEachOnItsPage(kQuotes);
}

// What the running text must tell about the program as it behaves, where a
// plainer wording would be untrue: the browser's ESC, names on a host whose
// file names may differ in case, the highlight of an empty memory, the
// message the translator gives for error 6, the "?" of an error in the
// Автокод made from Pascal, the Автокод text that a Pascal translation
// replaces, the underscore that Автокод names lack, and the limits that the
// two translators and the memory set together.
const Quote kFacts[] = {
    {kLoadOption, 1, "<ESC> отменяет загрузку"},
    {kLoadOption, 1, "(так бывает и после <ESC>)"},
    {kLoadOption, 1, "PROG.PAS и prog.pas бывают разными файлами"},
    {kSaveOption, 1, "PROG.PAS и prog.pas бывают разными файлами"},
    {kMachineEditor, 1, "следующую команду; ее ячейка выделена в окне памяти цветом."},
    {kAutocodeEditor, 2, "Об ошибке 6 транслятор сообщает словами \"Повторная метка\"."},
    {kPascalEditor, 2, "Ошибку в Автокоде, полученном из Паскаля, знак \"?\" отмечает в"},
    {kPascalEditor, 3, "но текст на Автокоде заменяется при"},
    {kAutocodeEditor, 3, "но текст на Автокоде заменяется при"},
    {kPascal, 9, "знака _ в именах"},
    {kPascal, 11, "тоже; разных чисел и значений констант вместе - не больше 20."},
    {kPascal, 11, "Команды, переменные и числа - не больше 63 ячеек (FC - индикатор)."},
};

TEST(HelpQuotes, RunningTextTellsWhatTheProgramDoes) {
  ExpectEachOnItsPage(kFacts);
}

TEST(HelpQuotes, NumberedListsAreIndentedByFiveBlanks) {
  // Written without their indent; the five blanks are added at the comparison. Both editor topics
  // must list these same nine errors on page 2.
  const char* const kTranslationErrors[] = {
      "1. Синтаксическая ошибка",  "2. Ошибка в записи адреса",   "3. Ошибка в записи константы",
      "4. Ошибка в коде операции", "5. Неверная метка",           "6. Двойная метка",
      "7. Неверный разделитель",   "8. Ошибка в записи операнда", "9. Неверный конец строки"};
  for (Opener editor : {kAutocodeEditor, kPascalEditor}) {
    // The page is read once for all nine errors, because every call of PageRows opens the topic
    // anew.
    std::vector<std::string> rows = PageRows(editor, 2);
    for (const char* error : kTranslationErrors) {
      EXPECT_TRUE(ShowsLine(rows, std::string("     ") + error)) << error;
    }
  }
  // These errors run over two pages, so each carries its own page number. ShowsLine checks only
  // how a row begins, so the row may go on after the text.
  const Quote kRunErrors[] = {
      {kExecution, 1, "1. Неопределенная команда"},
      {kExecution, 1, "2. Неопределен операнд по адресу"},
      {kExecution, 2, "3. Неверный код операции;"},
      {kExecution, 2, "4. Переполнение при сложении/вычитании/умножении"},
      {kExecution, 2, "5. Деление на нуль"},
  };
  for (const Quote& error : kRunErrors) {
    std::vector<std::string> rows = PageRows(error.open, error.page);
    EXPECT_TRUE(ShowsLine(rows, std::string("     ") + error.text)) << error.text;
  }
}

// The cells of a boxed table row, between its "│" lines, without the blanks
// around them.
std::vector<std::string> Cells(const std::string& row) {
  // For example, "│ 00 │ MOV │" gives "00" and "MOV". A row with fewer than two bars gives no
  // cells, and text outside the outer bars is dropped.
  std::vector<std::string> cells;
  // The bar takes several bytes in UTF-8, so the steps below go by its size and not by one.
  const std::string bar = "│";
  size_t from = row.find(bar);
  while (from != std::string::npos) {
    size_t to = row.find(bar, from + bar.size());
    if (to == std::string::npos) break;
    std::string cell = row.substr(from + bar.size(), to - from - bar.size());
    // In a cell of blanks only, the search finds nothing and the erase removes the whole cell. The
    // next erase then starts at 0 of an empty string, which is valid, and the cell is kept as "".
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    cells.push_back(cell);
    // The closing bar of one cell also opens the next, so the search goes on from it and not from
    // behind it.
    from = to;
  }
  return cells;
}

// The rows of the boxed table that begin with the entry of the code, its
// continuation lines included.
std::vector<std::vector<std::string>> Entry(const std::vector<std::string>& rows,
                                            const std::string& code) {
  // Rows are skipped until one has the code in its first cell; then rows with an empty first cell
  // are taken as its continuation. For "05" that gives two rows, the second with "деления" and an
  // empty explanation. An unknown code gives an empty entry.
  std::vector<std::vector<std::string>> entry;
  for (const std::string& row : rows) {
    std::vector<std::string> cells = Cells(row);
    // Plain text and the border lines have no "│" cells. Before the entry they are passed over;
    // after its start they end it.
    if (cells.size() < 3) {
      if (!entry.empty()) break;
      continue;
    }
    // A second row with the same code directly below is added too, so a doubled entry shows up as
    // a wrong number of rows.
    if (cells[0] == code) {
      entry.push_back(cells);
    } else if (!entry.empty()) {
      // A filled first cell with another code belongs to the next command.
      if (!cells[0].empty()) break;
      entry.push_back(cells);
    }
  }
  return entry;
}

// The columns are kept as separate lists, one string for each table row, because they may differ
// in length.
struct CommandEntry {
  std::string code;
  std::vector<std::string> operation;
  std::vector<std::string> explanation;
};

// "0A" has two lines of operation and four of explanation, so it takes four table rows; "0B" has
// two and one and takes two. "FF" has no explanation, and its cells there must be blank.
const CommandEntry kCommandTable[] = {
    {"00", {"Пересылка"}, {"<А1> => А3"}},
    {"01", {"Сложение"}, {"<А1> + <А2> => А3"}},
    {"02", {"Вычитание"}, {"<А1> - <А2> => А3"}},
    {"03", {"Умножение"}, {"<А1> * <А2> => А3"}},
    {"04", {"Деление нацело"}, {"<А1> div <А2> => А3"}},
    {"05", {"Остаток от", "деления"}, {"<А1> mod <А2> => А3"}},
    {"0A",
     {"Условный", "переход"},
     {"Переход к ячейке  А3", "по регистру признаку", "результата w = 1", "( результат > 0 )"}},
    {"0B", {"Безусловный", "переход"}, {"Переход к ячейке  А3"}},
    {"77", {"Останов"}, {"Прекращается выполнение", "программы"}},
    {"FF", {"Пустая", "операция"}, {}},
};

TEST(HelpQuotes, CommandTableIsBoxedWithEveryEntry) {
  // The same table must stand complete in both topics.
  for (auto [open, page] : {Place{kJmk, 2}, Place{kMachineEditor, 3}}) {
    std::vector<std::string> rows = PageRows(open, page);
    EXPECT_TRUE(Shows(rows, "┌─────┬")) << page;
    EXPECT_TRUE(Shows(rows, "└─────┴")) << page;
    for (const CommandEntry& command : kCommandTable) {
      SCOPED_TRACE(command.code);
      auto entry = Entry(rows, command.code);
      // The longer column sets the height of the entry.
      const size_t lines = std::max(command.operation.size(), command.explanation.size());
      // ASSERT, because the loop below indexes entry by k. Cells 1 and 2 are there in every row,
      // as Entry keeps none with fewer than three.
      ASSERT_EQ(entry.size(), lines);
      for (size_t k = 0; k < lines; ++k) {
        // Below the end of the shorter column the cell must be blank, so a stray continuation line
        // fails as well.
        EXPECT_EQ(entry[k][1], k < command.operation.size() ? command.operation[k] : "");
        EXPECT_EQ(entry[k][2], k < command.explanation.size() ? command.explanation[k] : "");
      }
    }
  }
}

TEST(HelpQuotes, AutocodeCommandsTableNamesEveryMnemonic) {
  const std::pair<const char*, const char*> kMnemonics[] = {
      {"00", "MOV"}, {"01", "ADD"},  {"02", "SUB"}, {"03", "MUL"},  {"04", "DIV"},
      {"05", "MOD"}, {"0A", "IFGO"}, {"0B", "GO"},  {"77", "STOP"}, {"FF", "NOP"}};
  for (auto [open, page] : {Place{kAutocode, 2}, Place{kAutocodeEditor, 4}}) {
    std::vector<std::string> rows = PageRows(open, page);
    for (auto [code, mnemonic] : kMnemonics) {
      auto entry = Entry(rows, code);
      // A mnemonic entry is one row high. The check also guards entry[0], since a missing code
      // gives an empty entry.
      ASSERT_EQ(entry.size(), 1u) << code;
      EXPECT_EQ(entry[0][1], mnemonic);
    }
  }
}

TEST(HelpQuotes, PascalDiagramsAreDrawnWithBoxCharacters) {
  // Page 11, the last, is left out: it holds the limits of the language.
  for (int page = 1; page <= 10; ++page) {
    std::vector<std::string> rows = PageRows(kPascal, page);
    EXPECT_TRUE(Shows(rows, "───")) << page;
    EXPECT_TRUE(Shows(rows, "►")) << page;
  }
}

TEST(HelpQuotes, RegistersOfTheExecutionPage) {
  std::vector<std::string> rows = PageRows(kExecution, 2);
  // The blanks before each dash are part of the text: all five names are padded to the same width,
  // so the dashes stand in one column.
  for (const char* name : {"РК   -", "РОН1 -", "РОН2 -", "РР   -", "w    -"}) {
    EXPECT_TRUE(Shows(rows, name)) << name;
  }
}

// The arrow keys are named by the codes 18, 19, 1A and 1B, which the console
// shows as their arrow glyphs.
TEST(HelpQuotes, ArrowKeysAreWrittenAsTheirCodes) {
  struct Case {
    Opener open;
    std::set<uint8_t> arrows;
  };
  // The file option names only the up and down arrows, so 1A and 1B must not appear there.
  for (const Case& c :
       {Case{kMachineEditor, {0x18, 0x19, 0x1A, 0x1B}},
        Case{kAutocodeEditor, {0x18, 0x19, 0x1A, 0x1B}}, Case{kLoadOption, {0x18, 0x19}}}) {
    HelpRig rig;
    rig.Open(c.open);
    // A set, since a page may name an arrow several times. Comparing it whole also catches a
    // missing arrow or any other code below 0x20.
    std::set<uint8_t> shown;
    // Just the text area, without the frame and the legend. The codes come straight from the
    // screen cells.
    for (int y = 2; y <= 23; ++y) {
      for (int x = 3; x <= 77; ++x) {
        uint8_t ch = rig.con.Screen().CharAt(x, y);
        if (ch < 0x20) shown.insert(ch);
      }
    }
    EXPECT_EQ(shown, c.arrows);
  }
}

}  // namespace
}  // namespace help
