// libFuzzer target: any bytes, split into lines, as a Pascal text. Whatever the
// text, the translation ends with success or one of the listed errors, marks
// only the faulty line, and writes Автокод that the Автокод translator reads.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "autocode/autocode.h"
#include "fuzz_checks.h"
#include "pascal/errors.h"
#include "pascal/pascal.h"
#include "platform/cp866.h"

namespace {

using fuzz::CheckMarkedError;
using fuzz::Require;
using fuzz::TextOf;

constexpr int kNoPosition = -7;

int ErrorCodeOf(const std::string& message) {
  for (int code = 0; code < pascal::kErrorCount; ++code)
    if (message == pascal::ErrorText(code)) return code;
  return -1;
}

bool SameLines(const srcedit::SourceText& a, const srcedit::SourceText& b) {
  return a.count == b.count && a.lines == b.lines;
}

// Success: at most 64 lines of label field, mnemonic field and operands, the
// last one STOP; and the Автокод translator accepts them unless a name of the
// Pascal text breaks its rules (more than 6 characters, or "_") or its memory
// or tables overflow.
void CheckAutocode(srcedit::SourceText autocodeText) {
  Require(autocodeText.count >= 1 && autocodeText.count <= 64, "Автокод line count");
  bool longNames = false;
  for (int i = 1; i <= autocodeText.count; ++i) {
    const std::string& line = autocodeText.Line(i);
    Require(line.size() >= 15 && line.size() <= 255, "Автокод line length");
    std::string_view operands = std::string_view(line).substr(15);
    while (!operands.empty()) {
      const std::string_view name = operands.substr(0, operands.find(','));
      Require(!name.empty(), "an empty operand");
      if (name[0] != '$' && name[0] != '<')
        longNames |= name.size() > 6 || name.find('_') != std::string_view::npos;
      operands.remove_prefix(std::min(name.size() + 1, operands.size()));
    }
  }
  Require(std::string_view(autocodeText.Line(autocodeText.count)).substr(8, 7) == "STOP   ",
          "the last line is no STOP");
  const std::string message = fuzz::TranslateAutocodeText(autocodeText, true).message;
  const bool overflow = message.rfind(platform::Cp866("Переполнение"), 0) == 0;
  Require(message.empty() || overflow || longNames, "the Автокод translator refuses the output");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const srcedit::SourceText before =
      TextOf(std::string_view(reinterpret_cast<const char*>(data), size));
  srcedit::SourceText pascalText = before;
  srcedit::SourceText autocodeText;
  autocodeText.lines[0] = "untouched";
  const srcedit::SourceText autocodeBefore = autocodeText;
  std::string message;
  int line = kNoPosition;
  int column = kNoPosition;
  pascal::TranslatePascal(pascalText, autocodeText, message, line, column);

  if (message.empty()) {
    Require(line == kNoPosition && column == kNoPosition, "position after success");
    Require(SameLines(pascalText, before), "the Pascal text changed after success");
    CheckAutocode(autocodeText);
    return 0;
  }
  const int code = ErrorCodeOf(message);
  Require(code >= 0 && code != 15 && code != 20 && code != 22, "an unknown message");
  if (line == kNoPosition) {
    Require(column == kNoPosition, "column without line");
    Require(code == 28 || code == 29 || code == 30, "an error without position from pass 1");
    Require(SameLines(pascalText, before), "the Pascal text changed by pass 2");
    Require(autocodeText.count >= 0 && autocodeText.count <= 64, "Автокод line count");
    return 0;
  }
  CheckMarkedError(before, pascalText, line, column);
  Require(SameLines(autocodeText, autocodeBefore), "the Автокод text changed after pass 1 failed");
  return 0;
}
