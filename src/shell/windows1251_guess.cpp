// SPDX-License-Identifier: MIT
#include "shell/windows1251_guess.h"

#include <cstdint>
#include <string_view>

#include "platform/cp1251.h"
#include "platform/cp866.h"

namespace shell {
namespace {

using CharOfByte = char32_t (*)(uint8_t);

bool IsRussianLetter(char32_t c) {
  return (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё';
}

// о е а и н т с р в л к м д п у я ы: the letters of most Russian words.
bool IsFrequentLetter(char32_t c) {
  constexpr std::u32string_view kFrequent = U"оеаинтсрвлкмдпуяыОЕАИНТСРВЛКМДПУЯЫ";
  return kFrequent.find(c) != std::u32string_view::npos;
}

// Marks that are at home in a Russian text in either encoding.
bool IsCommonPunctuation(char32_t c) {
  constexpr std::u32string_view kMarks = U"°∙·№\u00A0«»„“”‚‘’–—…§±‹›";
  return kMarks.find(c) != std::u32string_view::npos;
}

bool HasByteThriceInARow(std::string_view word) {
  for (size_t i = 2; i < word.size(); ++i)
    if (word[i] == word[i - 1] && word[i] == word[i - 2]) return true;
  return false;
}

int WordScore(std::string_view word, CharOfByte charOf) {
  if (word.size() < 2) return 0;
  if (HasByteThriceInARow(word)) return -static_cast<int>(word.size());
  int score = 0;
  for (char b : word) score += IsFrequentLetter(charOf(static_cast<uint8_t>(b))) ? 2 : 1;
  return score;
}

int LineScore(std::string_view line, CharOfByte charOf) {
  int score = 0;
  for (size_t i = 0; i < line.size();) {
    auto byte = static_cast<uint8_t>(line[i]);
    if (byte < 0x80) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < line.size() && IsRussianLetter(charOf(static_cast<uint8_t>(line[end])))) ++end;
    if (end > i) {
      score += WordScore(line.substr(i, end - i), charOf);
      i = end;
      continue;
    }
    if (!IsCommonPunctuation(charOf(byte))) score -= 3;
    ++i;
  }
  return score;
}

int TextScore(const std::vector<std::string>& lines, CharOfByte charOf) {
  int score = 0;
  for (const std::string& line : lines) score += LineScore(line, charOf);
  return score;
}

}  // namespace

bool ReadsAsWindows1251(const std::vector<std::string>& lines) {
  int as1251 = TextScore(lines, platform::CharOf1251);
  return as1251 > 0 && as1251 > TextScore(lines, platform::GlyphOf);
}

}  // namespace shell
