// SPDX-License-Identifier: MIT
#include "shell/start_arguments.h"

#include <string_view>

#include "core/version.h"
#include "platform/cp866.h"
#include "platform/host_files.h"

namespace shell {
namespace {

using platform::Utf8;
using platform::literals::operator""_cp;

// The text of --help, in code page 866.
std::string HelpText() {
  return R"(Использование: rudoro [--help | --version]

Учебная ЭВМ в терминале: трехадресная машина из 64 слов по 32 бита и три
языка ее программирования - ЯМК (машинные команды), Автокод и Паскаль.
Нужен терминал UTF-8 размером не меньше 80 x 25.

Клавиши: стрелки - выбор, Enter - выполнить, Esc - назад, F1 - справка,
F10 в меню - выход из программы.

Файл цветов config.clr ищется в текущем каталоге, затем в
$XDG_CONFIG_HOME/rudoro/ (по умолчанию ~/.config/rudoro/), затем в /etc/rudoro/.
Программы: *.jmk (ЯМК), *.avt (Автокод), *.pas (Паскаль);
примеры - в /usr/share/rudoro/examples/ (в /usr/local/... после make install).
Подробнее: man rudoro; без экрана программы исполняет rudoro-batch.
)"_cp;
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
    // Line by line: the conversion would show a line end as its glyph.
    std::string text = HelpText();
    for (std::string_view rest = text; !rest.empty();) {
      size_t end = rest.find('\n');
      out << Utf8(rest.substr(0, end)) << '\n';
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
  }
  out.flush();
  return out ? 0 : kExitWriteError;
}

}  // namespace shell
