// SPDX-License-Identifier: MIT
// A pasted text is typed into the program as if typed: Ctrl+V, Ctrl+Shift+V
// and a context menu's paste; a long program pasted is the program typed.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openBrowser, openPage, press, row, saveAs, screenText, waitForText } from './browser.mjs';

// A 64-line Pascal program with Cyrillic comments, some characters the code
// page lacks ("«", "»", "—", "€") among them.
const PROGRAM = [
  '{ Таблица квадратов — «учебная» программа }',
  'program squares;',
  'var i, s, t: integer;',
  'begin',
  '  s := 0; { сумма }',
  ...Array.from({ length: 56 }, (_, i) => `  t := ${i} * ${i}; s := s + t; { шаг ${i + 1}, € }`),
  '  write(s);',
  '  write(t)',
  'end.',
];

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

async function pascalEditor(page) {
  await press(page, 'ArrowDown', 'ArrowDown', 'Enter', 'Enter');
  await waitForText(page, '<F2>-Трансляция');
}

// Types the text key by key as a keyboard with the right layout would
// (Cyrillic included), Enter between lines.
async function typeText(page, lines) {
  const client = await page.createCDPSession();
  for (const [index, line] of lines.entries()) {
    if (index > 0) await press(page, 'Enter');
    for (const char of line) {
      await client.send('Input.dispatchKeyEvent', { type: 'keyDown', key: char, text: char });
      await client.send('Input.dispatchKeyEvent', { type: 'keyUp', key: char });
    }
  }
  await client.detach();
}

// A paste event with the text, at the element the selector finds.
async function pasteAt(page, selector, text) {
  await page.$eval(selector, (element, text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    element.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true,
                                                         cancelable: true }));
  }, text);
}

// The editor's text saved on A: under the name, as its bytes.
async function savedText(page, name) {
  await press(page, 'Escape');
  await waitForText(page, 'Меню опций');
  await saveAs(page, name);
  await waitForText(page, 'Меню опций');
  return page.evaluate((path) => window.rudoro.fileBytes(path), `/A/${name}`);
}

test('a 64-line program pasted is the program typed, byte for byte', async () => {
  const typed = await openPage(session.browser);
  await pascalEditor(typed);
  await typeText(typed, PROGRAM);
  await waitForText(typed, 'строка : 64');
  const typedBytes = await savedText(typed, 'TYPED.PAS');
  await typed.close();

  const pasted = await openPage(session.browser);
  await pascalEditor(pasted);
  await pasteAt(pasted, 'body', PROGRAM.join('\r\n'));
  await waitForText(pasted, 'строка : 64');
  await pasted.waitForFunction(() => window.rudoro.pastedLeft() === 0);
  const pastedBytes = await savedText(pasted, 'PASTED.PAS');
  assert.deepEqual(pastedBytes, typedBytes);
  // The text as written, less what the code page lacks.
  const text = new TextDecoder('ibm866').decode(new Uint8Array(pastedBytes));
  const expected = PROGRAM.map((line) => line.replace(/[«»—€]/g, '')).join('\r\n');
  assert.equal(text.trimEnd(), expected);
  await pasted.close();
});

test('Ctrl+V and Ctrl+Shift+V paste the clipboard; a right press on the screen gives a menu with paste', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await openPage(context);
  // The test writes the clipboard; the page itself reads it only from a paste event.
  await context.overridePermissions('file://', ['clipboard-read', 'clipboard-sanitized-write']);
  await pascalEditor(page);
  const copy = (text) => page.evaluate((text) => navigator.clipboard.writeText(text), text);
  await copy('begin\n');
  await page.keyboard.down('Control');
  await press(page, 'KeyV');
  await page.keyboard.up('Control');
  await waitForText(page, 'строка : 2  колонка : 1');
  await copy('{ тест }');
  await page.keyboard.down('Control');
  await page.keyboard.down('Shift');
  await press(page, 'KeyV');
  await page.keyboard.up('Shift');
  await page.keyboard.up('Control');
  await waitForText(page, 'строка : 2  колонка : 9');

  // The right press puts the keyboard field under the pointer: the context
  // menu is a text field's, and its paste reaches the program.
  const screen = await page.$eval('#screen', (canvas) => canvas.getBoundingClientRect().toJSON());
  const x = screen.left + screen.width / 2;
  const y = screen.top + screen.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down({ button: 'right' });
  assert.equal(await page.evaluate((x, y) => document.elementFromPoint(x, y).id, x, y),
               'keyboard-field');
  await pasteAt(page, '#keyboard-field', '\nend.');
  await page.mouse.up({ button: 'right' });
  await waitForText(page, 'строка : 3  колонка : 5');
  assert.deepEqual((await screenText(page)).slice(2, 5).map((line) => line.trimEnd()),
                   ['begin', '{ тест }', 'end.']);
  assert.equal(await page.$eval('#keyboard-field', (field) => field.value), '');
  await context.close();
});

test('a huge paste neither fails nor holds the page up: typed keys still come first', async () => {
  const page = await openPage(session.browser);
  await pascalEditor(page);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await pasteAt(page, 'body', 'ъ'.repeat(500000));
  assert.ok(await page.evaluate(() => window.rudoro.pastedLeft()) > 400000);
  await press(page, 'Escape');
  await waitForText(page, 'Меню опций');
  assert.ok(await page.evaluate(() => window.rudoro.pastedLeft()) > 0);
  assert.deepEqual(errors, []);
  await page.close();
});
