// SPDX-License-Identifier: MIT
// What every screen draws and reads with: the console, the keyboard and the
// colour scheme.
#pragma once

#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/colors.h"

namespace screen {

struct Ui {
  platform::Console& con;
  platform::Keyboard& keys;
  const ColorScheme& colors;

  void Back(ColorRole role) { con.TextBackground(colors[role]); }
  void Text(ColorRole role) { con.TextColor(colors[role]); }
  void Colors(ColorRole back, ColorRole text) {
    Back(back);
    Text(text);
  }
  uint8_t Attr(ColorRole back, ColorRole text) const {
    return MakeAttr(colors[back], colors[text]);
  }
  void FullScreen() { con.SetWindow(1, 1, platform::kScreenWidth, platform::kScreenHeight); }
};

// Keeps the text attribute of the console and puts it back when it goes.
class KeepAttr {
 public:
  explicit KeepAttr(platform::Console& con) : con_(con), attr_(con.TextAttr()) {}
  ~KeepAttr() { con_.SetTextAttr(attr_); }
  KeepAttr(const KeepAttr&) = delete;
  KeepAttr& operator=(const KeepAttr&) = delete;

 private:
  platform::Console& con_;
  uint8_t attr_;
};

}  // namespace screen
