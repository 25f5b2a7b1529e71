// SPDX-License-Identifier: MIT
#include "grade/report_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grade {
namespace {

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Every byte on the disk before the name is given to it.
bool Synced(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = fsync(fd) == 0;
  return close(fd) == 0 && synced;
}

}  // namespace

ReportFile::~ReportFile() {
  Discard();
}

bool ReportFile::Open(const std::string& path) {
  path_ = path;
  struct stat st {};
  inPlace_ = stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
  if (inPlace_) {
    writePath_ = path;
  } else {
    std::string temp = FolderOf(path) + "/.rudoro-report-XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    mode_t mask = umask(0);  // a report is as readable as any file the user makes
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    writePath_ = temp;
  }
  open_ = true;
  stream_.open(writePath_, std::ios::binary | std::ios::trunc);
  if (stream_.is_open()) return true;
  Discard();
  return false;
}

bool ReportFile::Commit() {
  if (!open_) return false;
  if (stream_.is_open()) stream_.close();
  bool written = !stream_.fail();
  if (inPlace_) {
    open_ = false;
    return written;
  }
  // The folder may not take the new name: the old file stays as it was.
  if (!written || !Synced(writePath_) || rename(writePath_.c_str(), path_.c_str()) != 0) {
    Discard();
    return false;
  }
  open_ = false;
  return true;
}

void ReportFile::Discard() {
  if (!open_) return;
  if (stream_.is_open()) stream_.close();
  if (!inPlace_) unlink(writePath_.c_str());
  open_ = false;
}

}  // namespace grade
