// SPDX-License-Identifier: MIT
// A pupil's session in the page: a program typed, run, saved on drive A:,
// found again after a reload; an endless run stopped with Esc; a long run
// that reads and prints between its turns to the browser. Each waits where
// the program suspends (a key, the browser's turn, the storage), so the page
// fails here if one of those paths is left out of the code that can suspend.
import assert from 'node:assert/strict';
import { after, afterEach, before, test } from 'node:test';

import { enterNumber, openBrowser, openEditor, openPage, press, row, saveAs, translateAndRun,
         typeLines, waitForText } from './browser.mjs';

const SUM = ['program sum;', 'var a, b, c: integer;', 'begin', '  read(a, b);', '  c := a + b;',
             '  write(c)', 'end.'];
const SUM_SHOWN = '│    F C    │    00       00       00       13    │';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });
afterEach(() => session.assertNoPageErrors());

// Runs the translated program: 12 + 7 is 13 in hexadecimal on the indicator.
async function runSum(page) {
  await translateAndRun(page);
  await enterNumber(page, '0000000C');
  await enterNumber(page, '00000007');
  await waitForText(page, 'Прочтите индикатор, для продолжения нажмите <Enter>');
  assert.ok((await row(page, 22)).includes(SUM_SHOWN), await row(page, 22));
  await press(page, 'Enter');
  await waitForText(page, 'Программный останов, для продолжения нажмите <Enter>');
  await press(page, 'Enter');
  await waitForText(page, 'Пошаг.Исп.');
}

test('the sum of two numbers, saved on A:, loaded after a reload and run again', async () => {
  const page = await openPage(session.browser);
  await openEditor(page, 3);
  await typeLines(page, SUM);
  await runSum(page);

  await press(page, 'Escape', 'Escape');
  await waitForText(page, 'Меню опций');
  await saveAs(page, 'SUM.PAS');
  await waitForText(page, 'Меню опций');
  assert.deepEqual(await page.evaluate(() => window.rudoro.filesOn('/A')), ['/A/SUM.PAS']);

  await page.reload();
  await waitForText(page, 'Главное Меню');
  await press(page, 'ArrowDown', 'ArrowDown', 'Enter');
  await waitForText(page, 'Меню опций');
  await press(page, 'ArrowDown', 'Enter');
  await waitForText(page, 'Выбор файла или диска');
  await waitForText(page, 'SUM.PAS');
  await press(page, 'Enter');  // the root of a drive lists no ".."
  await waitForText(page, 'Меню опций');
  await press(page, 'ArrowUp', 'Enter');
  await waitForText(page, '<F2>-Трансляция');
  assert.equal((await row(page, 4)).trimEnd(), 'var a, b, c: integer;');
  await runSum(page);
  await page.close();
});

test('Esc stops an endless automatic run at the next turn', async () => {
  const page = await openPage(session.browser);
  await openEditor(page, 3);
  await typeLines(page, ['var a: integer;', 'begin', '  a := 0;', '  while a = 0 do a := 0',
                         'end.']);
  await translateAndRun(page);
  await waitForText(page, 'И Н Д И К А Т О Р');
  // The run goes on and the picture keeps changing while it does.
  const shows = await page.evaluate(() => window.rudoro.shows());
  await page.waitForFunction((before) => window.rudoro.shows() > before + 5, {}, shows);
  assert.ok(!(await row(page, 25)).includes('Авт.Исп.'));

  // Counted in the page, whatever the machine's load: the run control's menu
  // is handed over in the turn the program gets after Esc reached the page.
  await press(page, 'Escape');
  await waitForText(page, 'Авт.Исп.');
  const turns = await page.evaluate(() => window.rudoro.turnsFromKeyToScreen());
  assert.ok(turns >= 0 && turns <= 1, `stopped after ${turns} turns`);
  await page.close();
});

test('a long automatic run gives the browser its turns, then reads a number and shows it', async () => {
  const page = await openPage(session.browser);
  await openEditor(page, 3);
  await typeLines(page, ['var i, n: integer;', 'begin', '  for i := 1 to 3000000 do n := i;',
                         '  read(n);', '  n := n + 1;', '  write(n);',
                         '  for i := 1 to 3000000 do n := i;', '  write(n)', 'end.']);
  await translateAndRun(page);
  await waitForText(page, 'И Н Д И К А Т О Р');
  const shows = await page.evaluate(() => window.rudoro.shows());
  await enterNumber(page, '00000029');
  assert.ok(await page.evaluate(() => window.rudoro.shows()) > shows);
  // The indicator shows 41 + 1, then, after the second loop, 3000000.
  await waitForText(page, '00       00       00       2A    │');
  await waitForText(page, 'Прочтите индикатор, для продолжения нажмите <Enter>');
  await press(page, 'Enter');
  await waitForText(page, '00       2D       C6       C0    │', 60000);
  await waitForText(page, 'Прочтите индикатор, для продолжения нажмите <Enter>');
  await press(page, 'Enter');
  await waitForText(page, 'Программный останов, для продолжения нажмите <Enter>');
  await page.close();
});
