// SPDX-License-Identifier: MIT
// The browser's keys reach the program and not the browser; the picture is
// the headless backend's cell by cell; the end of the program and a fresh start.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { after, afterEach, before, test } from 'node:test';

import { openBrowser, openPage, pageDir, press, row, screenText, waitForText } from './browser.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });
afterEach(() => session.assertNoPageErrors());

// Records, after the page's own handler, whether each key's default action was prevented.
async function watchDefaults(page) {
  await page.evaluate(() => {
    window.keyDefaults = [];
    window.addEventListener('keydown', (event) => {
      window.keyDefaults.push([event.key, event.defaultPrevented]);
    });
    window.notReloaded = true;
  });
}

test('F1, F5 and F10 go to the program, not to the browser', async () => {
  const page = await openPage(session.browser);
  await watchDefaults(page);
  await press(page, 'F1');
  await waitForText(page, ' Нажмите  <');
  const help = await screenText(page);
  await press(page, 'F5', 'Escape');
  await waitForText(page, 'Главное Меню');
  await press(page, 'F10');
  await waitForText(page, 'Программа завершена. Нажмите Enter, чтобы начать снова.');
  assert.deepEqual(await page.evaluate(() => window.keyDefaults),
                   [['F1', true], ['F5', true], ['Escape', true], ['F10', true]]);
  assert.equal(await page.evaluate(() => window.notReloaded), true);
  assert.ok(help.join('\n') !== (await screenText(page)).join('\n'));

  // The end: a cleared screen with the line; other keys do nothing; Enter starts afresh.
  assert.equal(await page.evaluate(() => window.rudoro.ended()), true);
  const ended = await screenText(page);
  assert.equal(ended[0].trimEnd(), 'Программа завершена. Нажмите Enter, чтобы начать снова.');
  assert.ok(ended.slice(1).every((line) => line.trim() === ''));
  await press(page, 'ArrowDown', 'Enter');
  await waitForText(page, 'Главное Меню');
  assert.equal(await page.evaluate(() => window.rudoro.starts()), 2);
  assert.equal(await page.evaluate(() => window.notReloaded), true);
  // "D" in a menu ends the program as F10 does.
  await page.keyboard.type('D');
  await waitForText(page, 'Программа завершена. Нажмите Enter, чтобы начать снова.');
  await press(page, 'Enter');
  await waitForText(page, 'Главное Меню');
  await page.close();
});

// A key press as a Russian keyboard layout sends it.
async function typeRussian(page, text) {
  const client = await page.createCDPSession();
  for (const char of text) {
    await client.send('Input.dispatchKeyEvent', { type: 'keyDown', key: char, text: char });
    await client.send('Input.dispatchKeyEvent', { type: 'keyUp', key: char });
  }
}

test('the Pascal editor with Cyrillic typed is the headless backend picture, cell by cell', async () => {
  const keys = ['Down', 'Down', 'Enter', 'Enter', '=begin', 'Enter', '={ сумма }', 'Enter', '=end.',
                'Up', 'Home'];
  const tool = process.env.RUDORO_HEADLESS_SCREEN ?? path.resolve(pageDir, '../../build/tests/headless_screen');
  const expected = JSON.parse(execFileSync(tool, keys));
  const page = await openPage(session.browser);
  await press(page, 'ArrowDown', 'ArrowDown', 'Enter', 'Enter');
  await waitForText(page, '<F2>-Трансляция');
  await page.keyboard.type('begin');
  await press(page, 'Enter');
  await page.keyboard.type('{ ');
  await typeRussian(page, 'сумма');
  await page.keyboard.type(' }');
  await press(page, 'Enter');
  await page.keyboard.type('end.');
  await press(page, 'ArrowUp', 'Home');
  await waitForText(page, 'строка : 2  колонка : 1');
  assert.equal((await row(page, 4)).trimEnd(), '{ сумма }');
  assert.deepEqual(await screenText(page), expected.rows);
  assert.deepEqual(await page.evaluate(() => window.rudoro.screenAttrs()), expected.attrs);
  assert.deepEqual(await page.evaluate(() => window.rudoro.cursor()), expected.cursor);
  await page.close();
});

test('every cell of the canvas is drawn in its attribute colours: glyphs show the foreground, blanks only the background', async () => {
  const page = await openPage(session.browser);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const faults = await page.evaluate(() => {
    const palette = [0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
                     0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff];
    // The canvas holds the picture at a whole multiple: each picture pixel a square.
    const canvas = document.getElementById('screen');
    const scale = canvas.width / 640;
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const rows = window.rudoro.screenText(), attrs = window.rudoro.screenAttrs();
    const found = [];
    for (let y = 0; y < 25; y++) {
      const chars = Array.from(rows[y]);
      for (let x = 0; x < 80; x++) {
        const fore = palette[attrs[y][x] & 15], back = palette[(attrs[y][x] >> 4) & 7];
        const seen = new Set();
        for (let py = 0; py < 16; py++) {
          for (let px = 0; px < 8; px++) {
            const at = ((y * 16 + py) * scale * canvas.width + (x * 8 + px) * scale) * 4;
            seen.add((data[at] << 16) | (data[at + 1] << 8) | data[at + 2]);
          }
        }
        const cursor = window.rudoro.cursor();
        const blank = chars[x] === ' ' && !(cursor.x === x + 1 && cursor.y === y + 1);
        const allowed = blank ? [back] : [fore, back];
        const glyph = chars[x].trim() !== '';
        if ([...seen].some((c) => !allowed.includes(c)) || (blank && !seen.has(back)) ||
            (glyph && fore !== back && !seen.has(fore))) {
          found.push(`(${x + 1}, ${y + 1}) "${chars[x]}"`);
        }
      }
    }
    return found;
  });
  assert.deepEqual(faults, []);
  assert.equal(await page.evaluate(() => window.rudoro.missingGlyphs()), 0);  // all 256 drawn
  await page.close();
});
