// SPDX-License-Identifier: MIT
#include "grade/case_run.h"

#include <algorithm>

namespace grade {
namespace {

// Feeds a case's numbers to the run loop and judges the output as it arrives. CaseOutput latches
// the first mismatch and keeps a few numbers around it, from which Shown builds the excerpt after
// the run.
constexpr uint64_t kShownBefore = 2;  // numbers shown before the first difference

}  // namespace

batch::InputStatus CaseInput::Next(int32_t& value) {
  if (next_ == numbers_.size()) return batch::InputStatus::Ended;
  value = numbers_[next_++];
  return batch::InputStatus::Read;
}

bool CaseOutput::Number(int32_t value) {
  // A refused number is neither counted nor compared, so count_ never exceeds maxOutputs_.
  if (count_ == maxOutputs_) return false;
  if (expected_ != nullptr && !differs_ &&
      (count_ >= expected_->size() || (*expected_)[count_] != value)) {
    // Set before Keep, so that the differing number opens after_ instead of overwriting one of the
    // two in before_.
    differs_ = true;
    difference_ = count_;
  }
  Keep(value);
  ++count_;
  return true;
}

void CaseOutput::Keep(int32_t value) {
  if (count_ < head_.size()) head_[count_] = value;
  if (!differs_) {
    before_[count_ % before_.size()] = value;
  } else if (count_ - difference_ < after_.size()) {
    after_[count_ - difference_] = value;
  }
}

bool CaseOutput::Matches() const {
  // The size check catches output that stopped short, which sets no difference.
  return expected_ != nullptr && !differs_ && count_ == expected_->size();
}

// The first difference, or where the shorter of the two lists ends.
ShownNumbers CaseOutput::Shown() const {
  ShownNumbers shown;
  shown.count = count_;
  uint64_t difference = 0;
  if (expected_ != nullptr)
    difference = differs_ ? difference_ : std::min<uint64_t>(count_, expected_->size());
  // With nothing expected, difference stays 0 and the head is shown.
  if (difference < kShownNumbers) {
    shown.shown = static_cast<size_t>(std::min<uint64_t>(count_, kShownNumbers));
    std::copy_n(head_.begin(), shown.shown, shown.numbers.begin());
    return shown;
  }
  // A difference at index 12 with 15 numbers printed gives from = 10: indexes 10 and 11 come from
  // before_, 12 to 14 from after_.
  shown.from = difference - kShownBefore;
  for (uint64_t k = shown.from; k < difference; ++k) {
    shown.numbers[shown.shown++] = before_[k % before_.size()];
  }
  uint64_t after = std::min<uint64_t>(count_ - difference, after_.size());
  for (uint64_t k = 0; k < after; ++k) shown.numbers[shown.shown++] = after_[k];
  return shown;
}

CaseRun RunCase(core::MachineState machine, const std::vector<int32_t>& input,
                const std::vector<int32_t>* expected, CaseLimits limits) {
  CaseInput numbers(input);
  CaseOutput output(expected, limits.maxOutputs);
  batch::RunResult result = batch::RunMachine(machine, numbers, output, {limits.maxSteps, false});
  CaseRun run;
  run.end = result.end;
  run.outcome = result.outcome;
  run.cell = result.cell;
  run.outputMatches = output.Matches();
  run.outputs = output.Shown();
  return run;
}

}  // namespace grade
