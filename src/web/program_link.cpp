// SPDX-License-Identifier: MIT
#include "web/program_link.h"

#include <algorithm>
#include <cstdint>

#include "platform/host_files.h"
#include "shell/text_file_decode.h"

namespace web {
namespace {

// Turns a program into the bytes of a link and back. LinkBytes writes three header lines ended by
// LF (heading, kind as a digit, name) and then the text with CR LF. ReadLinkBytes takes the header
// lines in that same order, each TakeLine shortening the view, so that only the program's text is
// left for SplitLines.
constexpr std::string_view kHeading = "rudoro-program 1";
constexpr size_t kMaxNameLength = 64;

// The next LF-ended line of `bytes`, taken from it; nothing when no LF is left.
std::optional<std::string_view> TakeLine(std::string_view& bytes) {
  size_t end = bytes.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view line = bytes.substr(0, end);
  bytes.remove_prefix(end + 1);
  return line;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Without the cast, letters of code page 866 from 128 up would be negative where char is
    // signed, and the test for control codes would refuse them.
    auto byte = static_cast<uint8_t>(c);
    return byte < 32 || byte == 127 ||
           std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
  });
}

std::string LinkBytes(const LinkedProgram& program) {
  std::string bytes(kHeading);
  bytes += '\n';
  bytes += std::to_string(static_cast<int>(program.kind)) + '\n';
  bytes += program.name + '\n';
  for (const std::string& line : program.lines) bytes += line + "\r\n";
  return bytes;
}

std::optional<LinkedProgram> ReadLinkBytes(std::string_view bytes) {
  std::optional<std::string_view> heading = TakeLine(bytes);
  std::optional<std::string_view> kind = TakeLine(bytes);
  std::optional<std::string_view> name = TakeLine(bytes);
  // A missing heading is an empty optional, which compares unequal to kHeading, so it needs no
  // test of its own.
  if (heading != kHeading || !kind || !name || !IsPlainFileName(*name)) return std::nullopt;
  // One character exactly: "12", "1\r" and an empty line are refused, so the cast below gets 1, 2
  // or 3.
  if (kind->size() != 1 || (*kind)[0] < '1' || (*kind)[0] > '3') return std::nullopt;
  LinkedProgram program{static_cast<core::ProgramKind>((*kind)[0] - '0'), std::string(*name), {}};
  platform::SplitLines(bytes, {core::kMaxLines, shell::kRawLineBytes}, program.lines);
  for (std::string& line : program.lines)
    if (line.size() > static_cast<size_t>(core::kMaxLineLength)) line.resize(core::kMaxLineLength);
  return program;
}

}  // namespace web
