// SPDX-License-Identifier: MIT
// A pupil's session in the page: a program typed, run, saved on drive A:,
// found again after a reload; an endless run stopped with Esc.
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

test('Esc stops an endless automatic run within 100 ms', async () => {
  const page = await openPage(session.browser);
  await openEditor(page, 3);
  await typeLines(page, ['var a: integer;', 'begin', '  a := 0;', '  while a = 0 do a := 0',
                         'end.']);
  await translateAndRun(page);
  await waitForText(page, 'И Н Д И К А Т О Р');
  // The run goes on and the picture keeps changing while it does.
  const shows = await page.evaluate(() => window.rudoro.shows());
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.ok(await page.evaluate(() => window.rudoro.shows()) > shows + 5);
  assert.ok(!(await row(page, 25)).includes('Авт.Исп.'));

  // Measured in the page: from Esc reaching it to the run control's menu handed over.
  await press(page, 'Escape');
  await waitForText(page, 'Авт.Исп.');
  const ms = await page.evaluate(() => window.rudoro.msFromKeyToScreen());
  assert.ok(ms >= 0 && ms < 100, `stopped after ${ms} ms`);
  await page.close();
});
