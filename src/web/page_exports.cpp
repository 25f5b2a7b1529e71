// SPDX-License-Identifier: MIT
// What the page asks of the program while it waits for a key: the current
// program as a link's bytes, and a file of drive A: in UTF-8. Each answer is
// a copy the page frees (`free`); its length goes to `length`.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "web/program_link.h"
#include "web/utf8_text.h"
#include "web/web_files.h"

namespace {

char* CopyOf(const std::string& bytes, int* length) {
  *length = static_cast<int>(bytes.size());
  auto* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
  if (copy != nullptr) std::memcpy(copy, bytes.data(), bytes.size() + 1);
  return copy;
}

}  // namespace

extern "C" {

// The bytes of a link to the program of the current language, or nothing
// (length 0) when there is no program.
EMSCRIPTEN_KEEPALIVE char* rudoro_web_program_link(const void* stores, int* length) {
  auto program = web::ProgramToLink(*static_cast<const shell::ProgramStores*>(stores));
  return CopyOf(program ? web::LinkBytes(*program) : std::string(), length);
}

// The text of the file at `path` in UTF-8 (web/utf8_text.h); length -1 when
// the file cannot be read.
EMSCRIPTEN_KEEPALIVE char* rudoro_web_utf8_file(const char* path, int* length) {
  std::string bytes;
  if (!web::ReadFileBytes(path, bytes)) {
    *length = -1;
    return nullptr;
  }
  return CopyOf(web::Utf8Text(bytes), length);
}
}
