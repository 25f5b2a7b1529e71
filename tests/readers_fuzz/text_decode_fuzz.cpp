// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes through the conversions between UTF-8 and code
// page 866. Code page texts go to UTF-8 and back unchanged; names shown to
// the user or printed for a terminal hold no control characters; program
// lines decoded from UTF-8 keep their number and fit the store.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/visible_text.h"
#include "fuzz_checks.h"
#include "platform/cp866.h"
#include "platform/host_files.h"
#include "shell/text_file_decode.h"

namespace {

using fuzz::Require;

// The length of the well-formed UTF-8 character at the start of `text`
// (shortest form, no surrogate, at most 10FFFF), 0 if there is none.
size_t WellFormedLength(std::string_view text, char32_t& c) {
  auto lead = static_cast<uint8_t>(text[0]);
  size_t length = lead < 0x80                   ? 1
                  : lead >= 0xC2 && lead < 0xE0 ? 2
                  : lead >= 0xE0 && lead < 0xF0 ? 3
                  : lead >= 0xF0 && lead < 0xF5 ? 4
                                                : 0;
  if (length == 0 || length > text.size()) return 0;
  c = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    auto next = static_cast<uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  bool ok = c >= smallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
  return ok ? length : 0;
}

// Well-formed UTF-8; with `noControls`, also without C0, DEL and C1 controls.
bool IsCleanUtf8(std::string_view text, bool noControls) {
  while (!text.empty()) {
    char32_t c = 0;
    size_t length = WellFormedLength(text, c);
    if (length == 0) return false;
    if (noControls && (c < 0x20 || (c >= 0x7F && c < 0xA0))) return false;
    text.remove_prefix(length);
  }
  return true;
}

void CheckCodePage(std::string_view bytes) {
  std::string noNul;
  for (char c : bytes)
    if (c != '\0') noNul += c;
  const std::string utf8 = platform::Utf8(noNul);
  Require(IsCleanUtf8(utf8, false), "Utf8 gives malformed UTF-8");
  Require(platform::Cp866(utf8) == noNul, "code page text changes on its way through UTF-8");

  std::string printable;
  for (char c : noNul)
    if (static_cast<uint8_t>(c) >= 32 && c != 127) printable += c;
  const std::string host = platform::HostPath(printable);
  Require(IsCleanUtf8(host, true), "a host path with controls or malformed UTF-8");
  Require(platform::DisplayName(host) == printable, "a name changes on its way to the host");
}

void CheckShownNames(std::string_view bytes) {
  for (char c : platform::DisplayName(bytes))
    Require(static_cast<uint8_t>(c) >= 32 && c != 127, "a control code in a display name");
  const std::string visible = batch::VisibleText(bytes);
  Require(IsCleanUtf8(visible, true), "a control character in a printed name");
  if (IsCleanUtf8(bytes, true)) Require(visible == bytes, "a clean name printed otherwise");
}

void CheckProgramLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty() && lines.size() < 64) {
    size_t end = std::min(bytes.find('\n'), bytes.size());
    lines.emplace_back(bytes.substr(0, std::min(end, shell::kRawLineBytes)));
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
  }
  const size_t count = lines.size();
  shell::DecodeProgramLines(lines);
  Require(lines.size() == count, "decoding changed the number of lines");
  for (const std::string& line : lines) Require(line.size() <= 255, "a decoded line over 255");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckCodePage(bytes);
  CheckShownNames(bytes);
  CheckProgramLines(bytes);
  return 0;
}
