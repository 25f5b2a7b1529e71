// SPDX-License-Identifier: MIT
// The screen in windows of every size at every device pixel ratio: inside
// the window with the bars, as large as the window allows, its glyphs even.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openBrowser, openPage } from './browser.mjs';

// Window (CSS px), whether it is a phone (the key bar shown), and the least
// width of the screen (CSS px).
const WINDOWS = [
  { width: 390, height: 844, phone: true, least: 320 },
  { width: 844, height: 390, phone: true, least: 320 },  // the same phone on its side
  { width: 620, height: 700, least: 560 },
  { width: 1024, height: 420, least: 560 },  // a netbook's page under the browser's bars
  { width: 1366, height: 768, least: 900 },  // a laptop, full screen
  { width: 1366, height: 657, least: 900 },  // the same laptop with the browser's bars
  { width: 1920, height: 1080, least: 1500 },
];
const RATIOS = [1, 1.25, 2, 3];

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

// The screen, the bars and the desk in CSS px, and the screen's cells as
// drawn in a screenshot: each cell's size in device pixels and the largest
// difference (of any colour channel) between two cells showing the same
// character in the same colours.
async function measure(page, ratio) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (png, ratio) => {
    const rect = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
    const shot = new Image();
    shot.src = `data:image/png;base64,${png}`;
    await shot.decode();
    const canvas = document.createElement('canvas');
    canvas.width = shot.width;
    canvas.height = shot.height;
    const context = canvas.getContext('2d');
    context.drawImage(shot, 0, 0);
    const screen = rect('screen');
    const cellWidth = screen.width * ratio / 80;
    const cellHeight = screen.height * ratio / 25;
    const left = Math.round(screen.left * ratio);
    const top = Math.round(screen.top * ratio);
    // A cell within its edge: the edge's pixels, scaled smoothly, take in some
    // of the neighbour's.
    const edge = cellWidth >= 8 ? 2 : 1;
    const cellPixels = (x, y) => context.getImageData(left + Math.round(x * cellWidth) + edge,
                                                      top + Math.round(y * cellHeight) + edge,
                                                      Math.round(cellWidth) - 2 * edge,
                                                      Math.round(cellHeight) - 2 * edge).data;
    const text = window.rudoro.screenText().map((line) => [...line]);
    const attrs = window.rudoro.screenAttrs();
    const cursor = window.rudoro.cursor();
    const first = new Map();
    let worst = 0;
    let at = '';
    let compared = 0;
    for (let y = 0; y < 25; y++) {
      for (let x = 0; x < 80; x++) {
        if (text[y][x] === ' ' || attrs[y][x] & 0x80 || (cursor.x === x + 1 && cursor.y === y + 1)) {
          continue;
        }
        const look = `${text[y][x]} ${attrs[y][x]}`;
        const pixels = cellPixels(x, y);
        if (!first.has(look)) {
          first.set(look, pixels);
          continue;
        }
        const model = first.get(look);
        for (let i = 0; i < pixels.length; i++) {
          const difference = Math.abs(pixels[i] - model[i]);
          if (difference > worst) {
            worst = difference;
            at = `"${look}" at (${x + 1}, ${y + 1})`;
          }
        }
        compared++;
      }
    }
    return { screen, desk: rect('desk'), bar: rect('bar'), keyBar: rect('key-bar'),
             keyBarShown: !document.getElementById('key-bar').hidden, cellWidth, cellHeight,
             worst, compared, at };
  }, png, ratio);
}

test('in every window the whole screen and the bars fit, the screen as large as the room allows, its glyphs even', async () => {
  const faults = [];
  for (const window of WINDOWS) {
    for (const ratio of RATIOS) {
      const { width, height, phone = false } = window;
      const page = await openPage(session.browser, { width, height, deviceScaleFactor: ratio,
                                                    isMobile: phone, hasTouch: phone });
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const seen = await measure(page, ratio);
      const where = `${width} x ${height} at ${ratio}`;
      const { screen, desk, bar, keyBar } = seen;
      const within = (inner, outer) => inner.left >= outer.left - 0.01 && inner.top >= outer.top - 0.01 &&
                                       inner.right <= outer.right + 0.01 && inner.bottom <= outer.bottom + 0.01;
      const windowRect = { left: 0, top: 0, right: width, bottom: height };
      if (!within(screen, desk) || !within(desk, windowRect) || !within(bar, windowRect) ||
          (seen.keyBarShown && (!within(keyBar, windowRect) || keyBar.top < screen.bottom - 0.01))) {
        faults.push(`${where}: not inside: ${JSON.stringify(seen)}`);
      }
      if (seen.keyBarShown !== phone) faults.push(`${where}: the key bar ${seen.keyBarShown ? 'shown' : 'hidden'}`);
      // As large as fits: one more eighth of the picture would not.
      const roomWidth = desk.width * ratio;
      const roomHeight = desk.height * ratio;
      if (screen.width * ratio + 80 <= roomWidth + 0.5 && screen.height * ratio + 50 <= roomHeight + 0.5) {
        faults.push(`${where}: ${screen.width} x ${screen.height} in a room of ${desk.width} x ${desk.height}`);
      }
      if (screen.width < window.least) faults.push(`${where}: ${screen.width} px wide`);
      // Cells of whole device pixels, every one alike.
      if (Math.abs(seen.cellWidth - Math.round(seen.cellWidth)) > 0.01 ||
          Math.abs(seen.cellHeight - Math.round(seen.cellHeight)) > 0.01) {
        faults.push(`${where}: cells of ${seen.cellWidth} x ${seen.cellHeight} device pixels`);
      }
      // Alike to the rounding of the colours (a step of 1 in 255).
      if (seen.compared < 100 || seen.worst > 2) {
        faults.push(`${where}: ${seen.compared} cells compared, differing by up to ${seen.worst} (${seen.at})`);
      }
      await page.close();
    }
  }
  assert.deepEqual(faults, []);
});

test('a new device pixel ratio (the browser zoomed, the window on another screen) fits the screen anew', async () => {
  const page = await openPage(session.browser, { width: 1366, height: 768 });
  const canvasWidth = () => page.$eval('#screen', (canvas) => canvas.width);
  assert.equal(await canvasWidth(), 1120);
  await page.setViewport({ width: 1366, height: 768, deviceScaleFactor: 2 });
  await page.waitForFunction(() => document.getElementById('screen').width === 2320);
  const rect = await page.$eval('#screen', (canvas) => canvas.getBoundingClientRect().toJSON());
  assert.ok(Math.abs(rect.width - 1160) < 0.01, JSON.stringify(rect));
  await page.close();
});

test('the full-screen button enters full screen and leaves it', async () => {
  const page = await openPage(session.browser);
  // The button follows each change when the browser tells of it, a frame later.
  const pressed = (state) => page.waitForFunction((state) => document.getElementById('fullscreen')
      .getAttribute('aria-pressed') === state, {}, state);
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
  await pressed('true');
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement === null);
  await pressed('false');
  await page.close();
});
