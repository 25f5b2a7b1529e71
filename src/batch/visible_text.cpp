// SPDX-License-Identifier: MIT
#include "batch/visible_text.h"

#include "platform/cp866.h"

namespace batch {
namespace {

// A character that the shortest UTF-8 form spells and that is no surrogate.
bool IsWellFormed(char32_t c, size_t length) {
  std::string shortest;
  platform::AppendUtf8(shortest, c);
  return shortest.size() == length && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

std::string VisibleText(std::string_view hostText) {
  std::string out;
  for (size_t pos = 0; pos < hostText.size();) {
    size_t start = pos;
    std::optional<char32_t> c = platform::DecodeUtf8(hostText, pos);
    if (!c || !IsWellFormed(*c, pos - start) || (*c >= 0x80 && *c < 0xA0)) {
      out += '?';
    } else if (*c < 0x20 || *c == 0x7F) {
      platform::AppendUtf8(out, platform::GlyphOf(static_cast<uint8_t>(*c)));
    } else {
      out.append(hostText.substr(start, pos - start));
    }
  }
  return out;
}

}  // namespace batch
