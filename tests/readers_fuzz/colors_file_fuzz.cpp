// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as a colour file. Fed in pieces of any size the
// reader gives the scheme that the file's rules spell out: the n-th line that
// starts (after blanks) with a digit sets role n to the low 16 bits of its
// number; a number above 2147483647 gives the whole default scheme.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_checks.h"
#include "shell/colors_file.h"

namespace {

using fuzz::Require;

// The value of the line's leading number; false when it has none; `tooLarge`
// when it is above 2147483647.
bool LeadingNumber(std::string_view line, uint16_t& value, bool& tooLarge) {
  size_t start = line.find_first_not_of("\x08\x09 ");
  if (start == std::string_view::npos || line[start] < '0' || line[start] > '9') return false;
  int64_t number = 0;
  for (size_t i = start; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    number = number * 10 + (line[i] - '0');
    if (number > 2147483647) {
      tooLarge = true;
      return true;
    }
  }
  value = static_cast<uint16_t>(number & 0xFFFF);
  return true;
}

screen::ColorScheme ExpectedScheme(std::string_view data) {
  data = data.substr(0, data.find('\x1A'));
  screen::ColorScheme scheme = screen::DefaultColors();
  int count = 0;
  while (!data.empty() && count < screen::kColorRoles) {
    size_t end = std::min(data.find_first_of("\r\n"), data.size());
    bool tooLarge = false;
    uint16_t value = 0;
    if (LeadingNumber(data.substr(0, end), value, tooLarge)) {
      if (tooLarge) return screen::DefaultColors();
      scheme.values[count++] = value;
    }
    if (end + 1 < data.size() && data[end] == '\r' && data[end + 1] == '\n') ++end;
    data.remove_prefix(std::min(end + 1, data.size()));
  }
  return scheme;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t piece = 1 + data[0] % 16;
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  shell::ColorFileReader whole;
  whole.Feed(file);
  shell::ColorFileReader pieces;
  for (size_t at = 0; at < file.size() && !pieces.Done(); at += piece) {
    pieces.Feed(file.substr(at, piece));
  }
  const screen::ColorScheme expected = ExpectedScheme(file);
  Require(whole.Result().values == expected.values, "the scheme differs from the file's rules");
  Require(pieces.Result().values == expected.values, "fed in pieces the scheme differs");
  return 0;
}
