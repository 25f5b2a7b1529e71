// SPDX-License-Identifier: MIT
#include "shell/windows1251_guess.h"

#include <cstdint>
#include <string_view>
#include <vector>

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

// The arms of the code page 866 box drawing characters B3..DA to the left
// and to the right: 0 none, 1 single, 2 double.
struct Arms {
  int left, right;
};
constexpr Arms kArms[0xDA - 0xB3 + 1] = {
    {0, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {0, 0}, {2, 0}, {2, 0},  // B3..BC
    {1, 0}, {2, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 1}, {0, 1}, {1, 1}, {1, 1}, {0, 2},  // BD..C6
    {0, 1}, {0, 2}, {0, 2}, {2, 2}, {2, 2}, {0, 2}, {2, 2}, {2, 2}, {2, 2}, {1, 1},  // C7..D0
    {2, 2}, {1, 1}, {0, 1}, {0, 2}, {0, 2}, {0, 1}, {1, 1}, {2, 2}, {1, 0}, {0, 1},  // D1..DA
};

bool IsBoxDrawing(uint8_t byte) {
  return byte >= 0xB3 && byte <= 0xDA;
}

bool Connect(uint8_t left, uint8_t right) {
  if (!IsBoxDrawing(left) || !IsBoxDrawing(right)) return false;
  int arm = kArms[left - 0xB3].right;
  return arm != 0 && arm == kArms[right - 0xB3].left;
}

// The bytes of a line that draw a frame in code page 866: box drawing
// characters joined to a neighbour, and the vertical lines │ and ║. They
// count for neither reading (a frame's "═══" or "╔═╗" is no Windows-1251
// word), while box drawing that joins nothing ("╤╙╠╠└" for "СУММА") does.
std::vector<bool> FrameBytes(std::string_view line) {
  std::vector<bool> frame(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    auto byte = static_cast<uint8_t>(line[i]);
    if (byte == 0xB3 || byte == 0xBA) frame[i] = true;
    if (i + 1 < line.size() && Connect(byte, static_cast<uint8_t>(line[i + 1])))
      frame[i] = frame[i + 1] = true;
  }
  return frame;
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
  const std::vector<bool> frame = FrameBytes(line);
  auto isLetter = [&](size_t i) {
    return !frame[i] && IsRussianLetter(charOf(static_cast<uint8_t>(line[i])));
  };
  int score = 0;
  for (size_t i = 0; i < line.size();) {
    auto byte = static_cast<uint8_t>(line[i]);
    if (byte < 0x80 || frame[i]) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < line.size() && isLetter(end)) ++end;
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
