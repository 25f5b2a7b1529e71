// SPDX-License-Identifier: MIT
#include "batch/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "core/version.h"
#include "platform/cp866.h"
#include "platform/host_files.h"

namespace batch {
namespace {

using platform::DisplayName;
using platform::literals::operator""_cp;

// The options of the commands; a value option's value is checked when it is
// read into the command.
enum class Takes { Flag, Value };

// One row of the option table. The action is the single command that accepts the option, and takes
// decides whether TakeOption looks for a value.
struct OptionRule {
  std::string_view name;
  Takes takes;
  Action action;  // the command it belongs to
};

// TakeOption checks against this table before CLI11 sees a word, so it must agree with Declare. An
// option missing here is refused as unknown; one listed here but not declared there passes the
// check and then fails in Bind with only the general message.
constexpr OptionRule kOptions[] = {
    {"--input", Takes::Value, Action::Run},    {"--max-steps", Takes::Value, Action::Run},
    {"--trace", Takes::Flag, Action::Run},     {"--jobs", Takes::Value, Action::Grade},
    {"--format", Takes::Value, Action::Grade}, {"--output", Takes::Value, Action::Grade},
    {"--details", Takes::Flag, Action::Grade}, {"--recursive", Takes::Flag, Action::Grade},
    {"--summary", Takes::Flag, Action::Grade},
};

// translate reads only files; the options of run are refused by name.
Action OwnerOf(Action action) {
  // Mapping Translate to Run lets "translate --trace" be recognised as an option of run, so that
  // TakeOption can say so instead of calling it unknown.
  return action == Action::Translate ? Action::Run : action;
}

// Compares the whole name, so abbreviations such as "--max" are not found. Returns nullptr for an
// unknown name.
const OptionRule* FindOption(std::string_view name) {
  for (const OptionRule& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// A lone "-" is not an option and passes on as an ordinary word. Anything longer that starts with
// a dash is one, including "-5".
bool IsOption(std::string_view arg) {
  return arg.size() > 1 && arg.front() == '-';
}

// The option at args[i] known to its command and of its shape, with its
// value as the parser takes it whatever it looks like: "--name=value", or
// "--name" and an empty word.
bool TakeOption(const std::vector<std::string>& args, size_t& i, Action action,
                std::vector<std::string>& words, std::string& error) {
  std::string_view arg = args[i];
  size_t equals = arg.find('=');
  // Without an equals sign find gives npos, and substr then takes the whole argument as the name.
  // With "--jobs=4" the name is "--jobs".
  std::string_view name = arg.substr(0, equals);
  const OptionRule* option = FindOption(name);
  // An option of another command counts as unknown too, so "run --jobs 4" is refused here.
  if (option == nullptr || option->action != OwnerOf(action)) {
    error = "неизвестная опция "_cp + DisplayName(name);
    if (action == Action::Grade) error += " команды grade"_cp;
    return false;
  }
  // Only options of run get this far for translate, which is why the message can name that
  // command.
  if (action == Action::Translate) {
    error = "опция "_cp + DisplayName(name) + " только для команды run"_cp;
    return false;
  }
  bool hasValue = equals != std::string_view::npos;
  if (option->takes == Takes::Flag && hasValue) {
    error = "опция "_cp + DisplayName(name) + " без значения"_cp;
    return false;
  }
  if (option->takes == Takes::Flag) {
    words.emplace_back(name);
    return true;
  }
  // The value would be the next argument, so an option in last place has none. Testing this first
  // keeps args[++i] below within bounds.
  if (!hasValue && i + 1 == args.size()) {
    error = "нет значения опции "_cp + DisplayName(name);
    return false;
  }
  // The next argument is taken whatever it looks like: "--input --trace" reads from a file named
  // "--trace". Advancing i, which belongs to the loop in Words, keeps the value from being handled
  // again as a word of its own.
  std::string value = hasValue ? std::string(arg.substr(equals + 1)) : args[++i];
  // An empty value travels as a separate empty word, so "--input=" and "--input" followed by an
  // empty argument reach the parser alike. RunOptions and GradeOptions can then refuse it with
  // their own messages.
  if (value.empty()) {
    words.emplace_back(name);
    words.emplace_back();
  } else {
    // Joining name and value keeps a value that starts with a dash attached to its option:
    // "--input" and "-" become "--input=-".
    words.push_back(std::string(name) + "=" + value);
  }
  return true;
}

// The arguments after the command word as the parser takes them.
bool Words(const std::vector<std::string>& args, Action action, std::vector<std::string>& words,
           std::string& error) {
  // Starts at 1 because args[0] is the command word, already read by ParseAction.
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--") {
      // The "--" itself is copied along with the rest, because the parser needs it to take the
      // words after it as positionals even when they start with a dash.
      words.insert(words.end(), args.begin() + static_cast<long>(i), args.end());
      return true;
    }
    if (!IsOption(args[i])) {
      words.push_back(args[i]);
    } else if (!TakeOption(args, i, action, words, error)) {
      return false;
    }
  }
  return true;
}

// Digits only, within the range of the counter.
template <typename Count>
bool ParseCount(std::string_view text, Count& count) {
  // from_chars accepts a minus sign for signed types, so the first character is checked here to
  // refuse "-5".
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), count);
  // Comparing end with the end of the text refuses trailing characters, as in "12x", where
  // from_chars alone would succeed with 12. A number too large for Count fails through status and
  // leaves count unchanged.
  return status == std::errc() && end == text.data() + text.size();
}

// Names match exactly, in lower case only. On failure format keeps its earlier value.
bool ParseFormat(std::string_view text, grade::GradeFormat& format) {
  constexpr std::pair<std::string_view, grade::GradeFormat> kFormats[] = {
      {"table", grade::GradeFormat::Table},
      {"csv", grade::GradeFormat::Csv},
      {"json", grade::GradeFormat::Json},
      {"xlsx", grade::GradeFormat::Xlsx}};
  for (const auto& [name, value] : kFormats) {
    if (text == name) {
      format = value;
      return true;
    }
  }
  return false;
}

// What the parser bound, as text.
struct Bound {
  std::vector<std::string> positionals;
  // Counts and the format stay text here, so that ParseCount and ParseFormat judge them and the
  // user gets the messages of this program, not those of CLI11.
  std::string input, maxSteps, jobs, format, output;
  bool trace = false, details = false, summary = false, recursive = false;
};

// Binds the options to the fields of bound by reference, so bound must stay alive and in place
// until parsing is over.
void Declare(CLI::App& app, Action action, Bound& bound) {
  auto value = [&app](const char* name, std::string& text) {
    // A repeated option is not an error; its last value wins, so "--jobs 2 --jobs 8" gives 8.
    app.add_option(name, text)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  };
  app.add_option("positionals", bound.positionals);
  if (OwnerOf(action) == Action::Run) {  // refused for translate before they are bound
    value("--input", bound.input);
    value("--max-steps", bound.maxSteps);
    app.add_flag("--trace", bound.trace);
  } else if (action == Action::Grade) {
    value("--jobs", bound.jobs);
    value("--format", bound.format);
    value("--output", bound.output);
    app.add_flag("--details", bound.details);
    app.add_flag("--summary", bound.summary);
    app.add_flag("--recursive", bound.recursive);
  }
}

// The words bound by CLI11; false only for what the check of the words let through.
bool Bind(std::vector<std::string> words, Action action, Bound& bound, CLI::App& parser) {
  Declare(parser, action, bound);
  // Called without a name, this removes the help flag CLI11 adds by itself. ParseCommandLine has
  // already answered "--help".
  parser.set_help_flag();
  std::reverse(words.begin(), words.end());  // CLI11 takes the last word first
  try {
    parser.parse(words);
  } catch (const CLI::ParseError&) {  // CLI11 tells its refusals by exceptions only
    return false;
  }
  return true;
}

// Serves translate as well as run. Translate arrives with no options, but count throws for an
// option that was never declared, so Declare must go on declaring the options of run for both.
bool RunOptions(const CLI::App& app, const Bound& bound, Command& command, std::string& error) {
  command.trace = bound.trace;
  // The count tells an option given with an empty value, which is refused, from one not given at
  // all, which leaves hasInput unset.
  if (app.count("--input") > 0) {
    command.hasInput = true;
    command.input = bound.input;
    if (command.input.empty()) {
      error = "пустое имя файла в --input"_cp;
      return false;
    }
  }
  // ParseCount runs only if the option was given; otherwise maxSteps keeps the default of Command.
  // Zero is accepted.
  if (app.count("--max-steps") > 0 && !ParseCount(bound.maxSteps, command.maxSteps)) {
    error = "--max-steps ждет целое число от 0, а не "_cp + DisplayName(bound.maxSteps);
    return false;
  }
  command.files = bound.positionals;
  if (!command.files.empty()) return true;
  error = "не указан файл программы"_cp;
  return false;
}

bool GradeOptions(const CLI::App& app, const Bound& bound, grade::GradeCommand& command,
                  std::string& error) {
  command.details = bound.details;
  command.summary = bound.summary;
  command.recursive = bound.recursive;
  // The range is tested only after ParseCount has succeeded, so it judges the number just read.
  // "0" parses as a count but is refused by the lower limit.
  if (app.count("--jobs") > 0 && (!ParseCount(bound.jobs, command.jobs) || command.jobs < 1 ||
                                  command.jobs > grade::kMaxJobs)) {
    error = "--jobs ждет целое число от 1 до 1024, а не "_cp + DisplayName(bound.jobs);
    return false;
  }
  if (app.count("--format") > 0 && !ParseFormat(bound.format, command.format)) {
    error = "--format ждет table, csv, json или xlsx, а не "_cp + DisplayName(bound.format);
    return false;
  }
  if (app.count("--output") > 0) {
    command.output = bound.output;
    if (command.output.empty()) {
      error = "пустое имя файла в --output"_cp;
      return false;
    }
  }
  // Needs both the final format and the final output name, so it follows the reading of both. The
  // order of the two options on the command line does not matter.
  if (command.format == grade::GradeFormat::Xlsx && command.output.empty()) {
    error = "--format xlsx пишет книгу только в файл: нужна --output ФАЙЛ"_cp;
    return false;
  }
  // Must precede front(), which is undefined on an empty vector.
  if (bound.positionals.empty()) {
    error = "grade ждет файл задания и файлы или папки программ"_cp;
    return false;
  }
  // The first positional is the task and the others are the programs: "grade sum.toml class" gives
  // the task "sum.toml" and the single path "class". A task alone leaves paths empty and gets its
  // own message below.
  command.task = bound.positionals.front();
  command.paths.assign(bound.positionals.begin() + 1, bound.positionals.end());
  if (!command.paths.empty()) return true;
  error = "grade: не указаны файлы или папки программ"_cp;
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

// Works in stages, each of which may end with false and a message in code page 866: help or
// version, the command word, the check of each option by Words, the binding by CLI11, and the
// checks of values. Command is reset first, so options not given keep their defaults. After a
// failure it may be partly filled and should not be used.
bool ParseCommandLine(const std::vector<std::string>& args, Command& command, std::string& error) {
  command = Command{};
  // Help and version win over any other error in the line, and the first of the two decides. The
  // search ends at "--", after which "--help" is an ordinary word. It looks at every argument
  // before that, even one standing where an option's value would be.
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "--version") {
      command.action = arg == "--help" ? Action::Help : Action::Version;
      return true;
    }
  }
  // Guards args[0] below; it can wait until after the loop, which does nothing for an empty list.
  if (args.empty()) {
    error = "не указана команда: translate, run или grade"_cp;
    return false;
  }
  if (!ParseAction(args[0], command, error)) return false;
  std::vector<std::string> words;
  if (!Words(args, command.action, words, error)) return false;
  // Declared before the parser, which refers to its fields, so that it is destroyed after it. Both
  // are still needed after Bind: the option checks read the texts from bound and ask the parser
  // which options were given.
  Bound bound;
  CLI::App parser;
  if (!Bind(std::move(words), command.action, bound, parser)) {
    error = "командная строка не разобрана"_cp;
    return false;
  }
  if (command.action == Action::Grade) return GradeOptions(parser, bound, command.grade, error);
  return RunOptions(parser, bound, command, error);
}

// Gives the lines in code page 866 and without line ends; RunAction converts each to UTF-8 and
// adds the end. Defaults, limits and exit codes appear here as plain text, so a change to one of
// them in the code must be repeated here by hand.
std::vector<std::string> HelpLines() {
  return {
      "Использование:"_cp,
      "  rudoro-batch translate ФАЙЛ..."_cp,
      "  rudoro-batch run ФАЙЛ... [--input ФАЙЛ|-] [--max-steps N] [--trace]"_cp,
      "  rudoro-batch grade ЗАДАНИЕ ФАЙЛ|ПАПКА... [--jobs N] [--output ФАЙЛ]"_cp,
      "                     [--format table|csv|json|xlsx] [--details] [--summary]"_cp,
      "                     [--recursive]"_cp,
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
      "           пройдено случаев из всех, баллы и первый непройденный случай; под"_cp,
      "           таблицей - итоги класса по случаям и средний балл."_cp,
      "  --jobs N         сколько файлов проверять сразу (по умолчанию по числу ядер)."_cp,
      "  --format ФОРМАТ  table - таблица, csv - для электронных таблиц, json - для"_cp,
      "                   программ (все случаи каждого файла), xlsx - книга с листами"_cp,
      "                   \"Итоги\" и \"Случаи\" (только с --output)."_cp,
      "  --output ФАЙЛ    отчет в файл: целиком или никак (при ошибке файл не меняется)."_cp,
      "  --details        в таблице и csv - строка на каждый случай каждого файла."_cp,
      "  --summary        в csv - строка на каждый случай: сколько файлов его прошли."_cp,
      "  --recursive      файлы и во вложенных папках."_cp,
      "error = \"Неопределен операнд по адресу\" без адреса - эта ошибка где угодно."_cp,
      "Задание - файл TOML:"_cp,
      "  title = \"Сумма двух чисел\""_cp,
      "  languages = [\"pas\", \"avt\", \"jmk\"]  # какие файлы папок проверять"_cp,
      "  max_steps = 100000                  # предел команд на случай (1000000)"_cp,
      "  max_outputs = 10000                 # предел выведенных чисел (10000)"_cp,
      "  # reference = \"teacher.pas\"         # эталон: случай без output и error ждет"_cp,
      "                                      # того же, что дает эталон"_cp,
      "  [[case]]"_cp,
      "  # name = \"simple\"                   # имя случая в отчете (\"случай 1\")"_cp,
      "  input = [2, 3]"_cp,
      "  output = [5]"_cp,
      "  points = 2                          # баллы за случай (1)"_cp,
      "  [[case]]"_cp,
      "  input = [2147483647, 1]"_cp,
      "  error = \"Переполнение при сложении\"  # исполнение кончается этой ошибкой"_cp,
      "  hidden = true                       # ни ввода, ни вывода в отчете"_cp,
      "  max_steps = 500                     # свой предел команд у случая"_cp,
      "Пример: rudoro-batch grade sum.toml class"_cp,
      "  Сумма двух чисел"_cp,
      "  файл            язык     пройдено  баллы  первый непройденный случай"_cp,
      "  class/anna.pas  Паскаль  2/2       3/3"_cp,
      "  class/dima.avt  Автокод  0/2       0/3    случай 1: ввод 2 3; ждали 5; получили -1"_cp,
      "  Файлов, прошедших все случаи: 1 из 2"_cp,
      "  Средний балл: 1,5 из 3"_cp,
      "  случай 1: прошли 1 из 2"_cp,
      "  случай 2: прошли 1 из 2"_cp,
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
      "строке или в задании (ЗАДАНИЕ:СТРОКА:СТОЛБЕЦ: сообщение; эталон, который не"_cp,
      "транслируется или не доходит до останова), 66 - не читается задание, эталон"_cp,
      "или папка, 71 - не хватает ресурсов, 74 - отчет не записан."_cp,
  };
}

// Unlike the help lines, this text brings its own line end and is written as it is.
std::string VersionText() {
  return std::string("rudoro-batch ") + core::kVersion + "\n";
}

}  // namespace batch
