// SPDX-License-Identifier: MIT
#include "batch/command_line.h"

#include <charconv>
#include <string_view>

#include "core/version.h"
#include "platform/cp866.h"
#include "platform/host_files.h"

namespace batch {
namespace {

using platform::DisplayName;
using platform::literals::operator""_cp;

// Digits only, within the range of the step counter.
bool ParseStepCount(std::string_view text, uint64_t& count) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), count);
  return status == std::errc() && end == text.data() + text.size();
}

// Reads the option at args[i] (advancing i past a separate value).
bool ParseOption(const std::vector<std::string>& args, size_t& i, Command& command,
                 std::string& error) {
  std::string_view arg = args[i];
  size_t equals = arg.find('=');
  std::string_view name = arg.substr(0, equals);
  bool takesValue = name == "--input" || name == "--max-steps";
  if (!takesValue && name != "--trace") {
    error = "неизвестная опция "_cp + DisplayName(name);
    return false;
  }
  if (command.action != Action::Run) {
    error = "опция "_cp + DisplayName(name) + " только для команды run"_cp;
    return false;
  }
  if (!takesValue) {
    if (equals != std::string_view::npos) {
      error = "опция --trace без значения"_cp;
      return false;
    }
    command.trace = true;
    return true;
  }
  std::string_view value;
  if (equals != std::string_view::npos) {
    value = arg.substr(equals + 1);
  } else if (i + 1 < args.size()) {
    value = args[++i];
  } else {
    error = "нет значения опции "_cp + DisplayName(name);
    return false;
  }
  if (name == "--input") {
    command.hasInput = true;
    command.input = std::string(value);
    if (!value.empty()) return true;
    error = "пустое имя файла в --input"_cp;
    return false;
  }
  if (ParseStepCount(value, command.maxSteps)) return true;
  error = "--max-steps ждет целое число от 0, а не "_cp + DisplayName(value);
  return false;
}

bool ParseAction(std::string_view word, Command& command, std::string& error) {
  if (word == "translate") {
    command.action = Action::Translate;
  } else if (word == "run") {
    command.action = Action::Run;
  } else if (word == "grade") {
    command.action = Action::Grade;
  } else {
    error = "неизвестная команда "_cp + DisplayName(word) + " (нужна translate, run или grade)"_cp;
    return false;
  }
  return true;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, Command& command, std::string& error) {
  command = Command{};
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "--version") {
      command.action = arg == "--help" ? Action::Help : Action::Version;
      return true;
    }
  }
  if (args.empty()) {
    error = "не указана команда: translate, run или grade"_cp;
    return false;
  }
  if (!ParseAction(args[0], command, error)) return false;
  if (command.action == Action::Grade) return true;  // the grade command reads the rest
  bool optionsEnded = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
      if (!ParseOption(args, i, command, error)) return false;
    } else {
      command.files.push_back(arg);
    }
  }
  if (!command.files.empty()) return true;
  error = "не указан файл программы"_cp;
  return false;
}

std::vector<std::string> HelpLines() {
  return {
      "Использование:"_cp,
      "  rudoro-batch translate ФАЙЛ..."_cp,
      "  rudoro-batch run ФАЙЛ... [--input ФАЙЛ|-] [--max-steps N] [--trace]"_cp,
      "  rudoro-batch grade ЗАДАНИЕ ФАЙЛ|ПАПКА... [--jobs N] [--format table|csv|json]"_cp,
      "                     [--details] [--recursive] [--output ФАЙЛ]"_cp,
      "  rudoro-batch --help | --version"_cp,
      ""_cp,
      "translate  транслирует программу на Автокоде (.avt) или Паскале (.pas) и печатает"_cp,
      "           полученный Автокод (для .pas) и распределение памяти."_cp,
      "run        транслирует программу (.jmk, .avt или .pas) и исполняет ее с адреса 00."_cp,
      "  --input ФАЙЛ   числа для команд ввода, через пробелы или с новой строки;"_cp,
      "                 \"-\" - стандартный ввод; без этой опции чисел для ввода нет."_cp,
      "  --max-steps N  предел числа исполненных команд (1000000; 0 - без предела)."_cp,
      "  --trace        строка на каждую команду: адрес, команда, РОН1, РОН2, РР, w."_cp,
      "Каждый вывод печатает число на отдельной строке."_cp,
      "Файлов может быть несколько: каждый обрабатывается с начала ввода, его вывод"_cp,
      "предваряет строка ==> ФАЙЛ <==, код завершения - наибольший из их кодов."_cp,
      "grade      исполняет каждую программу (из папки - файлы .jmk, .avt, .pas) на"_cp,
      "           каждом случае задания и печатает по строке на файл: файл, язык,"_cp,
      "           пройдено случаев из всех и первый непройденный случай."_cp,
      "  --jobs N         сколько файлов проверять сразу (по умолчанию по числу ядер)."_cp,
      "  --format ФОРМАТ  table - таблица, csv - для электронных таблиц, json - для"_cp,
      "                   программ (все случаи каждого файла)."_cp,
      "  --details        в таблице и csv - строка на каждый случай каждого файла."_cp,
      "  --recursive      файлы и во вложенных папках."_cp,
      "  --output ФАЙЛ    отчет в файл: целиком или никак (при ошибке файл не меняется)."_cp,
      "Задание - файл TOML:"_cp,
      "  title = \"Сумма двух чисел\""_cp,
      "  languages = [\"pas\", \"avt\", \"jmk\"]  # какие файлы папок проверять"_cp,
      "  max_steps = 100000                  # предел команд на случай (1000000)"_cp,
      "  max_outputs = 10000                 # предел выведенных чисел (10000)"_cp,
      "  [[case]]"_cp,
      "  name = \"simple\""_cp,
      "  input = [2, 3]"_cp,
      "  output = [5]"_cp,
      "  [[case]]"_cp,
      "  input = [2147483647, 1]"_cp,
      "  error = \"Переполнение при сложении\"  # исполнение кончается этой ошибкой"_cp,
      "  hidden = true                       # ни ввода, ни вывода в отчете"_cp,
      "Пример: rudoro-batch grade sum.toml class"_cp,
      "  Сумма двух чисел"_cp,
      "  файл            язык     пройдено  первый непройденный случай"_cp,
      "  class/anna.pas  Паскаль  2/2"_cp,
      "  class/dima.avt  Автокод  0/2       simple: ввод 2 3; ждали 5; получили -1"_cp,
      "  Файлов, прошедших все случаи: 1 из 2"_cp,
      ""_cp,
      "Коды завершения:"_cp,
      "  0   трансляция прошла успешно, программа дошла до останова"_cp,
      "  1   ошибка трансляции"_cp,
      "  2   ошибка при исполнении"_cp,
      "  3   достигнут предел числа команд"_cp,
      "  4   для ввода не осталось чисел или число неверно"_cp,
      "  64  ошибка в командной строке"_cp,
      "  66  файл не читается"_cp,
      "  71  системе не хватает ресурсов (памяти, дескрипторов файлов)"_cp,
      "  74  ошибка записи вывода (например, диск полон)"_cp,
      "grade: 0 - все файлы прошли все случаи, 1 - не все, 64 - ошибка в командной"_cp,
      "строке или в задании (ЗАДАНИЕ:СТРОКА:СТОЛБЕЦ: сообщение), 66 - не читается"_cp,
      "задание или папка."_cp,
  };
}

std::string VersionText() {
  return std::string("rudoro-batch ") + core::kVersion + "\n";
}

}  // namespace batch
