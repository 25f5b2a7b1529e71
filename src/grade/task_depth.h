// SPDX-License-Identifier: MIT
// A bound on how deep a task text may nest before the TOML reader sees it:
// the reader descends once per level of nested lists and inline tables and
// once per part of a dotted key, so a hostile text of a few hundred kilobytes
// would exhaust the stack. A sane task needs a handful of levels.
#pragma once

#include <string_view>

#include "grade/task.h"

namespace grade {

inline constexpr int kMaxTaskDepth = 64;

// False when lists and inline tables nest deeper than kMaxTaskDepth, or a key
// has more than kMaxTaskDepth dotted parts; `mistake` then holds the place
// where the bound is passed.
bool DepthWithinBound(std::string_view text, TaskMistake& mistake);

}  // namespace grade
