// SPDX-License-Identifier: MIT
// The three languages a program is written in, numbered as the main menu
// lists them: the program store, the file mask and the help topic follow it.
#pragma once

namespace core {

enum class ProgramKind { Yamk = 1, Autocode = 2, Pascal = 3 };

}  // namespace core
