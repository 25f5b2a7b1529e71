// SPDX-License-Identifier: MIT
// Every key of the program without an F-row: the key bar by click and by tap
// on a phone, the on-screen keyboard's field, a Chromebook's top row as
// F1 ... F10.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openBrowser, openPage, press, row, screenText, typeLines, waitForText } from './browser.mjs';

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

// The rectangle of an element in CSS pixels.
function rectOf(page, selector) {
  return page.$eval(selector, (element) => element.getBoundingClientRect().toJSON());
}

// From the main menu into the Pascal editor, F2 and F9 by the key bar
// (`use` clicks or taps a key bar button), with a program typed by `type`.
async function translateAndRunByBar(page, use, type) {
  await use('#key-ArrowDown');
  await use('#key-ArrowDown');
  await use('#key-Enter');
  await waitForText(page, 'Меню опций');
  await use('#key-Enter');
  await waitForText(page, '<F2>-Трансляция');
  await type();
  await use('#key-F2');
  await waitForText(page, 'Трансляция завершена успешно');
  await use('#key-Enter');
  await waitForText(page, 'строка : 1  колонка : 1');
  await use('#key-F9');
  await waitForText(page, 'Авт.Исп.');
}

test('the key bar by click: shown by its toggle and kept so; F1 opens help, the editor translates with F2 and runs with F9', async () => {
  const page = await openPage(session.browser);
  // Not on a computer with a mouse until asked for.
  assert.equal(await page.$eval('#key-bar', (bar) => bar.hidden), true);
  await page.click('#key-bar-toggle');
  assert.equal(await page.$eval('#key-bar', (bar) => bar.hidden), false);
  assert.equal(await page.evaluate(() => localStorage.getItem('rudoro.keyBar')), 'on');
  // It never covers the screen.
  const screen = await rectOf(page, '#screen');
  assert.ok(screen.bottom <= (await rectOf(page, '#key-bar')).top, JSON.stringify(screen));

  await page.click('#key-F1');
  await waitForText(page, ' Нажмите  <');
  await page.click('#key-Escape');
  await waitForText(page, 'Главное Меню');
  // A press of the bar leaves the focus where it was: typed keys still go in.
  assert.equal(await page.evaluate(() => document.activeElement.tagName), 'BODY');

  await page.reload();
  await waitForText(page, 'Главное Меню');
  assert.equal(await page.$eval('#key-bar', (bar) => bar.hidden), false);
  const click = (selector) => page.click(selector);
  await translateAndRunByBar(page, click, () => typeLines(page, ['begin', 'end.']));

  // Ctrl+Y of the bar deletes the line as the keyboard's does.
  await page.click('#key-Escape');
  await waitForText(page, '<F2>-Трансляция');
  await page.click('#key-Ctrl-y');
  await page.waitForFunction(() => window.rudoro.screenText()[2].trim() === 'end.');

  // Off again, and kept off.
  await page.click('#key-bar-toggle');
  assert.equal(await page.$eval('#key-bar', (bar) => bar.hidden), true);
  assert.equal(await page.evaluate(() => localStorage.getItem('rudoro.keyBar')), 'off');
  await page.close();
});

test('on a phone the key bar is there at once, every button at least 40 x 40, and works by tap with the on-screen keyboard', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await openPage(context, PHONE);
  assert.equal(await page.$eval('#key-bar', (bar) => bar.hidden), false);
  const small = await page.$$eval('#key-bar button, #bar button', (buttons) => buttons
      .map((button) => [button.id, button.getBoundingClientRect()])
      .filter(([, rect]) => rect.width < 40 || rect.height < 40)
      .map(([id]) => id));
  assert.deepEqual(small, []);

  await page.tap('#key-F1');
  await waitForText(page, ' Нажмите  <');
  await page.tap('#key-Escape');
  await waitForText(page, 'Главное Меню');

  const tap = (selector) => page.tap(selector);
  const client = await page.createCDPSession();
  await translateAndRunByBar(page, tap, async () => {
    // The keyboard key focuses the field the device's keyboard types into.
    await page.tap('#keyboard');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'keyboard-field');
    await client.send('Input.insertText', { text: 'begin' });
    await page.tap('#key-Enter');
    // A word composed letter by letter, then taken as it is: each letter once.
    await client.send('Input.insertText', { text: '{ ' });
    await client.send('Input.imeSetComposition', { text: 'су', selectionStart: 2, selectionEnd: 2 });
    await client.send('Input.imeSetComposition', { text: 'сум', selectionStart: 3, selectionEnd: 3 });
    await client.send('Input.imeSetComposition', { text: 'сумм', selectionStart: 4, selectionEnd: 4 });
    await client.send('Input.insertText', { text: 'сумма' });
    await client.send('Input.insertText', { text: ' }' });
    await page.tap('#key-Enter');
    await client.send('Input.insertText', { text: 'end.' });
    await waitForText(page, 'строка : 3  колонка : 5');
    assert.deepEqual((await screenText(page)).slice(2, 5).map((line) => line.trimEnd()),
                     ['begin', '{ сумма }', 'end.']);
    assert.equal(await page.$eval('#keyboard-field', (field) => field.value), '');
    await page.tap('#keyboard');
    assert.notEqual(await page.evaluate(() => document.activeElement.id), 'keyboard-field');
  });
  await context.close();
});

// A key press sent by the browser's own input, as a Chromebook's top row sends it.
async function topRowKey(page, code) {
  const client = await page.createCDPSession();
  await client.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: code, code });
  await client.send('Input.dispatchKeyEvent', { type: 'keyUp', key: code, code });
  await client.detach();
}

test('the top-row option: BrowserBack, BrowserRefresh are F1, F3 while it is on, the browser\'s again when off', async () => {
  const page = await openPage(session.browser);
  const pressed = (key) => page.evaluate((key) => {
    const event = new KeyboardEvent('keydown', { key, code: key, cancelable: true });
    window.dispatchEvent(event);
    return event.defaultPrevented;
  }, key);
  // Off: the program never sees them.
  assert.equal(await pressed('BrowserBack'), false);
  assert.ok((await row(page, 1)).includes('"R U D O R O"'));
  assert.equal(await page.$eval('#top-row-toggle', (button) => button.getAttribute('aria-pressed')),
               'false');

  await page.click('#top-row-toggle');
  assert.equal(await page.evaluate(() => localStorage.getItem('rudoro.topRowAsF')), 'on');
  await page.evaluate(() => { window.notReloaded = true; });
  await topRowKey(page, 'BrowserBack');  // F1: help
  await waitForText(page, ' Нажмите  <');
  await press(page, 'Escape');
  await waitForText(page, 'Главное Меню');
  // F3 in the main menu is nothing, and the page is not reloaded.
  assert.equal(await pressed('BrowserRefresh'), true);
  assert.equal(await page.evaluate(() => window.notReloaded), true);

  // Kept after a reload; off by the toggle.
  await page.reload();
  await waitForText(page, 'Главное Меню');
  assert.equal(await page.$eval('#top-row-toggle', (button) => button.getAttribute('aria-pressed')),
               'true');
  await page.click('#top-row-toggle');
  assert.equal(await pressed('BrowserBack'), false);
  assert.equal(await page.evaluate(() => localStorage.getItem('rudoro.topRowAsF')), 'off');
  await page.close();
});

test('AltGr (Ctrl+Alt as Windows reports it) types "{" and "@" into the editor', async () => {
  const page = await openPage(session.browser);
  await press(page, 'ArrowDown', 'ArrowDown', 'Enter', 'Enter');
  await waitForText(page, '<F2>-Трансляция');
  const client = await page.createCDPSession();
  const CTRL_ALT = 1 | 2;
  for (const [key, code] of [['{', 'BracketLeft'], ['@', 'KeyQ']]) {
    await client.send('Input.dispatchKeyEvent',
                      { type: 'keyDown', modifiers: CTRL_ALT, key, code, text: key });
    await client.send('Input.dispatchKeyEvent', { type: 'keyUp', modifiers: CTRL_ALT, key, code });
  }
  await waitForText(page, 'строка : 1  колонка : 3');
  assert.equal((await row(page, 3)).trimEnd(), '{@');
  await page.close();
});
