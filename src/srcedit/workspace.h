// SPDX-License-Identifier: MIT
// The program stores that the source editor and its translate-and-run driver
// work on besides the text being edited. Every member refers to a store of the
// caller that lives for the whole run; a translation and a run write them, so
// a Workspace is handed on by a non-const reference.
#pragma once

#include <string>

#include "core/source_text.h"
#include "core/word.h"

namespace autocode {
struct Tables;
}

namespace srcedit {

struct Workspace {
  // Input of the Автокод translator in the Автокод editor; a Pascal
  // translation replaces it with the Автокод it generates.
  core::SourceText& autocodeText;
  // Memory, ProgramLength and NextFreeCell: filled by a translation, shown by
  // the memory distribution view, executed by run control.
  core::MachineState& machine;
  // The variables, constants, labels and listing of the last translation.
  autocode::Tables& tables;
  // The first translation error, empty after a success; emptied when the
  // editor starts.
  std::string& translationMessage;
};

}  // namespace srcedit
