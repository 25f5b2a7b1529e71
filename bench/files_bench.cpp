// SPDX-License-Identifier: MIT
// Figures for program files and the browser on large input: reading a
// gigabyte file (sparse, so it costs no disk), with and without line ends,
// and listing and sorting a directory of ten thousand entries. Prints the
// time of each and the peak memory, which must not grow with the file.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "browser/listing.h"
#include "platform/host_files.h"

namespace {

long PeakKilobytes() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void Measure(const char* what, const std::function<size_t()>& run) {
  auto start = std::chrono::steady_clock::now();
  size_t result = run();
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-48s %9.1f ms  result %6zu  peak %6ld KB\n", what, ms, result, PeakKilobytes());
}

void WriteSparse(const std::string& path, const std::string& start, off_t size) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || write(fd, start.data(), start.size()) < 0 || ftruncate(fd, size) != 0) std::exit(1);
  close(fd);
}

}  // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rudoro-bench-XXXXXX").string();
  std::string dir = mkdtemp(pattern.data());
  platform::SystemFiles files;
  const platform::LineLimits limits{64, 765};
  std::vector<std::string> lines;
  std::printf("peak before: %ld KB\n", PeakKilobytes());

  std::string seventy;
  for (int i = 0; i < 70; ++i) seventy += "line\r\n";
  WriteSparse(dir + "/lines", seventy, 1LL << 30);
  Measure("1 GiB file, 70 short lines first", [&] {
    files.ReadLines(dir + "/lines", limits, lines);
    return lines.size();
  });
  WriteSparse(dir + "/zeros", "", 1LL << 30);
  Measure("1 GiB file of NUL bytes, no line end", [&] {
    files.ReadLines(dir + "/zeros", limits, lines);
    return lines.size();
  });

  std::filesystem::create_directory(dir + "/big");
  for (int i = 0; i < 10000; ++i) WriteSparse(dir + "/big/P" + std::to_string(i) + ".PAS", "", 0);
  std::vector<browser::DirEntry> entries;
  Measure("list and sort 10000 entries", [&] {
    browser::ReadListing(files, dir + "/big", false, entries);
    return entries.size();
  });

  std::filesystem::remove_all(dir);
}
