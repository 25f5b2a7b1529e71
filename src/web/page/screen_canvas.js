// SPDX-License-Identifier: MIT
// The screen's canvas at the size ScreenFit gives, one canvas pixel a device
// pixel. The picture (640 x 400) is enlarged by whole multiples, each pixel a
// square; a scale that is not whole is drawn at the next whole multiple and
// scaled down smoothly here, in one mapping for the whole screen, so that
// every cell comes out alike and the browser scales nothing. A classic
// script: the page has it as `ScreenCanvas`.
'use strict';

class ScreenCanvas {
  static ROW_HEIGHT = 16;

  constructor(canvas, width, height) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d');
    this.picture = ScreenCanvas.canvasOf(width, height);
    this.zoomed = null;  // the picture at the whole multiple above a scale that is not whole
    this.size = null;
  }

  static canvasOf(width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    return canvas;
  }

  // `size`: ScreenFit's; false when the canvas is the same as before.
  resize(size, ratio) {
    const { canvas } = this;
    // Sized in device pixels and scaled down by the ratio: a CSS size that is
    // not whole would be rounded by the browser, and the cells would drift.
    Object.assign(canvas.style, { width: `${size.deviceWidth}px`,
                                  height: `${size.deviceHeight}px`,
                                  transform: `scale(${1 / ratio})`, left: `${size.cssLeft}px`,
                                  top: `${size.cssTop}px` });
    if (this.size?.scale === size.scale) return false;
    this.size = size;
    canvas.width = size.deviceWidth;  // which clears the canvas and its settings
    canvas.height = size.deviceHeight;
    const whole = size.drawScale === size.scale;
    this.zoomed = whole ? null : ScreenCanvas.canvasOf(this.picture.width * size.drawScale,
                                                       this.picture.height * size.drawScale);
    if (this.zoomed) this.zoomed.getContext('2d').imageSmoothingEnabled = false;
    this.context.imageSmoothingEnabled = !whole;
    this.context.imageSmoothingQuality = 'high';
    return true;
  }

  // Rows top..bottom (from 0) of the image (the picture's ImageData).
  putRows(image, top, bottom) {
    const { width, height } = this.picture;
    const y = top * ScreenCanvas.ROW_HEIGHT;
    const rows = (bottom - top + 1) * ScreenCanvas.ROW_HEIGHT;
    this.picture.getContext('2d').putImageData(image, 0, 0, 0, y, width, rows);
    const { scale, drawScale } = this.size;
    if (!this.zoomed) {
      this.context.drawImage(this.picture, 0, y, width, rows, 0, y * scale, width * scale,
                             rows * scale);
      return;
    }
    this.zoomed.getContext('2d').drawImage(this.picture, 0, y, width, rows, 0, y * drawScale,
                                           width * drawScale, rows * drawScale);
    // Scaled down with a row more on either side, so the rows' edges blend
    // with their neighbours as when the whole screen is drawn; kept to the rows.
    const from = Math.max(0, y - ScreenCanvas.ROW_HEIGHT);
    const to = Math.min(height, y + rows + ScreenCanvas.ROW_HEIGHT);
    this.context.save();
    this.context.beginPath();
    this.context.rect(0, y * scale, width * scale, rows * scale);
    this.context.clip();
    this.context.drawImage(this.zoomed, 0, from * drawScale, width * drawScale,
                           (to - from) * drawScale, 0, from * scale, width * scale,
                           (to - from) * scale);
    this.context.restore();
  }
}
