// SPDX-License-Identifier: MIT
// Help topic: the option "Сохранение программы в файле" of the options menu.
#include "help/file_name_rules.h"
#include "help/topics.h"

namespace help {
namespace {

// The 6 lines here and the 6 of kSaveTail leave 10 rows for the shared rules between them. The
// empty lines at the inner ends separate the blocks, since JoinLines adds none.
constexpr std::string_view kSaveHead[] = {
    "                       Сохранение программы в файле",
    "                       ────────────────────────────",
    " Режим записывает программу в файл, чтобы потом ее можно было снова",
    " загрузить. Компьютер попросит ввести имя файла и предложит имя, которое",
    " можно исправить или заменить: <Enter> - записать, <ESC> - отказаться.",
    "",
};

constexpr std::string_view kSaveTail[] = {
    "",
    " Если файл с таким именем уже существует, компьютер сообщит об этом и",
    " спросит, переписать ли его: \"Да\" - старый файл заменяется новым,",
    " \"Нет\" - можно ввести другое имя.",
    "",
    " Записывается программа того языка, который выбран в главном меню.",
};

// kFileNameRules also goes into the load page, so a change to its length must fit both pages.
constexpr auto kSavePage = JoinLines(kSaveHead, kFileNameRules, kSaveTail);

constexpr Page kPages[] = {kSavePage};

}  // namespace

Topic SaveOptionTopic() {
  // The returned span points at kPages, which lives as long as the program, so callers may keep
  // it.
  return kPages;
}

}  // namespace help
