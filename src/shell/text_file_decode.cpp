// SPDX-License-Identifier: MIT
#include "shell/text_file_decode.h"

#include <algorithm>
#include <string_view>

#include "core/source_text.h"
#include "platform/cp1251.h"
#include "platform/host_files.h"
#include "shell/windows1251_guess.h"

namespace shell {
namespace {

// What some editors put before the first line of a UTF-8 file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsContinuation(char c) {
  return (static_cast<uint8_t>(c) & 0xC0) == 0x80;
}

// The start of a UTF-8 sequence that the end of the kept bytes cut short.
bool IncompleteTail(std::string_view tail) {
  auto lead = static_cast<uint8_t>(tail.front());
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  return tail.size() < length && std::all_of(tail.begin() + 1, tail.end(), IsContinuation);
}

// The code page form of a line read as UTF-8. False when the line is not
// UTF-8 or holds a character the code page lacks; `cut` tells that the line
// was longer than the bytes kept of it.
bool ConvertUtf8Line(std::string_view raw, bool cut, std::string& converted, bool& nonAscii) {
  for (size_t pos = 0; pos < raw.size();) {
    size_t start = pos;
    std::optional<uint8_t> byte = platform::Cp866OfUtf8(raw, pos);
    if (!byte) return cut && IncompleteTail(raw.substr(start));
    nonAscii = nonAscii || static_cast<uint8_t>(raw[start]) >= 0x80;
    converted += static_cast<char>(*byte);
  }
  return true;
}

}  // namespace

void DecodeTextLines(std::vector<std::string>& lines) {
  std::vector<std::string> converted(lines.size());
  bool nonAscii = false;
  bool utf8 = true;
  for (size_t i = 0; i < lines.size() && utf8; ++i) {
    std::string_view raw = lines[i];
    if (i == 0 && raw.starts_with(kByteOrderMark)) {
      raw.remove_prefix(kByteOrderMark.size());
      nonAscii = true;
    }
    utf8 = ConvertUtf8Line(raw, lines[i].size() >= kRawLineBytes, converted[i], nonAscii);
  }
  if (utf8) {
    if (nonAscii) lines.swap(converted);
  } else if (ReadsAsWindows1251(lines)) {
    for (std::string& line : lines) line = platform::Cp866Of1251(line);
  }
}

std::vector<int> DecodeProgramLines(std::vector<std::string>& lines) {
  DecodeTextLines(lines);
  std::vector<int> cutLines;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() <= static_cast<size_t>(core::kMaxLineLength)) continue;
    lines[i].resize(core::kMaxLineLength);
    cutLines.push_back(static_cast<int>(i) + 1);
  }
  return cutLines;
}

}  // namespace shell
