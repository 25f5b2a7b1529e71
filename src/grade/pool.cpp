// SPDX-License-Identifier: MIT
#include "grade/pool.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace grade {

std::vector<FileResult> GradeFiles(const GradeTask& task, const std::vector<ProgramPath>& files,
                                   unsigned jobs) {
  std::vector<FileResult> results(files.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t k = next++; k < files.size(); k = next++) {
      results[k] = GradeFile(task, files[k].path, files[k].language);
    }
  };
  size_t threads = std::clamp<size_t>(jobs, 1, std::max<size_t>(files.size(), 1));
  std::vector<std::thread> helpers;
  for (size_t k = 1; k < threads; ++k) {
    // When the system refuses another thread, those already started share the work.
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;
    }
  }
  work();
  for (std::thread& helper : helpers) helper.join();
  return results;
}

}  // namespace grade
