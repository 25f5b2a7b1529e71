// SPDX-License-Identifier: MIT
#include "grade/pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

namespace grade {
namespace {

// The files in their order, the results waiting for their turn, and the
// calling thread's loop that hands them on.
class OrderedPool {
 public:
  OrderedPool(const GradeTask& task, const std::vector<ProgramPath>& files,
              platform::HostFiles& hostFiles, size_t window)
      : task_(task), files_(files), hostFiles_(hostFiles), window_(window) {}

  // A helper thread's loop: grade while there is room in the window.
  void Help() {
    for (std::optional<size_t> k = Take(true); k; k = Take(true)) {
      std::optional<FileResult> result = Graded(*k);
      std::lock_guard lock(mutex_);
      if (!result) {
        retry_.push_back(*k);  // the calling thread takes it up again
        changed_.notify_all();
        return;
      }
      done_.emplace(*k, std::move(*result));
      changed_.notify_all();
    }
  }

  // The calling thread: hands on each result in turn, grading a file itself
  // whenever the next result is not there yet.
  PoolEnd Lead(const std::function<bool(const FileResult&)>& row) {
    PoolEnd end;
    std::unique_lock lock(mutex_);
    while (next_ < files_.size()) {
      auto ready = done_.find(next_);
      if (ready != done_.end()) {
        FileResult result = std::move(ready->second);
        done_.erase(ready);
        lock.unlock();
        std::optional<bool> taken = Handed(row, result);
        lock.lock();
        ++next_;
        changed_.notify_all();
        if (!taken) return Stop(end, lock, &PoolEnd::outOfMemory);
        if (!*taken) return Stop(end, lock, &PoolEnd::stopped);
        continue;
      }
      if (std::optional<size_t> k = TakeLocked(false)) {
        lock.unlock();
        std::optional<FileResult> result = Graded(*k);
        lock.lock();
        if (!result) return Stop(end, lock, &PoolEnd::outOfMemory);
        done_.emplace(*k, std::move(*result));
        continue;
      }
      changed_.wait(lock);
    }
    return end;
  }

 private:
  PoolEnd Stop(PoolEnd end, std::unique_lock<std::mutex>& lock, bool PoolEnd::*why) {
    end.*why = true;
    stopping_ = true;
    changed_.notify_all();
    lock.unlock();
    return end;
  }

  // Whether `row` took the result; nothing when it ran out of memory.
  static std::optional<bool> Handed(const std::function<bool(const FileResult&)>& row,
                                    const FileResult& result) {
    try {
      return row(result);
    } catch (const std::bad_alloc&) {
      return std::nullopt;
    }
  }

  std::optional<FileResult> Graded(size_t k) {
    try {
      return GradeFile(task_, files_[k], hostFiles_);
    } catch (const std::bad_alloc&) {  // the only exception the grading meets
      return std::nullopt;
    }
  }

  // The next file to grade; a helper waits while the window is full.
  std::optional<size_t> Take(bool wait) {
    std::unique_lock lock(mutex_);
    for (;;) {
      std::optional<size_t> k = TakeLocked(true);
      if (k || !wait || stopping_ || taken_ == files_.size()) return k;
      changed_.wait(lock);
    }
  }

  std::optional<size_t> TakeLocked(bool helper) {
    if (stopping_) return std::nullopt;
    if (!helper && !retry_.empty()) {
      size_t k = retry_.front();
      retry_.pop_front();
      return k;
    }
    if (taken_ == files_.size() || taken_ >= next_ + window_) return std::nullopt;
    return taken_++;
  }

  const GradeTask& task_;
  const std::vector<ProgramPath>& files_;
  platform::HostFiles& hostFiles_;
  const size_t window_;  // files taken but not yet handed on, at the most
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t taken_ = 0;  // files taken so far, from the first
  size_t next_ = 0;   // the next file to hand on
  bool stopping_ = false;
  std::map<size_t, FileResult> done_;
  std::deque<size_t> retry_;
};

}  // namespace

PoolEnd GradeFiles(const GradeTask& task, const std::vector<ProgramPath>& files,
                   platform::HostFiles& hostFiles, unsigned jobs,
                   const std::function<bool(const FileResult&)>& row) {
  size_t workers = std::clamp<size_t>(jobs, 1, std::max<size_t>(files.size(), 1));
  OrderedPool pool(task, files, hostFiles, workers);
  std::vector<std::thread> helpers;
  for (size_t k = 1; k < workers; ++k) {
    // When the system refuses another thread, those already started share the work.
    try {
      helpers.emplace_back([&pool] { pool.Help(); });
    } catch (const std::system_error&) {
      break;
    } catch (const std::bad_alloc&) {
      break;
    }
  }
  PoolEnd end = pool.Lead(row);
  for (std::thread& helper : helpers) helper.join();
  end.workers = static_cast<unsigned>(helpers.size() + 1);
  return end;
}

}  // namespace grade
