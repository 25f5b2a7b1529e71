// SPDX-License-Identifier: MIT
#include "help/help.h"

#include <span>

#include "help/topics.h"
#include "help/viewer.h"

namespace help {
namespace {

// Shows a topic in the help colours; afterwards the text attribute is the one
// in force before and the whole screen is the current window again.
void ShowHelp(screen::Ui& ui, Topic topic) {
  {
    screen::KeepAttr keep(ui.con);
    ui.Colors(screen::HelpBack, screen::HelpText);
    ShowTopic(ui, topic);
  }
  ui.FullScreen();
}

using TopicOf = Topic (*)();

// The topic of a menu item (from 1, the main menu's a core::ProgramKind); an
// item without a topic has no pages.
Topic TopicOfItem(std::span<const TopicOf> topics, int item) {
  if (item < 1 || item > static_cast<int>(topics.size())) return {};
  return topics[item - 1]();
}

constexpr TopicOf kLanguageTopics[] = {MachineLanguageTopic, AutocodeLanguageTopic,
                                       PascalLanguageTopic};
constexpr TopicOf kOptionTopics[] = {EditOptionTopic, LoadOptionTopic, SaveOptionTopic};

}  // namespace

void HelpForLanguage(screen::Ui& ui, core::ProgramKind kind) {
  ShowHelp(ui, TopicOfItem(kLanguageTopics, static_cast<int>(kind)));
}

void HelpForOption(screen::Ui& ui, int optionChoice) {
  ShowHelp(ui, TopicOfItem(kOptionTopics, optionChoice));
}

void HelpMachineEditor(screen::Ui& ui) {
  ShowHelp(ui, MachineEditorTopic());
}

void HelpSourceEditor(screen::Ui& ui, core::ProgramKind kind) {
  ShowHelp(ui, SourceEditorTopic(kind));
}

void HelpExecution(screen::Ui& ui) {
  ShowHelp(ui, ExecutionTopic());
}

}  // namespace help
