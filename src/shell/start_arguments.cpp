#include "shell/start_arguments.h"

#include "core/version.h"
#include "platform/cp866.h"
#include "platform/host_files.h"

namespace shell {
namespace {

using platform::Utf8;
using platform::literals::operator""_cp;

// Code page 866 lines of --help.
std::vector<std::string> HelpLines() {
  return {
      "Использование: rudoro [--help | --version]"_cp,
      ""_cp,
      "Учебная ЭВМ в терминале: трехадресная машина из 64 слов по 32 бита и три"_cp,
      "языка ее программирования - ЯМК (машинные команды), Автокод и Паскаль."_cp,
      "Нужен терминал UTF-8 размером не меньше 80 x 25."_cp,
      ""_cp,
      "Клавиши: стрелки - выбор, Enter - выполнить, Esc - назад, F1 - справка,"_cp,
      "F10 в меню - выход из программы."_cp,
      ""_cp,
      "Файл цветов config.clr ищется в текущем каталоге, затем в"_cp,
      "$XDG_CONFIG_HOME/rudoro/ (по умолчанию ~/.config/rudoro/), затем в /etc/rudoro/."_cp,
      "Программы: *.jmk (ЯМК), *.avt (Автокод), *.pas (Паскаль)."_cp,
      "Подробнее: man rudoro; без экрана программы исполняет rudoro-batch."_cp,
  };
}

}  // namespace

std::optional<int> AnswerStartArguments(const std::vector<std::string>& args, std::ostream& out,
                                        std::ostream& err) {
  if (args.empty()) return std::nullopt;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "--version") continue;
    err << "rudoro: " << Utf8("неизвестный аргумент "_cp + platform::DisplayName(arg)) << '\n'
        << Utf8("Подробнее: rudoro --help"_cp) << '\n';
    return kExitUsage;
  }
  if (args.front() == "--version") {
    out << "rudoro " << core::kVersion << '\n';
  } else {
    for (const std::string& line : HelpLines()) out << Utf8(line) << '\n';
  }
  return 0;
}

}  // namespace shell
