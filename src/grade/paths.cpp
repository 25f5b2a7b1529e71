// SPDX-License-Identifier: MIT
#include "grade/paths.h"

#include <algorithm>
#include <filesystem>

#include "platform/cp866.h"
#include "platform/host_files.h"

namespace grade {
namespace {

namespace fs = std::filesystem;
using platform::DisplayName;
using platform::literals::operator""_cp;

PathsResult Failure(const std::string& path, const std::string& what, bool unreadable = false) {
  return PathsResult{false, unreadable, DisplayName(path) + ": "_cp + what};
}

bool IsHidden(const fs::path& path) {
  return path.filename().string().starts_with(".");
}

// The entry when it is a program file of a counted language.
void TakeEntry(const fs::directory_entry& entry, const GradeTask& task,
               std::vector<ProgramPath>& files) {
  std::error_code ignored;
  if (IsHidden(entry.path()) || !entry.is_regular_file(ignored)) return;
  std::string path = entry.path().lexically_normal().string();
  std::optional<core::ProgramKind> language = batch::LanguageOfFile(path);
  if (language && Counts(task, *language)) files.push_back({path, *language});
}

template <typename Iterator>
bool ListFolder(const std::string& folder, const GradeTask& task, std::vector<ProgramPath>& files) {
  std::error_code error;
  Iterator it(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != Iterator(); it.increment(error)) {
    if constexpr (std::is_same_v<Iterator, fs::recursive_directory_iterator>) {
      std::error_code ignored;
      if (IsHidden(it->path()) && it->is_directory(ignored)) it.disable_recursion_pending();
    }
    TakeEntry(*it, task, files);
  }
  return !error;
}

PathsResult TakePath(const std::string& path, const GradeTask& task, bool recursive,
                     std::vector<ProgramPath>& files) {
  std::error_code error;
  fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) {
    bool listed = recursive ? ListFolder<fs::recursive_directory_iterator>(path, task, files)
                            : ListFolder<fs::directory_iterator>(path, task, files);
    return listed ? PathsResult{} : Failure(path, "папка не читается"_cp, true);
  }
  if (!fs::exists(status)) return Failure(path, "нет такого файла или папки"_cp);
  std::optional<core::ProgramKind> language = batch::LanguageOfFile(path);
  if (!language) return Failure(path, "не файл программы .jmk, .avt или .pas"_cp);
  files.push_back({fs::path(path).lexically_normal().string(), *language});
  return {};
}

}  // namespace

PathsResult CollectProgramFiles(const std::vector<std::string>& paths, const GradeTask& task,
                                bool recursive, std::vector<ProgramPath>& files) {
  files.clear();
  for (const std::string& path : paths) {
    PathsResult result = TakePath(path, task, recursive, files);
    if (!result.ok) return result;
  }
  auto byPath = [](const ProgramPath& a, const ProgramPath& b) { return a.path < b.path; };
  auto samePath = [](const ProgramPath& a, const ProgramPath& b) { return a.path == b.path; };
  std::sort(files.begin(), files.end(), byPath);
  files.erase(std::unique(files.begin(), files.end(), samePath), files.end());
  if (!files.empty()) return {};
  return PathsResult{false, false, "не найдено ни одного файла программы"_cp};
}

}  // namespace grade
