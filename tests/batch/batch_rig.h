// SPDX-License-Identifier: MIT
// Runs rudoro-batch as a function in a fresh working directory that holds
// the program files of a test.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch.h"
#include "temp_tree.h"

namespace batch_test {

struct BatchResult {
  int code = -1;
  std::string out;
  std::string err;
};

// Lines joined with line ends ("a", "b" -> "a\nb\n").
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The .jmk line of a word written as eight hexadecimal digits ("00FC0014").
inline std::string JmkLine(std::string_view hex) {
  std::string line;
  for (char digit : hex) {
    line += std::to_string(std::stoi(std::string(1, digit), nullptr, 16)) + "  ";
  }
  return line + "1";
}

struct ShellRun {
  int code = -1;
  std::string out;
};

// Runs a shell command line in the test's folder; `$B` names the program.
inline ShellRun Shell(const std::string& commandLine) {
  const std::string binary = std::string(RUDORO_BUILD_DIR) + "/rudoro-batch";
  std::string full = "B='" + binary + "'; " + commandLine;
  ShellRun run;
  FILE* pipe = popen(full.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class BatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(tree_.Root());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  // A program file with CR LF line ends, as the interactive program saves it.
  void WriteProgram(std::string_view name, const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) content += line + "\r\n";
    tree_.File(name, content);
  }

  BatchResult Batch(const std::vector<std::string>& args, const std::string& standardInput = "") {
    std::istringstream in(standardInput);
    std::ostringstream out, err;
    BatchResult result;
    platform::SystemFiles disk;
    result.code = batch::RunBatch(args, disk, in, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
  }

  testing_rig::TempTree tree_;

 private:
  std::filesystem::path previous_;
};

}  // namespace batch_test
