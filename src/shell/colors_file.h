// The colour configuration: "config.clr" in the current directory, 34 decimal
// numbers, one at the start of a line, everything else ignored.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host_files.h"
#include "screen/colors.h"

namespace shell {

// Reads the numbers of a colour file's contents, fed in pieces of any size.
// A number above 2147483647 spoils the whole file.
class ColorFileReader {
 public:
  void Feed(std::string_view bytes);
  bool Done() const { return ended_ || spoiled_ || count_ == screen::kColorRoles; }
  // The scheme: the numbers read, the defaults for roles the file did not
  // reach; all defaults when a number could not be read.
  screen::ColorScheme Result() const;

 private:
  void FeedByte(uint8_t c);
  void EndNumber();
  void FinishLine();

  enum class State { LineStart, Number, RestOfLine, AfterCr } state_ = State::LineStart;
  screen::ColorScheme scheme_ = screen::DefaultColors();
  int count_ = 0;
  int64_t number_ = 0;
  bool spoiled_ = false;
  bool ended_ = false;  // byte 1A
};

// Fills the colour scheme from "config.clr" in the current directory of
// `files`, or the defaults when it is missing, unreadable or not a regular file.
screen::ColorScheme LoadColors(platform::HostFiles& files);

}  // namespace shell
