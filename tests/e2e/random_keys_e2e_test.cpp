// SPDX-License-Identifier: MIT
// Random keys through the real program in a real terminal: bursts of keys it
// understands, each begun on another screen of another language, and after
// every burst the way back to a menu, where F10 must end it with exit code 0.
// The program may write files only in its scratch folder (confined.sh).
//
// RUDORO_RANDOM_KEYS sets how many keys (a few thousand by default),
// RUDORO_RANDOM_SEED the seed; scripts/random_keys.sh runs millions under the
// sanitizers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tmux_session.h"

namespace e2e {
namespace {

using Press = TmuxSession::Press;

struct WeightedPress {
  Press press;
  int weight;
};

// Every kind of key the screens read; typed words reach deeper into the
// translators and the run than single letters would.
const std::vector<WeightedPress> kPresses = {
    {{"Enter"}, 12},      {{"Escape"}, 4},
    {{"Up"}, 3},          {{"Down"}, 6},
    {{"Left"}, 3},        {{"Right"}, 3},
    {{"Home"}, 1},        {{"End"}, 1},
    {{"C-Home"}, 1},      {{"C-End"}, 1},
    {{"Tab"}, 2},         {{"BSpace"}, 2},
    {{"DC"}, 2},          {{"F1"}, 2},
    {{"F2"}, 4},          {{"F3"}, 3},
    {{"F4"}, 3},          {{"F5"}, 1},
    {{"F6"}, 1},          {{"F7"}, 1},
    {{"F8"}, 1},          {{"F9"}, 4},
    {{"F10"}, 1},         {{"0", true}, 3},
    {{"1", true}, 3},     {{"7", true}, 2},
    {{"F", true}, 2},     {{"C", true}, 2},
    {{"a", true}, 2},     {{"Z", true}, 1},
    {{" ", true}, 2},     {{"Ж", true}, 1},
    {{"д", true}, 1},     {{"INPUT A", true}, 1},
    {{"STOP", true}, 1},  {{"L1: GO L1", true}, 1},
    {{"begin", true}, 1}, {{"read(x)", true}, 1},
    {{"end.", true}, 1},  {{"X.PAS", true}, 1},
};

int EnvironmentNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

std::string Launcher(const std::string& folder) {
  return Quote(std::string(RUDORO_E2E_DIR) + "/confined.sh") + " " + Quote(folder);
}

bool ConfinementWorks() {
  std::string folder = std::filesystem::temp_directory_path().string();
  return std::system((Launcher(folder) + " true").c_str()) == 0;
}

// The main menu or the options menu, whole, with no box over it.
bool AtAMenu(const std::vector<std::string>& rows) {
  if (rows.size() < 25) return false;
  bool title = rows[8].find("Главное Меню") != std::string::npos ||
               rows[8].find("Меню опций") != std::string::npos;
  return title && rows[7].find("╔════") != std::string::npos &&
         rows[14].find("╚════") != std::string::npos &&
         rows[24].find("<F10> - Выход") != std::string::npos;
}

// Waits until the program has taken the keys of a burst: nothing tells when
// the last of them has been read, so the sign is a screen that stays the
// same for a moment (an endless run never settles; then the wait ends anyway).
void Settle(TmuxSession& tmux) {
  std::vector<std::string> before = tmux.Rows();
  PollUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        std::vector<std::string> now = tmux.Rows();
        return std::exchange(before, now) == now;
      },
      std::chrono::seconds(2));
}

enum class Recovery { AtAMenu, Ended, Lost };

// Leaves whatever screen the burst ended on: ESC and Enter by turns (a load
// of a binary file shows a box for each of its 64 lines), now and then a
// number and Enter (an input prompt). Keys of the burst may still be on
// their way, and one of them may end the program.
// Each key is followed by the change it causes (at most a second for a key
// that changes nothing), so that an Esc is read as a key of its own.
Recovery BackToAMenu(TmuxSession& tmux) {
  Settle(tmux);
  for (int attempt = 0; attempt < 240; ++attempt) {
    if (tmux.WaitExit(std::chrono::milliseconds(0)) != -1) return Recovery::Ended;
    if (AtAMenu(tmux.Rows())) return Recovery::AtAMenu;
    std::vector<Press> keys = {{"Escape"}};
    if (attempt % 7 == 6) {
      keys = {{"1", true}, {"Enter"}};
    } else if (attempt % 2 == 1) {
      keys = {{"Enter"}};
    }
    tmux.PressesAndWaitForChange(keys, TmuxSession::kEscapeWait);
  }
  return Recovery::Lost;
}

// The first keys of burst b: a language of the main menu, then an item of
// its options menu (editing, loading, saving, or the help of the menu).
std::vector<Press> Opening(int burst) {
  std::vector<Press> opening(burst % 3, Press{"Down"});
  opening.push_back({"Enter"});
  int item = (burst / 3) % 4;
  if (item == 3) {
    opening.push_back({"F1"});
  } else {
    opening.insert(opening.end(), item, Press{"Down"});
    opening.push_back({"Enter"});
  }
  return opening;
}

// Sends the keys in groups of up to 24, a group ending at each Escape and
// followed by the change the group causes, so that the Esc has been read as
// a key of its own before the next group comes. False when the program ended
// on the way.
bool SendBurst(TmuxSession& tmux, const std::vector<Press>& keys) {
  std::vector<Press> pending;
  for (const Press& key : keys) {
    pending.push_back(key);
    if (key.name != "Escape" && pending.size() < 24) continue;
    if (key.name == "Escape") {
      tmux.PressesAndWaitForChange(pending, TmuxSession::kEscapeWait);
    } else {
      tmux.Presses(pending);
    }
    pending.clear();
    if (tmux.WaitExit(std::chrono::milliseconds(0)) != -1) return false;
  }
  tmux.Presses(pending);
  return tmux.WaitExit(std::chrono::milliseconds(0)) == -1;
}

// What the sanitizers reported (scripts/random_keys.sh has them write into
// the folder) and the last screen, to tell why a burst failed.
std::string Evidence(TmuxSession& tmux) {
  std::ostringstream out;
  for (const auto& entry : std::filesystem::directory_iterator(tmux.Folder())) {
    std::string name = entry.path().filename().string();
    if (name.starts_with("asan") || name.starts_with("ubsan"))
      out << std::ifstream(entry.path()).rdbuf();
  }
  for (const std::string& row : tmux.Rows()) out << row << '\n';
  return out.str();
}

TEST(RandomKeysEndToEnd, NoKeyCrashesOrStopsTheProgram) {
  if (!ConfinementWorks()) GTEST_SKIP() << "no mount namespace to confine the program's files";
  const int total = EnvironmentNumber("RUDORO_RANDOM_KEYS", 3000);
  const int seed = EnvironmentNumber("RUDORO_RANDOM_SEED", 12);
  constexpr int kBurstKeys = 250;
  std::mt19937 random(seed);
  std::vector<int> weights;
  for (const WeightedPress& entry : kPresses) weights.push_back(entry.weight);
  std::discrete_distribution<size_t> pick(weights.begin(), weights.end());

  TmuxSession tmux;
  tmux.Start(Launcher(tmux.Folder()));
  for (int burst = 0, sent = 0; sent < total; ++burst, sent += kBurstKeys) {
    ASSERT_TRUE(tmux.WaitFor("Главное Меню")) << "burst " << burst << "\n" << Evidence(tmux);
    std::vector<Press> keys = Opening(burst);
    while (keys.size() < kBurstKeys) keys.push_back(kPresses[pick(random)].press);
    if (SendBurst(tmux, keys)) {
      Recovery recovery = BackToAMenu(tmux);
      ASSERT_NE(recovery, Recovery::Lost) << "burst " << burst << " (seed " << seed << ")\n"
                                          << Evidence(tmux);
      if (recovery == Recovery::AtAMenu) tmux.Keys({"F10"});
    }
    ASSERT_EQ(tmux.WaitExit(), 0) << "burst " << burst << " (seed " << seed << ")\n"
                                  << Evidence(tmux);
    tmux.Restart();
  }
}

}  // namespace
}  // namespace e2e
