// SPDX-License-Identifier: MIT
#include "browser/drives.h"

#include <algorithm>
#include <vector>

#include "browser/paths.h"

namespace browser {

// Probes the host's roots by listing them and maps a path back to its drive. Drive numbers start
// at 1, while the arrays are indexed from 0.
DriveState ProbeDrive(platform::HostFiles& files, const std::string& root) {
  // Two entries are enough to see one besides "..".
  std::vector<platform::HostEntry> found;
  if (!files.ListDirectory(root, 2, found)) return DriveState::NotReady;
  bool any = std::any_of(found.begin(), found.end(),
                         [](const platform::HostEntry& e) { return e.name != ".."; });
  return any ? DriveState::Ready : DriveState::Empty;
}

Drives ProbeDrives(platform::HostFiles& files) {
  Drives drives;
  std::vector<std::string> roots = files.DriveRoots();
  // Roots beyond kMaxDrives are dropped; with no roots every state stays Absent and `last` stays
  // 1.
  int count = std::min<int>(static_cast<int>(roots.size()), platform::kMaxDrives);
  for (int i = 0; i < count; ++i) {
    drives.roots[i] = roots[i];
    drives.states[i] = ProbeDrive(files, roots[i]);
    drives.last = i + 1;
  }
  return drives;
}

int DriveOfPath(const Drives& drives, const std::string& path) {
  int best = 1;
  size_t bestLength = 0;
  for (int i = 0; i < platform::kMaxDrives; ++i) {
    const std::string& root = drives.roots[i];
    if (drives.states[i] == DriveState::Absent || !IsWithin(path, root)) continue;
    // "/media/stick/a" lies within both "/" and "/media/stick"; the longer root wins. Between
    // roots of equal length the first one stays.
    if (root.size() > bestLength) {
      best = i + 1;
      bestLength = root.size();
    }
  }
  return best;
}

}  // namespace browser
