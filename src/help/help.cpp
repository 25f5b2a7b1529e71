#include "help/help.h"

// The topics are not written yet: every entry returns at once and the caller
// redraws its screen.
namespace help {

void HelpForLanguage(screen::Ui&, int) {}
void HelpForOption(screen::Ui&, int) {}
void HelpMachineEditor(screen::Ui&) {}
void HelpSourceEditor(screen::Ui&, int) {}
void HelpExecution(screen::Ui&) {}

}  // namespace help
