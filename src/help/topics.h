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
Topic SourceEditorTopic(int kind);  // source editor: 1 Автокод, 2 Pascal; no pages for another kind
Topic ExecutionTopic();             // run control

}  // namespace help
