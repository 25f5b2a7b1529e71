// SPDX-License-Identifier: MIT
#include "tmux_session.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace e2e {

// Wraps the text in single quotes, where the shell expands nothing. A quote inside closes the
// string, adds an escaped quote and opens it again, so it's becomes 'it'\''s'. The result can be
// quoted again, as Start does with a script that already holds quoted paths.
std::string Quote(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

namespace {

// Returns what the command wrote to its standard output. The exit status is dropped and a failed
// popen gives an empty string, so callers can't tell a failure from a command that printed
// nothing.
std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

// Together with the process id this gives every session its own server name, both within one test
// binary and between binaries running at once.
int counter = 0;

}  // namespace

bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Asked before the clock is read, so a time-out of zero still makes one check. WaitExit(0)
    // relies on this to look without waiting.
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

namespace {

// `seen` lives outside the lambda so that the failure message shows the row from the last poll,
// and so that the view handed to `wanted` stays valid during the call.
testing::AssertionResult RowWhen(TmuxSession& tmux, int row,
                                 const std::function<bool(std::string_view)>& wanted,
                                 std::string_view what, std::string_view text) {
  std::string seen;
  if (PollUntil([&] { return wanted(seen = tmux.Row(row)); })) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "row " << row << " reads\n\"" << seen << "\"\n"
                                     << what << "\n\"" << text << "\"";
}

}  // namespace

testing::AssertionResult RowReads(TmuxSession& tmux, int row, std::string_view expected) {
  return RowWhen(
      tmux, row, [&](std::string_view seen) { return seen == expected; }, "not", expected);
}

testing::AssertionResult RowHolds(TmuxSession& tmux, int row, std::string_view part) {
  return RowWhen(
      tmux, row, [&](std::string_view seen) { return seen.find(part) != std::string_view::npos; },
      "without", part);
}

testing::AssertionResult RowBegins(TmuxSession& tmux, int row, std::string_view start) {
  return RowWhen(
      tmux, row, [&](std::string_view seen) { return seen.starts_with(start); },
      "not beginning with", start);
}

testing::AssertionResult ScreenReads(TmuxSession& tmux, const std::vector<std::string>& expected) {
  std::vector<std::string> seen;
  // The vectors must also agree in length. In the report below, a row that only one side has
  // appears as "(none)" on the other.
  if (PollUntil([&] { return (seen = tmux.Rows()) == expected; })) {
    return testing::AssertionSuccess();
  }
  testing::AssertionResult failure = testing::AssertionFailure();
  for (size_t row = 0; row < std::max(seen.size(), expected.size()); ++row) {
    const std::string shown = row < seen.size() ? seen[row] : "(none)";
    const std::string wanted = row < expected.size() ? expected[row] : "(none)";
    if (shown != wanted) {
      failure << "row " << row + 1 << " reads\n\"" << shown << "\"\nnot\n\"" << wanted << "\"\n";
    }
  }
  return failure;
}

std::string PadRow(std::string_view utf8, int width) {
  int characters = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "Ж" is two bytes but counts
  // as one, so at width 80 it gets 79 blanks. A longer text is returned uncut.
  for (char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return std::string(utf8) + std::string(std::max(0, width - characters), ' ');
}

std::string BinaryDir() {
  return RUDORO_BUILD_DIR;
}

TmuxSession::TmuxSession(int width, int height, std::string term)
    : width_(width), height_(height), term_(std::move(term)) {
  server_ = "rudoro-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
  // mkdtemp writes the final name into this buffer, so it must be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/rudoro-e2e-XXXXXX";
  folder_ = mkdtemp(pattern);
}

TmuxSession::~TmuxSession() {
  // The server goes first, so that the pane is being shut down before its folder is removed. The
  // error_code overload keeps a failed removal from throwing out of the destructor.
  Tmux("kill-server");
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
}

// The arguments pass through the shell, so callers quote whatever it must not interpret. -f
// /dev/null keeps the user's tmux configuration out. Error messages are discarded, and a failed
// call looks like empty output.
std::string TmuxSession::Tmux(const std::string& arguments) {
  return RunCommand("tmux -L " + server_ + " -f /dev/null " + arguments + " 2>/dev/null");
}

std::string TmuxSession::Script() const {
  // Made absolute because the script changes into the session's folder before it runs the program.
  std::string program = std::filesystem::absolute(BinaryDir() + "/rudoro").string();
  // The pane's TERM is the server's default-terminal whatever new-session is
  // told, so the script sets it itself.
  return "export TERM=" + Quote(term_) + "; cd " + Quote(folder_) + " && echo " +
         std::string(kMarker) + " && " + launcher_ + " " + Quote(program) +
         "; code=$?; stty -a > " + Quote(folder_ + "/.stty") + "; echo $code > " +
         Quote(folder_ + "/.exit") + "; sleep 600";
}

void TmuxSession::Start(const std::string& launcher) {
  launcher_ = launcher;
  Tmux("new-session -d -s main -x " + std::to_string(width_) + " -y " + std::to_string(height_) +
       " -e TERM=" + term_ + " -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8" +
       // the tester's own colour file must not change the screens
       " -e XDG_CONFIG_HOME=" + Quote(folder_ + "/.config") + " " + Quote(Script()));
  Tmux("set-option -g default-terminal " + term_);
}

// The program runs again in the same pane: the session and its server stay
// (a server whose last session ends shuts down, racing the next start).
void TmuxSession::Restart() {
  // The old exit code must be gone before the new run begins, or WaitExit would return it at once.
  std::error_code error;
  std::filesystem::remove(folder_ + "/.exit", error);
  std::filesystem::remove(folder_ + "/.stty", error);
  Tmux("respawn-pane -k -t main " + Quote(Script()));
}

void TmuxSession::Keys(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (name == "Escape") {
      PressesAndWaitForChange({{std::string(name)}}, kEscapeWait);
    } else {
      Tmux("send-keys -t main " + std::string(name));
    }
  }
}

void TmuxSession::KeysInOneWrite(std::string_view namesWithBlanks) {
  // Left unquoted on purpose: the shell splits "Escape Down" into two key arguments of one
  // send-keys.
  Tmux("send-keys -t main " + std::string(namesWithBlanks));
}

void TmuxSession::Text(std::string_view utf8) {
  // -l sends the characters themselves; without it a text such as "Enter" would be pressed as that
  // key.
  Tmux("send-keys -t main -l " + Quote(utf8));
}

void TmuxSession::Hex(std::string_view hexBytes) {
  Tmux("send-keys -t main -H " + std::string(hexBytes));
}

void TmuxSession::Presses(const std::vector<Press>& presses) {
  std::string commands;
  for (const Press& press : presses) {
    // The escaped semicolon reaches tmux as its own command separator, so one tmux call carries
    // all the presses. A literal "1" and then Enter become send-keys -t main -l '1' \; send-keys
    // -t main 'Enter'.
    if (!commands.empty()) commands += " \\; ";
    commands +=
        std::string("send-keys -t main ") + (press.literal ? "-l " : "") + Quote(press.name);
  }
  if (!commands.empty()) Tmux(commands);
}

bool TmuxSession::PressesAndWaitForChange(const std::vector<Press>& presses,
                                          std::chrono::milliseconds timeout) {
  // Captured before sending, since a quick reaction would otherwise already be part of the
  // reference screen and go unnoticed.
  const std::string before = ScreenWithColors();
  Presses(presses);
  return PollUntil([&] { return ScreenWithColors() != before; }, timeout);
}

void TmuxSession::Resize(int width, int height) {
  // Rows pads to width_, so it has to follow the window.
  width_ = width;
  height_ = height;
  Tmux("resize-window -t main -x " + std::to_string(width) + " -y " + std::to_string(height));
}

void TmuxSession::Signal(const char* name) {
  // pane_pid is the shell, so pkill looks among its children for the exact name. The trailing
  // newline is trimmed because it would cut the command in two.
  std::string shell = Tmux("list-panes -t main -F '#{pane_pid}'");
  while (!shell.empty() && (shell.back() == '\n' || shell.back() == ' ')) shell.pop_back();
  RunCommand(std::string("pkill -") + name + " -P " + shell + " -x rudoro");
}

std::vector<std::string> TmuxSession::Rows() {
  std::vector<std::string> rows;
  std::istringstream screen(Tmux("capture-pane -p -N -t main"));
  // Cells a terminal cleared with "erase line" come without their blanks.
  for (std::string line; std::getline(screen, line);) rows.push_back(PadRow(line, width_));
  return rows;
}

std::string TmuxSession::Row(int row) {
  auto rows = Rows();
  return row >= 1 && row <= static_cast<int>(rows.size()) ? rows[row - 1] : std::string();
}

std::string TmuxSession::ScreenWithColors() {
  return Tmux("capture-pane -p -e -N -t main");
}

bool TmuxSession::WaitFor(std::string_view utf8, std::chrono::milliseconds timeout) {
  return WaitForCapture("capture-pane -p -N -t main", utf8, timeout);
}

bool TmuxSession::WaitForWithColors(std::string_view utf8WithCodes,
                                    std::chrono::milliseconds timeout) {
  return WaitForCapture("capture-pane -p -e -N -t main", utf8WithCodes, timeout);
}

// Searches the raw capture, without the padding Rows adds, and rows are separated by newlines, so
// a text running over two rows is not found.
bool TmuxSession::WaitForCapture(const std::string& capture, std::string_view text,
                                 std::chrono::milliseconds timeout) {
  return PollUntil([&] { return Tmux(capture).find(text) != std::string::npos; }, timeout);
}

bool TmuxSession::WaitForRow(int row, std::string_view utf8, std::chrono::milliseconds timeout) {
  return PollUntil([&] { return Row(row).find(utf8) != std::string::npos; }, timeout);
}

std::string TmuxSession::TerminalModesAfterExit() {
  std::ifstream file(folder_ + "/.stty");
  std::stringstream modes;
  modes << file.rdbuf();
  return modes.str();
}

std::string TmuxSession::PaneModes() {
  std::string modes = Tmux(
      "display -p -t main '#{keypad_cursor_flag} #{keypad_flag} #{cursor_flag} #{alternate_on}'");
  while (!modes.empty() && modes.back() == '\n') modes.pop_back();
  return modes;
}

std::string TmuxSession::TtyModes() {
  std::string tty = Tmux("display -p -t main '#{pane_tty}'");
  while (!tty.empty() && tty.back() == '\n') tty.pop_back();
  return RunCommand("stty -a -F " + Quote(tty));
}

int TmuxSession::WaitExit(std::chrono::milliseconds timeout) {
  int code = -1;
  PollUntil(
      [&] {
        std::ifstream file(folder_ + "/.exit");
        int written = -1;
        // The shell creates the file before echo fills it, so an empty file counts as not ended
        // yet and is opened afresh at the next poll. Script writes .stty before .exit, so the
        // terminal modes are complete once a code is read here.
        if (!(file >> written)) return false;
        code = written;
        return true;
      },
      timeout);
  return code;
}

}  // namespace e2e
