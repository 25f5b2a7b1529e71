// SPDX-License-Identifier: MIT
// Drives the real build/rudoro in a private tmux server: start it in a fresh
// folder, send keys, read the screen back. Each session owns its server and
// kills it at the end.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// How long a wait of the terminal tests lasts before it fails: ample for a
// machine that runs many test jobs at once, the sanitizer build among them.
inline constexpr std::chrono::seconds kWaitLimit{30};

class TmuxSession {
 public:
  // A private server and an 80 x 25 session (or the size given) running the
  // program in a new empty folder; TERM inside is `term`.
  explicit TmuxSession(int width = 80, int height = 25, std::string term = "tmux-256color");
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Starts the program; the shell prints a marker line first, so that the
  // screen after the program ends can be recognised. A launcher (a command
  // line that ends by running its arguments) goes before the program.
  void Start(const std::string& launcher = "");
  // Ends the session's program (if it still runs) and starts it again in the
  // same folder, as a user who restarts it.
  void Restart();
  const std::string& Folder() const { return folder_; }
  static constexpr std::string_view kMarker = "before-rudoro";

  // Key names as tmux knows them ("F1", "Down", "Enter", "Escape", "C-Home").
  // After Escape it waits for the change Esc causes on the screen (so that the
  // program has taken it as a key of its own before the next one comes), at
  // most kEscapeWait for an Esc that changes nothing.
  void Keys(std::initializer_list<std::string_view> names);
  // Several key names ("Escape Down") sent in one write, as a fast typist or
  // a slow line delivers them.
  void KeysInOneWrite(std::string_view namesWithBlanks);
  static constexpr std::chrono::milliseconds kEscapeWait{1000};
  void Text(std::string_view utf8);     // literal text
  void Hex(std::string_view hexBytes);  // raw bytes such as "3b" for a lone ";"
  // Key names and literal texts (`literal` true) in one go, as fast as tmux
  // takes them.
  struct Press {
    std::string name;
    bool literal = false;
  };
  void Presses(const std::vector<Press>& presses);
  // Sends the keys and waits until the screen (with its colours) differs
  // from what it was before them; false after the time-out.
  bool PressesAndWaitForChange(const std::vector<Press>& presses,
                               std::chrono::milliseconds timeout);
  void Resize(int width, int height);
  // Sends a signal to the program (the child of the pane's shell).
  void Signal(const char* name);

  std::vector<std::string> Rows();  // the screen as text, one string per row
  std::string Row(int row);         // 1-based
  std::string ScreenWithColors();   // with SGR codes
  // Polls the screen until it contains the text; false after the time-out.
  bool WaitFor(std::string_view utf8, std::chrono::milliseconds timeout = kWaitLimit);
  // The same on the screen with its SGR codes.
  bool WaitForWithColors(std::string_view utf8WithCodes,
                         std::chrono::milliseconds timeout = kWaitLimit);
  bool WaitForRow(int row, std::string_view utf8, std::chrono::milliseconds timeout = kWaitLimit);
  // Waits for the program to end; returns its exit code, or -1 after the time-out.
  int WaitExit(std::chrono::milliseconds timeout = kWaitLimit);
  // `stty -a` as the shell saw the terminal after the program ended.
  std::string TerminalModesAfterExit();
  // The pane's modes as the program set them: keypad transmit (cursor keys and
  // keypad), cursor shown, alternate screen, as "1 1 1 0".
  std::string PaneModes();
  // The pane's terminal settings now (`stty -a` of its tty), whoever runs in it.
  std::string TtyModes();

 private:
  std::string Tmux(const std::string& arguments);
  std::string Script() const;  // the pane's command line: the program and its end
  bool WaitForCapture(const std::string& capture, std::string_view text,
                      std::chrono::milliseconds timeout);

  std::string server_;
  std::string folder_;
  std::string launcher_;
  int width_, height_;
  std::string term_;
};

// Asks `done` every 20 ms until it holds; false when it still does not after
// the time-out. Every wait of the terminal tests is one of these.
bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kWaitLimit);

// A row as a test expects to read it, waited for: the rows of a screen reach
// the terminal one after another, so a row of the screen whose text was
// waited for may still be on its way. It reads `expected` whole, holds
// `part`, or begins with `start`; a failure shows the row as it reads at the
// time-out. ScreenReads is the same for every row.
testing::AssertionResult RowReads(TmuxSession& tmux, int row, std::string_view expected);
testing::AssertionResult RowHolds(TmuxSession& tmux, int row, std::string_view part);
testing::AssertionResult RowBegins(TmuxSession& tmux, int row, std::string_view start);
testing::AssertionResult ScreenReads(TmuxSession& tmux, const std::vector<std::string>& expected);

// Quoted for the shell as one word.
std::string Quote(std::string_view text);

// A UTF-8 text padded with blanks to a width in characters, as a captured row.
std::string PadRow(std::string_view utf8, int width = 80);

// The build folder of the program, the one the tests were built in.
std::string BinaryDir();

}  // namespace e2e
