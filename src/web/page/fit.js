// SPDX-License-Identifier: MIT
// The size of the 80 x 25 screen in the window. A classic script: the page has
// it as `ScreenFit`, node's tests require it.
'use strict';

class ScreenFit {
  static WIDTH = 640;  // the picture in its own pixels: 80 columns of 8, 25 rows of 16
  static HEIGHT = 400;
  static CELL_WIDTH = 8;

  // The picture as large as the room allows, `width` x `height` CSS pixels at
  // `ratio` device pixels per CSS pixel. The scale (device pixels per picture
  // pixel) is a multiple of 1/8, so every cell is a whole number of device
  // pixels wide and high and all cells come out alike. A whole scale is drawn
  // as it is; any other is drawn at the next whole multiple (`drawScale`) and
  // scaled down smoothly by the browser, so the glyphs stay even.
  static of({ width, height, ratio = 1 }) {
    const room = Math.min(width * ratio / ScreenFit.WIDTH, height * ratio / ScreenFit.HEIGHT);
    const eighths = Math.max(1, Math.floor(room * ScreenFit.CELL_WIDTH + 1e-9));
    const scale = eighths / ScreenFit.CELL_WIDTH;
    const deviceWidth = ScreenFit.WIDTH * scale;
    const deviceHeight = ScreenFit.HEIGHT * scale;
    return {
      scale,
      drawScale: Math.ceil(scale),
      deviceWidth,
      deviceHeight,
      cssWidth: deviceWidth / ratio,
      cssHeight: deviceHeight / ratio,
      // The place in the room, on whole device pixels, the picture centred.
      cssLeft: Math.max(0, Math.floor((width * ratio - deviceWidth) / 2)) / ratio,
      cssTop: Math.max(0, Math.floor((height * ratio - deviceHeight) / 2)) / ratio,
    };
  }
}

if (typeof module === 'object') module.exports = ScreenFit;
