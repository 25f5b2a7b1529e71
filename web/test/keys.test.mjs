// The browser's keys reach the program and not the browser; the picture is
// the headless backend's cell by cell; the end of the program and a fresh start.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, test } from 'node:test';

import { openBrowser, openPage, press, row, screenText, waitForText } from './browser.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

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
  const expected = JSON.parse(execFileSync(process.env.RUDORO_HEADLESS_SCREEN, keys));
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
