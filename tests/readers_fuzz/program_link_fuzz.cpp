// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as a program link's and as a file of drive A:
// downloaded in UTF-8. A link read is a plain file name with at most 64
// lines that fit the store, and its bytes read back as the same program; the
// UTF-8 form of any file is well-formed UTF-8.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz_checks.h"
#include "platform/cp866.h"
#include "web/program_link.h"
#include "web/utf8_text.h"

namespace {

using fuzz::Require;

void CheckLink(std::string_view bytes) {
  std::optional<web::LinkedProgram> program = web::ReadLinkBytes(bytes);
  if (!program) return;
  Require(web::IsPlainFileName(program->name), "a link's name is not a plain file name");
  Require(program->lines.size() <= 64, "a link of more than 64 lines");
  for (const std::string& line : program->lines) Require(line.size() <= 255, "a line over 255");
  std::optional<web::LinkedProgram> again = web::ReadLinkBytes(web::LinkBytes(*program));
  Require(again && again->kind == program->kind && again->name == program->name &&
              again->lines == program->lines,
          "a link's bytes read back as another program");
}

void CheckUtf8(std::string_view bytes) {
  const std::string text = web::Utf8Text(bytes);
  for (size_t pos = 0; pos < text.size();) {
    Require(platform::DecodeUtf8(text, pos).has_value(), "the UTF-8 form is not UTF-8");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckLink(bytes);
  CheckUtf8(bytes);
  return 0;
}
