// SPDX-License-Identifier: MIT
// Which encoding a program file is read in: code page 866, UTF-8 or
// Windows-1251, decided on real texts of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/cp1251.h"
#include "platform/cp866.h"
#include "platform/host_files.h"
#include "shell/text_file_decode.h"

namespace shell {
namespace {

using platform::Cp866;

// The Windows-1251 bytes of a UTF-8 text (every character of it in that code page).
std::string In1251(std::string_view utf8) {
  std::string out;
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t c = *platform::DecodeUtf8(utf8, pos);
    int byte = 0;
    while (byte < 256 && platform::CharOf1251(static_cast<uint8_t>(byte)) != c) ++byte;
    EXPECT_LT(byte, 256) << "no Windows-1251 byte for U+" << std::hex << static_cast<int>(c);
    out += static_cast<char>(byte);
  }
  return out;
}

std::vector<std::string> Encoded(const std::vector<std::string>& utf8, bool windows) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8) lines.push_back(windows ? In1251(line) : Cp866(line));
  return lines;
}

std::vector<std::string> Decoded(std::vector<std::string> lines) {
  DecodeProgramLines(lines);
  return lines;
}

const std::vector<std::string> kSumProgram = {
    "{ Сумма двух чисел: вводим A и B, выводим их сумму }",
    "PROGRAM Sum;",
    "VAR A, B, S: INTEGER;",
    "BEGIN",
    "  READ(A, B); { числа вводятся по одному }",
    "  S := A + B;",
    "  WRITE(S)    { ответ на индикаторе }",
    "END."};

const std::vector<std::string> kCapitals = {"{ СУММА ДВУХ ЧИСЕЛ }", "BEGIN END."};

const std::vector<std::string> kFramed = {"{ ╔══════════════╗ }", "{ ║ Сумма чисел ║ }",
                                          "{ ╚══════════════╝ }", "BEGIN END."};

const std::vector<std::string> kFrameAlone = {"{ ┌──────┬──────┐ }", "{ │ A    │ B    │ }",
                                              "{ └──────┴──────┘ }", "{ ╔═╗ ┌─┬─┐ ╚╝ }"};

// Texts in either encoding, each read as what it was written in.
TEST(TextEncoding, Windows1251AndCodePage866TextsReadAsWritten) {
  struct Case {
    const char* what;
    std::vector<std::string> utf8;
  };
  const std::vector<Case> cases = {
      {"a Pascal program with comments", kSumProgram},
      {"capitals only", kCapitals},
      {"the one comment of the report", {"begin", "  { привет }", "end."}},
      {"a short word", {"{ мир }"}},
      {"one-letter words", {"{ я и ты }"}},
      {"Ё and ё", {"{ Ёлка, ещё ёж }"}},
      {"a framed title", kFramed},
      {"a frame alone", kFrameAlone},
      {"Автокод", {"ВВОД A   { первое число }", "ВЫВОД A", "СТОП"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decoded(Encoded(c.utf8, false)), Encoded(c.utf8, false)) << "866: " << c.what;
    bool frame = c.what == std::string("a frame alone") || c.what == std::string("a framed title");
    if (frame) continue;  // box drawing has no Windows-1251 form
    EXPECT_EQ(Decoded(Encoded(c.utf8, true)), Encoded(c.utf8, false)) << "1251: " << c.what;
  }
}

TEST(TextEncoding, Windows1251PunctuationBecomesItsLookAlike) {
  std::vector<std::string> lines = {
      In1251("WRITE(N) { «Ответ» — №1, ещё… }") + "\x98\x88",  // 98: unused, 88: the euro
  };
  EXPECT_EQ(Decoded(lines),
            std::vector<std::string>{Cp866("WRITE(N) { \"Ответ\" - №1, ещё... }??")});
}

// ASCII, UTF-8, a file of both Cyrillic encodings and bytes of no text.
TEST(TextEncoding, OtherTextsAsBefore) {
  EXPECT_EQ(Decoded({"BEGIN", "  WRITE(1)", "END."}),
            (std::vector<std::string>{"BEGIN", "  WRITE(1)", "END."}));
  EXPECT_EQ(Decoded(kSumProgram), Encoded(kSumProgram, false));  // UTF-8
  // Mostly ASCII with one Windows-1251 comment.
  std::vector<std::string> oneComment = {"BEGIN", In1251("  READ(A) { число }"), "END."};
  EXPECT_EQ(Decoded(oneComment),
            (std::vector<std::string>{"BEGIN", Cp866("  READ(A) { число }"), "END."}));
  // Both encodings in one file: the one most of it reads better in.
  std::vector<std::string> mixed = {In1251("{ сумма двух чисел }"), Cp866("{ ответ }")};
  EXPECT_EQ(Decoded(mixed), (std::vector<std::string>{Cp866("{ сумма двух чисел }"),
                                                      platform::Cp866Of1251(Cp866("{ ответ }"))}));
  mixed = {Cp866("{ сумма двух чисел }"), In1251("{ ответ }")};
  EXPECT_EQ(Decoded(mixed), mixed);

  std::mt19937 random(23);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> binary(8, std::string(64, ' '));
    for (std::string& line : binary)
      for (char& c : line) c = static_cast<char>(random());
    EXPECT_EQ(Decoded(binary), binary) << "round " << round;
  }
  std::vector<std::string> everyByte(1);
  for (int b = 0; b < 256; ++b) everyByte[0] += static_cast<char>(b);
  std::vector<std::string> decoded = everyByte;
  DecodeTextLines(decoded);
  EXPECT_EQ(decoded, everyByte);
}

// The example programs come in UTF-8; saved by the system they are code page
// 866, and read again they stay exactly as saved; saved by Windows as "ANSI"
// they read as the same text.
TEST(TextEncoding, ExampleProgramsSavedAndReadAgainStay) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(RUDORO_EXAMPLES_DIR)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::vector<std::string> lines;
    platform::SplitLines(bytes.str(), {64, kRawLineBytes}, lines);
    DecodeProgramLines(lines);
    EXPECT_EQ(Decoded(lines), lines) << entry.path();
    std::vector<std::string> windows;
    for (const std::string& line : lines) windows.push_back(In1251(platform::Utf8(line)));
    EXPECT_EQ(Decoded(windows), lines) << entry.path() << " in Windows-1251";
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace shell
