// SPDX-License-Identifier: MIT
// Keys reach the screens in the order they were typed, however close together
// they arrive: an Esc is never overtaken by a key the terminal sent after it.
#include <gtest/gtest.h>

#include <thread>

#include "source_editor_steps.h"
#include "tmux_session.h"

namespace e2e {
namespace {

TEST(KeyOrderEndToEnd, EscAndDownInOneWrite) {
  for (const char* term : {"tmux-256color", "xterm-256color", "linux", "vt100"}) {
    TmuxSession tmux(80, 25, term);
    tmux.Start();
    ASSERT_TRUE(tmux.WaitFor("Главное Меню")) << term;
    tmux.Keys({"Enter"});
    ASSERT_TRUE(tmux.WaitFor("Меню опций")) << term;
    // Esc leaves the options menu, then Down moves to the Автокод item.
    tmux.KeysInOneWrite("Escape Down");
    ASSERT_TRUE(tmux.WaitFor("Главное Меню")) << term;
    tmux.Keys({"Enter"});
    ASSERT_TRUE(tmux.WaitFor("Меню опций")) << term;
    tmux.Keys({"Enter"});
    EXPECT_TRUE(tmux.WaitFor("<F2>-Трансляция")) << term;
  }
}

TEST(KeyOrderEndToEnd, F3ThenEscTenTimesCloseTogether) {
  for (const char* term : {"tmux-256color", "screen-256color", "xterm-256color"}) {
    TmuxSession tmux(80, 25, term);
    tmux.Start();
    OpenSourceEditor(tmux, kAutocodeItem);
    TypeLines(tmux, {"        STOP"});
    TranslateSuccessfully(tmux);
    tmux.Keys({"F3"});
    for (int i = 0; i < 10; ++i) {
      tmux.Hex("1b");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Out of the distribution view, the editor and the options menu; the main
    // menu refuses Esc.
    ASSERT_TRUE(tmux.WaitFor("Главное Меню")) << term;
    tmux.Keys({"F10"});
    EXPECT_EQ(tmux.WaitExit(), 0);
  }
}

}  // namespace
}  // namespace e2e
