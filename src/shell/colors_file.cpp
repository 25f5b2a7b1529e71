// SPDX-License-Identifier: MIT
#include "shell/colors_file.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace shell {

void ColorFileReader::Feed(std::string_view bytes) {
  for (char c : bytes) {
    if (Done()) return;
    FeedByte(static_cast<uint8_t>(c));
  }
}

void ColorFileReader::EndNumber() {
  scheme_.values[count_++] = static_cast<uint16_t>(number_ & 0xFFFF);
  number_ = 0;
}

void ColorFileReader::FinishLine() {
  if (state_ == State::Number) EndNumber();
  state_ = State::RestOfLine;
}

// A line ends with CR, and an LF right after the CR belongs to the line end;
// a lone LF ends a line too (files written by the host's editors). Byte 1A
// ends the file.
void ColorFileReader::FeedByte(uint8_t c) {
  if (c == 0x1A) {
    FinishLine();
    ended_ = true;
    return;
  }
  if (state_ == State::AfterCr) {
    state_ = State::LineStart;
    if (c == '\n') return;
  }
  if (c == '\r' || c == '\n') {
    FinishLine();
    state_ = c == '\r' ? State::AfterCr : State::LineStart;
    return;
  }
  switch (state_) {
    case State::LineStart:
      if (c == 8 || c == 9 || c == ' ') return;
      if (c >= '0' && c <= '9') {
        state_ = State::Number;
        number_ = c - '0';
      } else {
        state_ = State::RestOfLine;
      }
      return;
    case State::Number:
      if (c >= '0' && c <= '9') {
        number_ = number_ * 10 + (c - '0');
        if (number_ > 2147483647) spoiled_ = true;
      } else {
        EndNumber();
        state_ = State::RestOfLine;
      }
      return;
    default:
      return;
  }
}

screen::ColorScheme ColorFileReader::Result() const {
  if (spoiled_) return screen::DefaultColors();
  ColorFileReader copy = *this;
  copy.FinishLine();  // the last line may end without CR
  return copy.scheme_;
}

std::vector<std::string> ColorFilePlaces(const char* xdgConfigHome, const char* home) {
  std::vector<std::string> places{"config.clr"};
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
    places.push_back(std::string(xdgConfigHome) + "/rudoro/config.clr");
  } else if (home != nullptr && home[0] != '\0') {
    places.push_back(std::string(home) + "/.config/rudoro/config.clr");
  }
  places.push_back("/etc/rudoro/config.clr");
  return places;
}

screen::ColorScheme LoadColorsFrom(platform::HostFiles& files,
                                   const std::vector<std::string>& places) {
  // Room for the 34 numbered lines among many lines of text, and for the
  // blanks before a number; the file itself has no limit, so memory stays
  // bounded whatever lies in it.
  constexpr platform::LineLimits kColorFileLimits{.maxLines = 4096, .maxLineBytes = 1024};
  for (const std::string& place : places) {
    if (!files.IsRegularFile(place)) continue;
    std::vector<std::string> lines;
    if (!files.ReadLines(place, kColorFileLimits, lines)) return screen::DefaultColors();
    ColorFileReader reader;
    for (const std::string& line : lines) {
      reader.Feed(line);
      reader.Feed("\r");
    }
    return reader.Result();
  }
  return screen::DefaultColors();
}

screen::ColorScheme LoadColors(platform::HostFiles& files) {
  return LoadColorsFrom(files,
                        ColorFilePlaces(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
}

}  // namespace shell
