// SPDX-License-Identifier: MIT
// Keys as a real terminal sends them: unknown escape sequences never type
// anything, Ctrl+Home and Ctrl+End arrive, Backspace works whether the
// terminal sends 127 or 8.
#include <gtest/gtest.h>

#include "source_editor_steps.h"
#include "tmux_session.h"

namespace e2e {
namespace {

TEST(KeysEndToEnd, UnknownSequencesAreSwallowedAndEditingKeysArrive) {
  for (const char* term : {"tmux-256color", "screen-256color", "xterm-256color"}) {
    TmuxSession tmux(80, 25, term);
    tmux.Start();
    OpenSourceEditor(tmux, kAutocodeItem);
    tmux.Text("AB");
    tmux.Hex("1b 5b 31 3b 39 39 58");  // ESC [ 1 ; 9 9 X: no key of any terminal
    tmux.Hex("1b 5b 32 34 3b 37 7e");  // ESC [ 2 4 ; 7 ~
    tmux.Text("C");
    tmux.Keys({"Enter"});
    tmux.Text("xyz");
    tmux.Keys({"BSpace"});
    tmux.Hex("08");  // Ctrl+H
    ASSERT_TRUE(tmux.WaitFor("строка : 2  колонка : 2")) << term;
    EXPECT_TRUE(RowReads(tmux, 3, PadRow("ABC"))) << term;
    EXPECT_TRUE(RowReads(tmux, 4, PadRow("x"))) << term;
    tmux.Keys({"C-Home"});
    ASSERT_TRUE(tmux.WaitFor("строка : 1  колонка : 1")) << term;
    tmux.Keys({"C-End"});
    ASSERT_TRUE(tmux.WaitFor("строка : 2  колонка : 2")) << term;
    tmux.Keys({"Home", "F1"});
    // The help drops the keys typed ahead of it: Esc goes once it is shown.
    ASSERT_TRUE(tmux.WaitFor("═ Помощь ═")) << term;
    tmux.Keys({"Escape"});
    ASSERT_TRUE(tmux.WaitFor("строка : 2  колонка : 1")) << term;
    LeaveProgram(tmux);
  }
}

}  // namespace
}  // namespace e2e
