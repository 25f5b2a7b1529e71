// SPDX-License-Identifier: MIT
// The exit codes of rudoro-batch, for the scripts that run it.
#pragma once

namespace batch {

inline constexpr int kExitDone = 0;              // translated, or run to STOP
inline constexpr int kExitTranslationError = 1;  // the first translation error
inline constexpr int kExitSomeFailed = 1;        // grade: a file failed a case
inline constexpr int kExitRunError = 2;          // a run-time fault of the machine
inline constexpr int kExitStepLimit = 3;         // the step limit was reached
inline constexpr int kExitInputEnded = 4;        // no number (or no valid one) for an INPUT
inline constexpr int kExitUsage = 64;            // the command line is wrong
inline constexpr int kExitUnreadable = 66;       // a program or input file cannot be read
inline constexpr int kExitSystemFault = 71;      // want of memory or of file descriptors
inline constexpr int kExitWriteError = 74;       // the output could not be written

}  // namespace batch
