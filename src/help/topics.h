// The help topics: the fixed pages that each place where F1 is pressed shows.
#pragma once

#include "help/page.h"

namespace help {

Topic MachineLanguageTopic();   // main menu, ЯМК
Topic AutocodeLanguageTopic();  // main menu, Автокод
Topic PascalLanguageTopic();    // main menu, Pascal
Topic EditOptionTopic();        // options menu, item 1
Topic LoadOptionTopic();        // options menu, item 2
Topic SaveOptionTopic();        // options menu, item 3
Topic MachineEditorTopic();     // machine-code editor
// Source editor: kind 1 Автокод (four pages), 2 Pascal (the first three);
// no pages for another kind.
Topic SourceEditorTopic(int kind);
Topic ExecutionTopic();  // run control

}  // namespace help
