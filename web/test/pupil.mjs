// SPDX-License-Identifier: MIT
// What a pupil does with drive A: in the page, step by step, each step from
// the options menu of Pascal back to it: a one-line program typed and saved
// under a name (an existing one overwritten), a file loaded and its first
// line read, a file uploaded from the computer through the bar.
import { writeFileSync } from 'node:fs';
import path from 'node:path';

import { press, screenText, WAIT_MS, waitForText } from './browser.mjs';

const OPTIONS = 'Меню опций';

// From the main menu into the options menu of Pascal.
export async function pascalOptions(page) {
  await press(page, 'ArrowDown', 'ArrowDown', 'Enter');
  await waitForText(page, OPTIONS);
}

// Moves a menu's highlight (the cursor's row) to the item and chooses it.
export async function choose(page, item) {
  const rows = await screenText(page);
  const wanted = rows.findIndex((row) => row.includes(item)) + 1;
  if (wanted === 0) throw new Error(`no item "${item}" on the screen:\n${rows.join('\n')}`);
  const { y } = await page.evaluate(() => window.rudoro.cursor());
  for (let i = y; i < wanted; i++) await press(page, 'ArrowDown');
  for (let i = y; i > wanted; i--) await press(page, 'ArrowUp');
  await press(page, 'Enter');
}

// Waits until one of the texts is on the screen; the first found.
async function waitForOneOf(page, texts, timeout = WAIT_MS) {
  const found = await page.waitForFunction(
      (wanted) => wanted.find((text) =>
          window.rudoro.screenText().some((row) => row.includes(text))),
      { timeout, polling: 10 }, texts);
  return found.jsonValue();
}

// "Сохранение программы в файле" under the name typed.
export async function saveUnder(page, name) {
  await choose(page, 'Сохранение программы в файле');
  await waitForText(page, 'Введите имя файла:');
  await page.keyboard.type(name);
  await press(page, 'Enter');
}

// The program's text becomes the one line; saved under the name, an existing
// file overwritten ("Да" to "Переписать ?").
export async function save(page, name, line) {
  await choose(page, 'Редактирование и исполнение');
  await waitForText(page, '<F2>-Трансляция');
  await page.keyboard.down('Control');
  await press(page, 'KeyY', 'KeyY', 'KeyY');
  await page.keyboard.up('Control');
  await page.keyboard.type(line);
  await press(page, 'Escape');
  await waitForText(page, OPTIONS);
  await saveUnder(page, name);
  if (await waitForOneOf(page, ['Переписать ?', OPTIONS]) === 'Переписать ?') {
    await press(page, 'ArrowLeft', 'Enter');
  }
  await waitForText(page, OPTIONS);
}

// Loads the file chosen in the file browser of drive A:'s root; the lines of
// the program afterwards, as the editor shows them (to the last that is not empty).
export async function load(page, name) {
  await choose(page, 'Ввод программы из файла');
  await waitForText(page, 'Выбор файла или диска');
  await waitForText(page, name);
  for (let i = 0; i < 100 && !(await screenText(page))[2].trimEnd().endsWith(name); i++) {
    await press(page, 'ArrowDown');
  }
  await press(page, 'Enter');
  await waitForText(page, OPTIONS);
  await choose(page, 'Редактирование и исполнение');
  await waitForText(page, '<F2>-Трансляция');
  const lines = (await screenText(page)).slice(2, 24).map((row) => row.trimEnd());
  while (lines.length && !lines.at(-1)) lines.pop();
  await press(page, 'Escape');
  await waitForText(page, OPTIONS);
  return lines;
}

// The names the file browser lists on drive A:, back in the options menu.
export async function listed(page) {
  await choose(page, 'Ввод программы из файла');
  await waitForText(page, 'Выбор файла или диска');
  const rows = await screenText(page);
  await press(page, 'Escape');  // a load of the mask itself finds no such file
  if (await waitForOneOf(page, ['не найден', OPTIONS]) !== OPTIONS) await press(page, 'Enter');
  await waitForText(page, OPTIONS);
  return rows.slice(7, 19).map((row) => row.slice(17, 30).trim()).filter((name) => name);
}

// Uploads a file of the one line through the bar; `replace` answers the
// question about an existing name. The bar's line afterwards and the
// questions the page asked.
export async function upload(page, folder, name, line, replace = true) {
  const file = path.join(folder, name);
  writeFileSync(file, `${line}\r\n`);
  await page.evaluate(() => { document.getElementById('status').textContent = ''; });
  const questions = [];
  const answer = (dialog) => {
    questions.push(dialog.message());
    return replace ? dialog.accept() : dialog.dismiss();
  };
  page.on('dialog', answer);
  try {
    await (await page.$('#upload-input')).uploadFile(file);
    const status = await page.waitForFunction(
        () => document.getElementById('status').textContent || false, { polling: 10 });
    return { status: await status.jsonValue(), questions };
  } finally {
    page.off('dialog', answer);
  }
}
