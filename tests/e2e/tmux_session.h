// SPDX-License-Identifier: MIT
// Drives the real build/rudoro in a private tmux server: start it in a fresh
// folder, send keys, read the screen back. Each session owns its server and
// kills it at the end.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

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

  // Key names as tmux knows them ("F1", "Down", "Enter", "Escape", "C-Home");
  // after Escape it waits past the program's Esc delay.
  void Keys(std::initializer_list<std::string_view> names);
  // Several key names ("Escape Down") sent in one write, as a fast typist or
  // a slow line delivers them.
  void KeysInOneWrite(std::string_view namesWithBlanks);
  void Text(std::string_view utf8);     // literal text
  void Hex(std::string_view hexBytes);  // raw bytes such as "3b" for a lone ";"
  // Key names and literal texts (`literal` true) in one go, as fast as tmux
  // takes them.
  struct Press {
    std::string name;
    bool literal = false;
  };
  void Presses(const std::vector<Press>& presses);
  void Resize(int width, int height);
  // Sends a signal to the program (the child of the pane's shell).
  void Signal(const char* name);

  std::vector<std::string> Rows();  // the screen as text, one string per row
  std::string Row(int row);         // 1-based
  std::string ScreenWithColors();   // with SGR codes
  // Polls the screen until it contains the text; false after the time-out.
  bool WaitFor(std::string_view utf8, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // The same on the screen with its SGR codes.
  bool WaitForWithColors(std::string_view utf8WithCodes,
                         std::chrono::milliseconds timeout = std::chrono::seconds(5));
  bool WaitForRow(int row, std::string_view utf8,
                  std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Waits for the program to end; returns its exit code, or -1 after the time-out.
  int WaitExit(std::chrono::milliseconds timeout = std::chrono::seconds(5));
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

// Quoted for the shell as one word.
std::string Quote(std::string_view text);

// A UTF-8 text padded with blanks to a width in characters, as a captured row.
std::string PadRow(std::string_view utf8, int width = 80);

// The directory of the built program, from the test environment.
std::string BinaryDir();

}  // namespace e2e
