// SPDX-License-Identifier: MIT
// Help topic: the option "Редактирование и исполнение" of the options menu.
#include "help/topics.h"

namespace help {
namespace {

constexpr std::string_view kEditPage[] = {
    "                        Редактирование и исполнение",
    "                        ───────────────────────────",
    " Этот режим позволяет набрать программу с клавиатуры, исправить ее и",
    " выполнить на учебном компьютере. Программа на ЯМК набирается прямо в",
    " ячейки памяти, а программа на Автокоде или Паскале - в редакторе",
    " текста, откуда ее переводят в машинные команды и запускают.",
    "",
    " О клавишах каждого режима расскажет клавиша <F1> в нем самом.",
};

constexpr Page kPages[] = {kEditPage};

}  // namespace

Topic EditOptionTopic() {
  return kPages;
}

}  // namespace help
