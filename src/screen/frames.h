// SPDX-License-Identifier: MIT
// The two frames every box is drawn with.
#pragma once

#include "platform/console.h"

namespace screen {

// A single-line frame on the border cells of the current window, in the
// current attribute. The bottom-right corner never scrolls the window.
void PlainFrame(platform::Console& con);

// A frame one column inside the current window (single lines top and left,
// double lines right and bottom) with a drop shadow two columns right and one
// row down. The attribute and the window are put back.
void DialogFrame(platform::Console& con);

}  // namespace screen
