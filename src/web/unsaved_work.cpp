// SPDX-License-Identifier: MIT
#include "web/unsaved_work.h"

#include <algorithm>

namespace web {
namespace {

using core::ProgramKind;

bool SameMemory(const core::Memory& a, const core::Memory& b) {
  return std::equal(a.begin(), a.end(), b.begin(), [](const core::Cell& x, const core::Cell& y) {
    return x.word == y.word && x.defined == y.defined;
  });
}

// The lines in use and their count: what a file of the text holds.
bool SameText(const core::SourceText& a, const core::SourceText& b) {
  if (a.count != b.count) return false;
  int used = std::clamp(a.count, 0, core::kMaxLines);
  return std::equal(a.lines.begin(), a.lines.begin() + used, b.lines.begin());
}

// One store at a look: a change made while another language is chosen is a
// translation's, and the kept image follows it. True while the store differs
// from its kept image.
template <typename Store, typename Same>
bool Follow(const Store& now, Store& seen, Store& kept, bool chosen, Same same) {
  if (!chosen && !same(now, seen)) kept = now;
  seen = now;
  return !same(now, kept);
}

}  // namespace

UnsavedWork::UnsavedWork(const shell::ProgramStores& stores) : stores_(stores) {
  kept_ = {stores.machine.memory, stores.autocodeText, stores.pascalText};
  seen_ = kept_;
}

void UnsavedWork::Saved() {
  switch (shell::ChosenKind(stores_)) {
    case ProgramKind::Yamk:
      kept_.memory = stores_.machine.memory;
      break;
    case ProgramKind::Autocode:
      kept_.autocodeText = stores_.autocodeText;
      break;
    case ProgramKind::Pascal:
      kept_.pascalText = stores_.pascalText;
      break;
  }
}

void UnsavedWork::Loaded() {
  loadPending_ = true;
}

bool UnsavedWork::Check() {
  if (loadPending_) Saved();
  loadPending_ = false;
  const ProgramKind chosen = shell::ChosenKind(stores_);
  bool yamk = Follow(stores_.machine.memory, seen_.memory, kept_.memory,
                     chosen == ProgramKind::Yamk, SameMemory);
  bool autocode = Follow(stores_.autocodeText, seen_.autocodeText, kept_.autocodeText,
                         chosen == ProgramKind::Autocode, SameText);
  bool pascal = Follow(stores_.pascalText, seen_.pascalText, kept_.pascalText,
                       chosen == ProgramKind::Pascal, SameText);
  return yamk || autocode || pascal;
}

}  // namespace web
