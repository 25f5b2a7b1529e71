// SPDX-License-Identifier: MIT
// The real program on terminals with fewer colours than tmux's own: eight
// colours (the Linux console, a plain xterm), none (a VT100), and one that
// cannot place its cursor.
#include <gtest/gtest.h>

#include <sstream>

#include "tmux_session.h"

namespace e2e {
namespace {

// The captured rows with their SGR codes.
std::vector<std::string> ColouredRows(TmuxSession& tmux) {
  std::vector<std::string> rows;
  std::istringstream screen(tmux.ScreenWithColors());
  for (std::string line; std::getline(screen, line);) rows.push_back(line);
  return rows;
}

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// Polls until the row (1-based) with its SGR codes holds the part: the rows
// of a screen reach the terminal one after another.
bool WaitForColouredRow(TmuxSession& tmux, int row, std::string_view part) {
  return PollUntil([&] {
    std::vector<std::string> rows = ColouredRows(tmux);
    return static_cast<int>(rows.size()) >= row && Contains(rows[row - 1], part);
  });
}

TEST(TerminalsEndToEnd, EightColoursShowTheSchemeInTheirColours) {
  for (const char* term : {"linux", "xterm"}) {
    TmuxSession tmux(80, 25, term);
    tmux.Start();
    ASSERT_TRUE(tmux.WaitFor("Главное Меню")) << term;
    EXPECT_TRUE(tmux.WaitForWithColors("\033[41m")) << term;  // red title bar
    EXPECT_TRUE(tmux.WaitForWithColors("\033[46m        Программирование на ЯМК")) << term;
    tmux.Keys({"Down"});
    ASSERT_TRUE(tmux.WaitFor("Главное Меню")) << term;
    tmux.Keys({"F10"});
    EXPECT_EQ(tmux.WaitExit(), 0) << term;
  }
}

// Without colours the highlighted item is drawn in reverse video, the other
// items plainly, and the highlight follows the arrow keys.
TEST(TerminalsEndToEnd, WithoutColoursTheHighlightIsReverseVideo) {
  TmuxSession tmux(80, 25, "vt100");
  tmux.Start();
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  EXPECT_TRUE(WaitForColouredRow(tmux, 11, "\033[7m        Программирование на ЯМК"));
  EXPECT_TRUE(WaitForColouredRow(tmux, 12, "║      Программирование на Автокоде      ║"));
  tmux.Keys({"Down"});
  EXPECT_TRUE(WaitForColouredRow(tmux, 12, "\033[7m      Программирование на Автокоде"));
  EXPECT_TRUE(WaitForColouredRow(tmux, 11, "║        Программирование на ЯМК         ║"));
  tmux.Keys({"F10"});
  EXPECT_EQ(tmux.WaitExit(), 0);
}

TEST(TerminalsEndToEnd, ATerminalThatCannotPlaceItsCursorIsRefused) {
  TmuxSession tmux(80, 25, "dumb");
  tmux.Start();
  EXPECT_EQ(tmux.WaitExit(), 1);
  EXPECT_TRUE(tmux.WaitFor("rudoro: this terminal (TERM=dumb) cannot position the cursor."));
}

}  // namespace
}  // namespace e2e
