// SPDX-License-Identifier: MIT
// The help topics: the fixed pages that each place where F1 is pressed shows.
#pragma once

#include "core/program_kind.h"
#include "help/page.h"

namespace help {

Topic MachineLanguageTopic();   // main menu, ЯМК
Topic AutocodeLanguageTopic();  // main menu, Автокод
Topic PascalLanguageTopic();    // main menu, Pascal
Topic EditOptionTopic();        // options menu, item 1
Topic LoadOptionTopic();        // options menu, item 2
Topic SaveOptionTopic();        // options menu, item 3
Topic MachineEditorTopic();     // machine-code editor
// Source editor: Автокод four pages, Pascal the first three; none for ЯМК.
Topic SourceEditorTopic(core::ProgramKind kind);
Topic ExecutionTopic();  // run control

}  // namespace help
