// SPDX-License-Identifier: MIT
// The size of the 80 x 25 screen in the window. A classic script: the page has
// it as `ScreenFit`, node's tests require it.
'use strict';

class ScreenFit {
  static WIDTH = 640;  // the picture in its own pixels: 80 columns of 8, 25 rows of 16
  static HEIGHT = 400;

  // The largest whole multiple of the picture that fits the room (CSS pixels)
  // at the device pixel ratio: its CSS size.
  static of({ width, height, ratio = 1 }) {
    const scale = Math.max(1, Math.floor(Math.min(width * ratio / ScreenFit.WIDTH,
                                                  height * ratio / ScreenFit.HEIGHT)));
    return { scale, cssWidth: ScreenFit.WIDTH * scale / ratio,
             cssHeight: ScreenFit.HEIGHT * scale / ratio };
  }
}

if (typeof module === 'object') module.exports = ScreenFit;
