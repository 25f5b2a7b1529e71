// SPDX-License-Identifier: MIT
// The report written to a file (--output FILE) whole or not at all: it is
// written into a new hidden file beside FILE and put in FILE's place only
// once every byte is written and the file is closed; otherwise FILE is left
// as it was and the new file removed. A FILE that is no regular file (a
// device such as /dev/full, a pipe) is written as it is, since nothing can
// be put in its place.
#pragma once

#include <fstream>
#include <string>

namespace grade {

class ReportFile {
 public:
  ReportFile() = default;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  ~ReportFile();  // an uncommitted report is removed

  // Starts the report for `path`; false when it cannot be created.
  bool Open(const std::string& path);
  // Where the report's bytes go: the stream, or the file at WritePath()
  // for a writer that writes a file by its name.
  std::ostream& Stream() { return stream_; }
  const std::string& WritePath() const { return writePath_; }
  // Puts the written report in place; false when it could not be written.
  bool Commit();

 private:
  void Discard();

  std::string path_;
  std::string writePath_;  // the new hidden file, or path_ itself when it is no regular file
  bool inPlace_ = false;
  bool open_ = false;
  std::ofstream stream_;
};

}  // namespace grade
