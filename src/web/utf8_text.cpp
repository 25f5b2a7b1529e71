// SPDX-License-Identifier: MIT
#include "web/utf8_text.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/cp866.h"
#include "platform/host_files.h"
#include "shell/text_file_decode.h"

namespace web {

// Splits a file's bytes without limits on count or length, has the lines decoded to code page 866
// in place, and writes them out again byte by byte as UTF-8.
std::string Utf8Text(std::string_view fileBytes) {
  constexpr size_t kAll = std::numeric_limits<size_t>::max();
  std::vector<std::string> lines;
  platform::SplitLines(fileBytes, {kAll, kAll}, lines);
  shell::DecodeTextLines(lines);
  std::string text;
  // A Cyrillic letter grows from one byte to two; longer characters just make the string grow
  // further.
  text.reserve(fileBytes.size() * 2);
  for (const std::string& line : lines) {
    for (char c : line) {
      auto byte = static_cast<uint8_t>(c);
      if (byte < 32 || byte == 127)
        text += c;
      else
        platform::AppendUtf8(text, platform::GlyphOf(byte));
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace web
