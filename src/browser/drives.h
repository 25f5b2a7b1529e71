// SPDX-License-Identifier: MIT
// The drives A..F: the roots the host file system offers and the state of
// each, as the drive line shows them.
#pragma once

#include <array>
#include <string>

#include "platform/host_files.h"

namespace browser {

enum class DriveState {
  Ready,     // its root lists at least one entry
  Empty,     // its root lists nothing
  NotReady,  // its root cannot be listed
  Absent,    // no drive has this letter
};

struct Drives {
  std::array<std::string, platform::kMaxDrives> roots{};  // drive i is roots[i - 1]
  std::array<DriveState, platform::kMaxDrives> states{DriveState::Absent, DriveState::Absent,
                                                      DriveState::Absent, DriveState::Absent,
                                                      DriveState::Absent, DriveState::Absent};
  int last = 1;  // the highest drive that is not absent
};

DriveState ProbeDrive(platform::HostFiles& files, const std::string& root);
Drives ProbeDrives(platform::HostFiles& files);

// The drive whose root is the longest beginning of `path` (drive 1, the
// root "/", takes every path the others do not).
int DriveOfPath(const Drives& drives, const std::string& path);

inline char DriveLetter(int drive) {
  return static_cast<char>('A' + drive - 1);
}

}  // namespace browser
