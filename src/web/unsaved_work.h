// SPDX-License-Identifier: MIT
// Whether the program stores hold work the pupil would lose with the page.
//
// Each of the three stores (the ЯМК memory, the Автокод text, the Pascal
// text) has a kept image: what it held at the start, or was last written to
// or read from a program file. A store holds unsaved work while it differs
// from that image. Only changes made while the store's own language is chosen
// count: typed text, typed cells, and in ЯМК the cells a run changed. What a
// translation writes into the other stores (the Автокод text of a Pascal
// program, the memory of either) comes from a text that is itself kept or
// counted, so their images follow it.
#pragma once

#include "shell/program_stores.h"

namespace web {

class UnsavedWork {
 public:
  explicit UnsavedWork(const shell::ProgramStores& stores);

  // The chosen language's store was just written to a file.
  void Saved();
  // A file was just read, into the chosen language's store: its image is
  // taken at the next look, once the store holds what was read.
  void Loaded();
  // Looks at the stores: true while one of them holds unsaved work.
  bool Check();

 private:
  struct Images {
    core::Memory memory{};
    core::SourceText autocodeText;
    core::SourceText pascalText;
  };

  const shell::ProgramStores& stores_;
  Images kept_;  // as last saved or loaded
  Images seen_;  // as at the last look
  bool loadPending_ = false;
};

}  // namespace web
