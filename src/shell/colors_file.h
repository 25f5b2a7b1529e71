// SPDX-License-Identifier: MIT
// The colour configuration: a file "config.clr" of 34 decimal numbers, one at
// the start of a line, everything else ignored. It is looked for in the
// current directory, then in the user's configuration folder, then in the
// machine's, so that a lab can give every user its colours once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The places of the colour file in the order they are tried: "config.clr",
// then $XDG_CONFIG_HOME/rudoro/config.clr (~/.config when that variable is
// unset, empty or not an absolute path), then /etc/rudoro/config.clr. A null
// or empty `home` leaves the user's place out.
std::vector<std::string> ColorFilePlaces(const char* xdgConfigHome, const char* home);

// Fills the colour scheme from the first of the places that holds a regular
// file, or the defaults when there is none or it cannot be read.
screen::ColorScheme LoadColorsFrom(platform::HostFiles& files,
                                   const std::vector<std::string>& places);
// The same for the places of this process's environment.
screen::ColorScheme LoadColors(platform::HostFiles& files);

}  // namespace shell
