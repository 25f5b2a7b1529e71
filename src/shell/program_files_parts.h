// SPDX-License-Identifier: MIT
// The parts that loading, saving and taking a program file share.
#pragma once

#include <string>
#include <vector>

#include "screen/ui.h"
#include "shell/program_stores.h"

namespace shell {

// The lines a save writes for the store `mainChoice` names: for ЯМК the cells
// 1 .. next free cell - 1, for a text its lines 1..count.
std::vector<std::string> StoreLines(const ProgramStores& stores);

// File lines into the store `mainChoice` names, as a load puts them; a ЯМК
// line without eight readable digit values shows the bad-line box.
void LoadStoreLines(screen::Ui& ui, ProgramStores& stores, const std::vector<std::string>& lines);

// "Файл  name  уже существует" / "Переписать ?"; true for "Да".
bool ConfirmOverwrite(screen::Ui& ui, const std::string& fileName);

}  // namespace shell
