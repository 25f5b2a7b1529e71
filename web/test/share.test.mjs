// SPDX-License-Identifier: MIT
// Programs shared by link: "Ссылка" makes a link of the current program, and
// the link opens the page with that program on drive A: and in its store.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { openBrowser, pageUrl, press, screenText, waitForText } from './browser.mjs';

let session, folder;
before(async () => {
  session = await openBrowser();
  folder = mkdtempSync(path.join(tmpdir(), 'rudoro-share-'));
});
after(async () => {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
});

const LANGUAGES = [
  { item: 1, file: 'ADD.JMK', lines: ['0  0  15  12  0  0  1  4  1', '0  0  15  12  0  0  1  8  1',
                                       '0  1  1  4  1  8  1  12  1'] },
  { item: 2, file: 'SUM.AVT', lines: ['ВВОД A', 'ВВОД B', 'СЛОЖ A B C', 'ВЫВОД C', 'СТОП'] },
  { item: 3, file: 'HELLO.PAS', lines: ['begin', '  { привет }', '  write(1)', 'end.'] },
];

// The bar's status line.
async function status(page) {
  return page.evaluate(() => document.getElementById('status').textContent);
}

// A file of the computer uploaded onto A: and loaded into the store of a
// language (the main menu's item); the page left in that options menu.
async function loadUploaded(page, item, file, text) {
  const upload = path.join(folder, file);
  writeFileSync(upload, text);
  await (await page.$('#upload-input')).uploadFile(upload);
  await page.waitForFunction((name) => document.getElementById('status').textContent.includes(name),
                             {}, file);
  for (let i = 1; i < item; i++) await press(page, 'ArrowDown');
  await press(page, 'Enter');
  await waitForText(page, 'Меню опций');
  await press(page, 'ArrowDown', 'Enter');
  await waitForText(page, file);
  await press(page, 'Enter');
  await waitForText(page, 'Меню опций');
}

async function makeLink(page) {
  await page.click('#link');
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Ссылка'));
  return page.evaluate(() => window.rudoro.lastLink());
}

// The page opened at an address (a link), in a browser context of its own:
// drive A: empty at first.
async function openIn(context, address) {
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(address.replace(/\?test|(?=#)|$/, '?test'));
  return page;
}

// The page with its main menu, drive A: empty.
async function openFresh(context) {
  const page = await openIn(context, pageUrl);
  await waitForText(page, 'Главное Меню');
  return page;
}

test('a link carries the program of each language to a fresh page', async () => {
  for (const { item, file, lines } of LANGUAGES) {
    const teacher = await session.browser.createBrowserContext();
    const page = await openFresh(teacher);
    await loadUploaded(page, item, file, lines.map((line) => `${line}\r\n`).join(''));
    const link = await makeLink(page);
    assert.match(link, /^file:\/\/.*\/index\.html#prog=[A-Za-z0-9_-]+$/);
    await teacher.close();

    const context = await session.browser.createBrowserContext();
    const opened = await openIn(context, link);
    await waitForText(opened, 'Меню опций');
    assert.equal(await opened.evaluate(() => location.hash), '');  // a reload starts afresh
    assert.deepEqual(await opened.evaluate(() => window.rudoro.filesOn('/A')), [`/A/${file}`]);
    await press(opened, 'Enter');
    if (item === 1) {
      await waitForText(opened, 'П А М Я Т Ь');
      const cells = (await screenText(opened)).slice(5, 8).map((r) => r.slice(18, 48).trim());
      assert.deepEqual(cells, ['00       FC       00       14', '00       FC       00       18',
                               '01       14       18       1C']);
    } else {
      await waitForText(opened, '<F2>-Трансляция');
      const shown = (await screenText(opened)).slice(2, 2 + lines.length).map((r) => r.trimEnd());
      assert.deepEqual(shown, lines, file);
    }
    await context.close();
  }
});
