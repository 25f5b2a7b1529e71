// SPDX-License-Identifier: MIT
// Files between the computer and drive A:: a file uploaded through the bar is
// loaded by the program, a saved one is downloaded whole; drive B: takes no saves.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync,
         writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, afterEach, before, test } from 'node:test';

import { allowDownloads, openBrowser, openPage, pageUrl, press, row, saveAs,
         waitForText } from './browser.mjs';
import { listed, pascalOptions } from './pupil.mjs';

let session, folder;
before(async () => {
  session = await openBrowser();
  folder = mkdtempSync(path.join(tmpdir(), 'rudoro-files-'));
});
after(async () => {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
});
afterEach(() => session.assertNoPageErrors());

test('a file uploaded onto A: loads, and comes back whole by download', async () => {
  const program = 'begin\r\n  { привет }\r\nend.\r\n';
  const upload = path.join(folder, 'HELLO.PAS');
  writeFileSync(upload, program);
  const page = await openPage(session.browser);
  const input = await page.$('#upload-input');
  await input.uploadFile(upload);
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('HELLO.PAS'));
  assert.deepEqual(await page.evaluate(() => window.rudoro.filesOn('/A')), ['/A/HELLO.PAS']);

  await pascalOptions(page);
  await press(page, 'ArrowDown', 'Enter');
  await waitForText(page, 'HELLO.PAS');
  await press(page, 'Enter');
  await waitForText(page, 'Меню опций');
  await press(page, 'ArrowUp', 'Enter');
  await waitForText(page, '<F2>-Трансляция');
  assert.equal((await row(page, 4)).trimEnd(), '  { привет }');

  const downloads = path.join(folder, 'downloads');
  const downloaded = await allowDownloads(await page.createCDPSession(), downloads);
  await page.click('#download');
  await (await page.waitForSelector('#download-list a', { visible: true })).click();
  assert.equal(await downloaded(), 'HELLO.PAS');
  assert.equal(readFileSync(path.join(downloads, 'HELLO.PAS'), 'utf8'), program);
  await page.close();
});

test('a file dropped on the page lands on A:', async () => {
  const page = await openPage(session.browser);
  await page.evaluate(() => {
    const files = new DataTransfer();
    files.items.add(new File(['begin end.\r\n'], 'DROPPED.PAS'));
    document.getElementById('desk').dispatchEvent(
        new DragEvent('drop', { dataTransfer: files, bubbles: true, cancelable: true }));
  });
  await page.waitForFunction(async () => (await window.rudoro.filesOn('/A')).includes('/A/DROPPED.PAS'));
  await page.close();
});

// The files of the project's examples/ folder, as paths on drive B:.
function exampleFiles() {
  const examples = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../examples');
  if (!existsSync(examples)) return [];
  return readdirSync(examples, { recursive: true })
      .filter((name) => !statSync(path.join(examples, name)).isDirectory())
      .map((name) => `/B/${name}`).sort();
}

test('drive B: holds the examples and takes no saves', async () => {
  const page = await openPage(session.browser);
  assert.deepEqual((await page.evaluate(() => window.rudoro.filesOn('/B'))).sort(), exampleFiles());
  await pascalOptions(page);
  await saveAs(page, '/B/X.PAS');
  await waitForText(page, 'Ошибка записи!');
  await page.close();
});

// The colours of one cell of the canvas (column, row from 1) as "rrggbb" texts.
async function cellColours(page, x, y) {
  return page.evaluate((x, y) => {
    const canvas = document.getElementById('screen');
    const scale = canvas.width / 640;  // the picture at a whole multiple
    const data = canvas.getContext('2d')
                     .getImageData((x - 1) * 8 * scale, (y - 1) * 16 * scale, 8 * scale, 16 * scale).data;
    const seen = new Set();
    for (let at = 0; at < data.length; at += 4) {
      seen.add(((data[at] << 16) | (data[at + 1] << 8) | data[at + 2]).toString(16).padStart(6, '0'));
    }
    return [...seen].sort();
  }, x, y);
}

test('a config.clr on A: sets the colours at the next start; a blinking colour blinks', async () => {
  const config = path.join(folder, 'config.clr');
  writeFileSync(config, '1\r\n15\r\n12\r\n30\r\n');  // the title text yellow, blinking
  const page = await openPage(session.browser);
  await (await page.$('#upload-input')).uploadFile(config);
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('config.clr'));
  await press(page, 'F10');
  await waitForText(page, 'Программа завершена.');
  await press(page, 'Enter');
  await waitForText(page, 'Главное Меню');
  const title = await page.evaluate(() => window.rudoro.screenAttrs()[0][29]);
  assert.equal(title, 0x80 | 4 << 4 | 14);

  // The "У" of the title, once the canvas has drawn the new screen, looked at
  // after each animation frame until it has been seen both shown in yellow on
  // red and hidden (red only), or it has shown some other look.
  const nextFrame = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
  await nextFrame();
  await nextFrame();
  const looks = new Set();
  const expected = ['aa0000', 'aa0000 ffff55'];
  for (let frame = 0; frame < 1200 && looks.size < 2; frame++) {
    const look = (await cellColours(page, 30, 1)).join(' ');
    looks.add(look);
    if (!expected.includes(look)) break;
    await nextFrame();
  }
  assert.deepEqual([...looks].sort(), expected);
  await page.close();
});

test('without IndexedDB the page says so, and A: keeps files in memory', async () => {
  const page = await session.browser.newPage();
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { get: () => undefined });
  });
  await page.goto(pageUrl);
  await waitForText(page, 'Главное Меню');
  // A lasting notice beside the bar's lines.
  assert.equal(await page.evaluate(() => document.getElementById('notice').textContent),
               'Хранилище браузера недоступно: файлы диска A: пропадут, когда страница закроется');
  await pascalOptions(page);
  await saveAs(page, 'MEMORY.PAS');
  await waitForText(page, 'Меню опций');
  assert.deepEqual(await page.evaluate(() => window.rudoro.filesOn('/A')), ['/A/MEMORY.PAS']);
  // The drive in memory lasts as long as the tab, through a fresh start of the program.
  await press(page, 'Escape', 'F10');
  await waitForText(page, 'Программа завершена.');
  await press(page, 'Enter');
  await pascalOptions(page);
  assert.deepEqual(await listed(page), ['MEMORY.PAS']);
  await page.close();
});
