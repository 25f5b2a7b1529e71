// SPDX-License-Identifier: MIT
// Leaving the page: the browser's leave-page question while a program store
// holds unsaved work, none without; F10 pressed while a save is still being
// stored; random keys across two tabs sharing drive A:.
import assert from 'node:assert/strict';
import { after, afterEach, before, test } from 'node:test';

import { openBrowser, openPage, press, screenText, waitForText } from './browser.mjs';
import { choose, load, pascalOptions, save, saveUnder } from './pupil.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });
afterEach(() => session.assertNoPageErrors());

// Closes the page as the close button does; whether the browser asked first.
// A question is answered "stay": the page and its screen stay as they were,
// and the page is closed without a question afterwards.
async function closeAsks(page) {
  const screen = await screenText(page);
  const asked = new Promise((resolve) => page.once('dialog', async (dialog) => {
    await dialog.dismiss();
    resolve(dialog.type());
  }));
  const closed = new Promise((resolve) => page.once('close', () => resolve('closed')));
  await page.close({ runBeforeUnload: true });
  const first = await Promise.race([asked, closed]);
  if (first === 'closed') return false;
  assert.equal(first, 'beforeunload');
  assert.deepEqual(await screenText(page), screen);
  await page.close();
  return true;
}

// Into the Pascal editor, a line typed, back in the options menu.
async function typeLine(page, line) {
  await choose(page, 'Редактирование и исполнение');
  await waitForText(page, '<F2>-Трансляция');
  await page.keyboard.type(line);
  await press(page, 'Escape');
  await waitForText(page, 'Меню опций');
}

test('leaving asks while typed work is unsaved, and not once it is saved or loaded', async () => {
  const fresh = await openPage(session.browser);
  assert.equal(await closeAsks(fresh), false);

  const typed = await openPage(session.browser);
  await pascalOptions(typed);
  await typeLine(typed, 'begin end.');
  assert.equal(await closeAsks(typed), true);

  const saved = await openPage(session.browser);
  await pascalOptions(saved);
  await save(saved, 'SAVED.PAS', 'begin end.');
  // A translation writes the Автокод text and the memory: no work of the pupil's.
  await choose(saved, 'Редактирование и исполнение');
  await waitForText(saved, '<F2>-Трансляция');
  await press(saved, 'F2');
  await waitForText(saved, 'Трансляция завершена успешно');
  await press(saved, 'Enter', 'Escape');
  await waitForText(saved, 'Меню опций');
  assert.equal(await closeAsks(saved), false);

  const loaded = await openPage(session.browser);
  await pascalOptions(loaded);
  await typeLine(loaded, 'begin');
  await load(loaded, 'SAVED.PAS');
  assert.equal(await closeAsks(loaded), false);
});

test('leaving after the program ended asks nothing: F10 saves nothing, as in the terminal', async () => {
  const page = await openPage(session.browser);
  await pascalOptions(page);
  await typeLine(page, 'begin end.');
  await press(page, 'F10');
  await waitForText(page, 'Программа завершена.');
  assert.equal(await closeAsks(page), false);
});

// Holds drive A:'s storage in another tab: a transaction that writes is kept
// open until window.release is set, so every save waits behind it.
async function holdStorage(page) {
  await page.evaluate(() => new Promise((held) => {
    const request = indexedDB.open('rudoro');
    request.onsuccess = () => {
      const store = request.result.transaction('files', 'readwrite').objectStore('files');
      const keep = () => {
        if (window.release) return;
        store.get('').onsuccess = keep;
      };
      keep();
      held();
    };
  }));
}

test('F10 pressed while a save is being stored: the save finishes, then the program ends', async () => {
  const page = await openPage(session.browser);
  const holder = await openPage(session.browser);
  await pascalOptions(page);
  await typeLine(page, '{ pending }');
  await holdStorage(holder);
  await saveUnder(page, 'PENDING.PAS');
  await press(page, 'F10');
  // The program waits for the storage, still in the name dialog.
  assert.equal(await page.evaluate(() => window.rudoro.ended()), false);
  assert.ok((await screenText(page)).some((row) => row.includes('Введите имя файла:')));
  await holder.evaluate(() => { window.release = true; });
  await waitForText(page, 'Программа завершена.');
  assert.ok((await holder.evaluate(() => window.rudoro.filesOn('/A'))).includes('/A/PENDING.PAS'));
  await page.close();
  await holder.close();
});
