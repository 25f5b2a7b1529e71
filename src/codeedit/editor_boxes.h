// SPDX-License-Identifier: MIT
// The two boxes of the machine-code editor.
#pragma once

#include "screen/ui.h"

namespace codeedit {

// "Вы уверены ?" with " Да " and " Нет " ("Нет" first); true for "Да".
bool AskClearMemory(screen::Ui& ui);

// "Введите  программу" and the Enter prompt: F9 on an empty program.
void ShowEnterProgram(screen::Ui& ui);

}  // namespace codeedit
