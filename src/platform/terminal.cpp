// SPDX-License-Identifier: MIT
#include "platform/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/cp866.h"
#include "platform/monochrome.h"

namespace platform {
namespace {

// At most 60 screen updates a second while the program only polls, and a
// look at the keys about once a millisecond, so that an automatic run spends
// its time running.
constexpr auto kFrameInterval = std::chrono::microseconds(16667);
constexpr auto kPollInterval = std::chrono::milliseconds(1);
constexpr int kCtrlHomeCode = KEY_MAX + 1;
constexpr int kCtrlEndCode = KEY_MAX + 2;

// What a signal handler needs to give the terminal back; only
// async-signal-safe calls are made with it. Once the terminal has been handed
// back (`handedBack`), a signal only ends the process.
struct SavedTerminal {
  termios modes{};
  bool saved = false;
  char reset[128] = {};
  size_t resetLength = 0;
  volatile sig_atomic_t handedBack = 0;
};
SavedTerminal savedTerminal;

// Every signal whose default action ends the process. SIGXFSZ is among them,
// though main ignores it so that a file-size limit fails a save instead.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                  SIGFPE,  SIGSEGV, SIGUSR1,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                                  SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS};

void RestoreFromSignal(int signal) {
  if (savedTerminal.handedBack == 0) {
    if (savedTerminal.resetLength > 0) {
      ssize_t ignored = write(STDOUT_FILENO, savedTerminal.reset, savedTerminal.resetLength);
      (void)ignored;
    }
    if (savedTerminal.saved) tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal.modes);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void AppendReset(std::string_view sequence) {
  size_t room = sizeof(savedTerminal.reset) - savedTerminal.resetLength;
  if (sequence.size() > room) return;
  std::memcpy(savedTerminal.reset + savedTerminal.resetLength, sequence.data(), sequence.size());
  savedTerminal.resetLength += sequence.size();
}

void AppendCapability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value != nullptr && value != reinterpret_cast<char*>(-1)) AppendReset(value);
}

// Undoes what start-up changed on the terminal: colours, cursor, keypad
// transmit mode and the alternate screen.
void InstallSignalHandlers() {
  AppendReset("\033[0m");
  AppendCapability("cnorm");
  AppendCapability("rmkx");
  AppendCapability("rmcup");
  AppendReset("\r\n");
  for (int signal : kEndingSignals) std::signal(signal, RestoreFromSignal);
}

// The terminal is the user's again. Curses' own stop handler would set it
// raw once more when a stopped process goes on, so it goes too.
void HandBackTerminal() {
  if (!isendwin()) endwin();
  savedTerminal.handedBack = 1;
  std::signal(SIGTSTP, SIG_DFL);
}

// The terminal is gone (closed, hung up) although no hang-up signal may have
// come: a process without a controlling terminal reads end of input forever.
bool InputHungUp() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) == 1 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// Ends the program the way a hang-up signal does: the handler restores what
// can be restored and the process ends by that signal, saving nothing.
[[noreturn]] void EndAsHangUp() {
  std::raise(SIGHUP);
  std::_Exit(128 + SIGHUP);
}

bool LocaleIsUtf8() {
  std::string codeset = nl_langinfo(CODESET);
  for (char& c : codeset) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return codeset == "utf-8" || codeset == "utf8";
}

bool ChooseUtf8Locale() {
  if (std::setlocale(LC_ALL, "") != nullptr && LocaleIsUtf8()) return true;
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8", "ru_RU.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) != nullptr && LocaleIsUtf8()) return true;
  }
  return false;
}

// The screens place every character: a terminal that cannot move its cursor
// (TERM=dumb) would show a blank screen. Looked up before anything is sent.
bool CanPositionTheCursor(std::string& error) {
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
    error = "rudoro cannot use this terminal (is TERM set?).";
    return false;
  }
  char* cup = tigetstr(const_cast<char*>("cup"));
  bool canPosition = cup != nullptr && cup != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  if (canPosition) return true;
  const char* term = std::getenv("TERM");
  error = std::string("rudoro: this terminal (TERM=") + (term != nullptr ? term : "") +
          ") cannot position the cursor.";
  return false;
}

int KeyOfCapability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return 0;
  int code = key_defined(value);
  return code > 0 ? code : 0;
}

KeyTable BuildKeyTable() {
  KeyTable table;
  for (int n = 1; n <= 10; ++n) table[KEY_F(n)] = {0, static_cast<uint8_t>(scan::F1 + n - 1)};
  table[KEY_HOME] = {0, scan::Home};
  table[KEY_A1] = {0, scan::Home};
  table[KEY_UP] = {0, scan::Up};
  table[KEY_PPAGE] = {0, scan::PgUp};
  table[KEY_A3] = {0, scan::PgUp};
  table[KEY_LEFT] = {0, scan::Left};
  table[KEY_RIGHT] = {0, scan::Right};
  table[KEY_END] = {0, scan::End};
  table[KEY_C1] = {0, scan::End};
  table[KEY_DOWN] = {0, scan::Down};
  table[KEY_NPAGE] = {0, scan::PgDn};
  table[KEY_C3] = {0, scan::PgDn};
  table[KEY_IC] = {0, scan::Ins};
  table[KEY_DC] = {0, scan::Del};
  table[KEY_BACKSPACE] = {key::Backspace, 0};
  table[KEY_ENTER] = {key::Enter, 0};
  // Ctrl+Home and Ctrl+End: the terminal's own names where it has them (tmux,
  // xterm), and the raw xterm and rxvt forms otherwise.
  for (const char* name : {"kHOM5"}) {
    if (int code = KeyOfCapability(name)) table[code] = {0, scan::CtrlHome};
  }
  for (const char* name : {"kEND5"}) {
    if (int code = KeyOfCapability(name)) table[code] = {0, scan::CtrlEnd};
  }
  for (const char* sequence : {"\033[1;5H", "\033[7^", "\033O5H"}) {
    if (key_defined(sequence) == 0) define_key(sequence, kCtrlHomeCode);
  }
  for (const char* sequence : {"\033[1;5F", "\033[8^", "\033O5F"}) {
    if (key_defined(sequence) == 0) define_key(sequence, kCtrlEndCode);
  }
  table[kCtrlHomeCode] = {0, scan::CtrlHome};
  table[kCtrlEndCode] = {0, scan::CtrlEnd};
  // Home and End as some terminals send them without a terminfo entry.
  for (const char* sequence : {"\033[H", "\033OH", "\033[1~", "\033[7~"}) {
    if (key_defined(sequence) == 0) define_key(sequence, KEY_HOME);
  }
  for (const char* sequence : {"\033[F", "\033OF", "\033[4~", "\033[8~"}) {
    if (key_defined(sequence) == 0) define_key(sequence, KEY_END);
  }
  return table;
}

constexpr short kPcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Sets up the colour pairs; true when the terminal has 16 foregrounds.
bool InitColors() {
  if (!has_colors()) return false;
  start_color();
  const bool sixteenColors = COLORS >= 16 && COLOR_PAIRS >= 129;
  int foregrounds = sixteenColors ? 16 : 8;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < foregrounds; ++fg) {
      short color = static_cast<short>(kPcToCurses[fg & 7] + (fg >= 8 ? 8 : 0));
      init_pair(static_cast<short>(1 + bg * foregrounds + fg), color, kPcToCurses[bg]);
    }
  }
  return sixteenColors;
}

void CellOf(uint8_t ch, uint8_t attr, bool sixteenColors, cchar_t& cell) {
  int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
  attr_t extra = (attr & 0x80) ? A_BLINK : A_NORMAL;
  short pair = 0;
  if (has_colors()) {
    if (sixteenColors) {
      pair = static_cast<short>(1 + bg * 16 + fg);
    } else {
      pair = static_cast<short>(1 + bg * 8 + (fg & 7));
      if (fg >= 8) extra |= A_BOLD;
    }
  } else {
    MonochromeLook look = MonochromeLookOf(attr);
    if (look.reverse) extra |= A_REVERSE;
    if (look.bold) extra |= A_BOLD;
  }
  wchar_t text[2] = {static_cast<wchar_t>(GlyphOf(ch)), 0};
  setcchar(&cell, text, extra, pair, nullptr);
}

}  // namespace

TerminalDevice::TerminalDevice() = default;

std::unique_ptr<TerminalDevice> TerminalDevice::Open(std::string& error) {
  if (!ChooseUtf8Locale()) {
    error = "rudoro needs a UTF-8 locale (such as C.UTF-8), and this machine has none.";
    return nullptr;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "rudoro must be started in a terminal.";
    return nullptr;
  }
  if (!CanPositionTheCursor(error)) return nullptr;
  savedTerminal.saved = tcgetattr(STDIN_FILENO, &savedTerminal.modes) == 0;
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    error = "rudoro cannot use this terminal (is TERM set?).";
    return nullptr;
  }
  std::unique_ptr<TerminalDevice> device(new TerminalDevice());
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  set_escdelay(25);
  curs_set(1);
  device->sixteenColors_ = InitColors();
  device->input_ = newpad(1, 1);
  keypad(device->input_, TRUE);
  device->keys_ = KeyDecoder(BuildKeyTable());
  InstallSignalHandlers();
  return device;
}

TerminalDevice::~TerminalDevice() {
  HandBackTerminal();
}

bool TerminalDevice::FitsScreen() const {
  return COLS >= kScreenWidth && LINES >= kScreenHeight;
}

void TerminalDevice::ShowSizeNotice() {
  erase();
  mvaddstr(0, 0, "Нужен терминал не меньше 80 × 25.");
  mvaddstr(1, 0, ("Сейчас: " + std::to_string(COLS) + " × " + std::to_string(LINES)).c_str());
  refresh();
  shownValid_ = false;
}

void TerminalDevice::Present(const TextScreen& screen) {
  latest_ = &screen;
  lastPresent_ = std::chrono::steady_clock::now();
  if (!FitsScreen()) {
    ShowSizeNotice();
    return;
  }
  cchar_t cell;
  for (int i = 0; i < kScreenCells; ++i) {
    if (shownValid_ && screen.chars[i] == shown_.chars[i] && screen.attrs[i] == shown_.attrs[i]) {
      continue;
    }
    CellOf(screen.chars[i], screen.attrs[i], sixteenColors_, cell);
    mvadd_wch(i / kScreenWidth, i % kScreenWidth, &cell);
  }
  shown_ = screen;
  shownValid_ = true;
  move(screen.cursorY - 1, screen.cursorX - 1);
  refresh();
}

// A frame that FrameDue announced is shown, and only that one: the program
// painted for it.
void TerminalDevice::PresentIfDue(const TextScreen& screen) {
  bool due =
      frameDue_ ? *frameDue_ : std::chrono::steady_clock::now() - lastPresent_ >= kFrameInterval;
  frameDue_.reset();
  if (due) Present(screen);
}

bool TerminalDevice::FrameDue() {
  frameDue_ = std::chrono::steady_clock::now() - lastPresent_ >= kFrameInterval;
  return *frameDue_;
}

std::chrono::nanoseconds TerminalDevice::PollInterval() const {
  return kPollInterval;
}

void TerminalDevice::Repaint() {
  erase();
  clearok(stdscr, TRUE);
  shownValid_ = false;
  if (latest_ != nullptr) Present(*latest_);
}

// The next input item: a character, a function-key code, or the end of a
// burst when nothing was waiting. Within an escape sequence the next item is
// only taken if it is there at once.
InputItem TerminalDevice::ReadItem(bool wait) {
  wtimeout(input_, wait && !keys_.Pending() ? -1 : 0);
  wint_t value = 0;
  int status = wget_wch(input_, &value);
  if (status == ERR) {
    if (InputHungUp()) EndAsHangUp();
    return InputItem{InputItem::Kind::EndOfBurst, 0};
  }
  if (status == KEY_CODE_YES) return InputItem{InputItem::Kind::FunctionCode, value};
  return InputItem{InputItem::Kind::Character, value};
}

// One key, or none when nothing is waiting and `wait` is false. Keys typed
// while the terminal is too small to show the picture are dropped.
std::optional<KeyEvent> TerminalDevice::ReadKey(bool wait) {
  for (;;) {
    if (auto key = keys_.Take()) {
      if (FitsScreen()) return key;
      continue;
    }
    InputItem item = ReadItem(wait);
    if (item.kind == InputItem::Kind::FunctionCode && item.value == KEY_RESIZE) {
      Repaint();
      continue;
    }
    bool nothingTyped = item.kind == InputItem::Kind::EndOfBurst && !keys_.Pending();
    keys_.Feed(item);
    if (nothingTyped && !wait) return std::nullopt;
  }
}

KeyEvent TerminalDevice::WaitKey(const TextScreen& screen) {
  Present(screen);
  for (;;) {
    if (auto key = ReadKey(true)) return *key;
  }
}

std::optional<KeyEvent> TerminalDevice::PollKey(const TextScreen& screen) {
  PresentIfDue(screen);
  return ReadKey(false);
}

void TerminalDevice::DiscardWaiting() {
  keys_.Reset();
  flushinp();
}

bool TerminalDevice::ShowsColors() const {
  return has_colors();
}

void TerminalDevice::Bell() {
  beep();
}

void TerminalDevice::Exit(int code) {
  if (latest_ != nullptr)
    Present(*latest_);  // the last picture, for terminals without an alternate screen
  HandBackTerminal();
  std::exit(code);
}

}  // namespace platform
