// SPDX-License-Identifier: MIT
#include "grade/paths.h"

#include <algorithm>
#include <filesystem>

#include "platform/cp866.h"

namespace grade {
namespace {

using platform::DisplayName;
using platform::ReadFailure;
using platform::literals::operator""_cp;

// Subfolders deeper than this are not entered (a loop of links the system
// does not tell as links).
constexpr int kMaxDepth = 64;

// Both parts are in code page 866, the encoding that PathsResult promises for its error.
PathsResult Failure(PathsEnd end, const std::string& path, const std::string& what) {
  return PathsResult{end, DisplayName(path) + ": "_cp + what};
}

// Works on the text alone and does not touch the disk: "a/./b.pas" and "a/x/../b.pas" both become
// "a/b.pas". Duplicates are later found by comparing these strings, so each path stored in `found`
// has to pass through here.
std::string Normal(const std::filesystem::path& path) {
  return path.lexically_normal().string();
}

// Gathers rows from several command-line paths into one shared list, depth first. A result other
// than Done is passed up through every level and ends the walk.
class Walk {
 public:
  Walk(const GradeTask& task, bool recursive, platform::HostFiles& files,
       std::vector<ProgramPath>& found)
      : task_(task), recursive_(recursive), files_(files), found_(found) {}

  // Tries the path as a folder first and tells files from folders by how the listing fails.
  PathsResult TakePath(const std::string& path) {
    std::vector<platform::HostEntry> entries;
    ReadFailure failure = files_.TryListDirectory(path, SIZE_MAX, entries);
    if (failure == ReadFailure::None) return TakeEntries(path, entries, 0);
    // Tested before the other failures, since a want of resources says nothing about the path
    // itself.
    if (batch::WantsResources(failure))
      return Failure(PathsEnd::SystemFault, path, batch::WantText(failure));
    if (failure == ReadFailure::NotFound) {
      return Failure(PathsEnd::Usage, path, "нет такого файла или папки"_cp);
    }
    std::optional<core::ProgramKind> language = batch::LanguageOfFile(path);
    // The language is not checked against the task here, unlike for files found in folders:
    // GradeFile gives such a file a LanguageNotInTask row.
    if (failure == ReadFailure::WrongKind || language) {
      // A file is read when it is graded; one that cannot be read has its row then.
      found_.push_back(
          language ? ProgramPath{Normal(path), *language, FileProblem::None}
                   : ProgramPath{Normal(path), core::ProgramKind::Yamk, FileProblem::NotAProgram});
      return {};
    }
    return Failure(PathsEnd::ClassUnreadable, path, "папка не читается"_cp);
  }

 private:
  PathsResult TakeEntries(const std::string& folder,
                          const std::vector<platform::HostEntry>& entries, int depth) {
    for (const platform::HostEntry& entry : entries) {
      // Following the parent entry would lead the walk back out of the folder.
      if (entry.name == "..") continue;
      std::string path = Normal(std::filesystem::path(folder) / entry.name);
      if (entry.kind == platform::HostKind::File) {
        std::optional<core::ProgramKind> language = batch::LanguageOfFile(path);
        if (language && Counts(task_, *language)) found_.push_back({path, *language});
        continue;
      }
      // The named folder has depth 0, so the deepest subfolder entered has depth 63. Links and
      // deeper folders are passed over without a row.
      if (!recursive_ || entry.link || depth + 1 >= kMaxDepth) continue;
      PathsResult result = TakeSubfolder(path, depth + 1);
      if (result.end != PathsEnd::Done) return result;
    }
    return {};
  }

  // A subfolder that vanished or cannot be entered is a row; the walk goes on.
  PathsResult TakeSubfolder(const std::string& folder, int depth) {
    // Each level needs its own list, because the caller is still looping over its entries.
    std::vector<platform::HostEntry> entries;
    ReadFailure failure = files_.TryListDirectory(folder, SIZE_MAX, entries);
    if (failure == ReadFailure::None) return TakeEntries(folder, entries, depth);
    if (batch::WantsResources(failure))
      return Failure(PathsEnd::SystemFault, folder, batch::WantText(failure));
    // The language is only a filler here; the problem keeps GradeFile from reading the path.
    found_.push_back({folder, core::ProgramKind::Yamk, FileProblem::FolderUnreadable});
    return {};
  }

  const GradeTask& task_;
  bool recursive_;
  platform::HostFiles& files_;
  std::vector<ProgramPath>& found_;
};

}  // namespace

PathsResult CollectProgramFiles(const std::vector<std::string>& paths, const GradeTask& task,
                                bool recursive, platform::HostFiles& files,
                                std::vector<ProgramPath>& found) {
  found.clear();
  Walk walk(task, recursive, files, found);
  for (const std::string& path : paths) {
    PathsResult result = walk.TakePath(path);
    // On this return `found` holds a partial list, unsorted and possibly with duplicates.
    if (result.end != PathsEnd::Done) return result;
  }
  auto byPath = [](const ProgramPath& a, const ProgramPath& b) { return a.path < b.path; };
  auto samePath = [](const ProgramPath& a, const ProgramPath& b) { return a.path == b.path; };
  // Sorting must come first, as std::unique drops only equal neighbours.
  std::sort(found.begin(), found.end(), byPath);
  found.erase(std::unique(found.begin(), found.end(), samePath), found.end());
  // Rows with a problem count too, so a single unreadable subfolder is enough to go on.
  if (!found.empty()) return {};
  return PathsResult{PathsEnd::Usage, "не найдено ни одного файла программы"_cp};
}

}  // namespace grade
