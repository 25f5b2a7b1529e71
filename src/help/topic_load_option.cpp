// SPDX-License-Identifier: MIT
// Help topic: the option "Ввод программы из файла" of the options menu.
#include "help/file_name_rules.h"
#include "help/topics.h"

namespace help {
namespace {

// JoinLines reads the block's length from the array type, so a line added here needs no count
// changed elsewhere. These 7 lines and the 5 of kLoadTail leave 10 of the 22 rows for
// kFileNameRules; WritePage drops whatever goes beyond.
constexpr std::string_view kLoadHead[] = {
    "                          Ввод программы из файла",
    "                          ───────────────────────",
    " Режим загружает программу, записанную раньше в файл. Компьютер",
    " покажет список файлов и каталогов: выберите файл клавишами <↑> и <↓>",
    " и нажмите <Enter>. <Enter> на каталоге открывает его, <Tab> позволяет",
    " сменить диск, <ESC> отменяет загрузку.",
    "",
};

constexpr std::string_view kLoadTail[] = {
    "",
    " Программы на ЯМК хранятся в файлах с расширением .jmk, на Автокоде -",
    " .avt, на Паскале - .pas. Загруженная программа заменяет прежнюю.",
    "",
    " Если файл не найден, компьютер сообщит об этом (так бывает и после <ESC>).",
};

// The joined array has static storage because the Page below only views it.
constexpr auto kLoadPage = JoinLines(kLoadHead, kFileNameRules, kLoadTail);

constexpr Page kPages[] = {kLoadPage};

}  // namespace

Topic LoadOptionTopic() {
  // One page makes LegendOfPage(1, 1) give Only, so PageUp and PageDown are ignored here.
  return kPages;
}

}  // namespace help
