// SPDX-License-Identifier: MIT
// Drive A: kept file by file: tabs, windows and copies of the page from the
// disk that save, upload and load in any order keep every file with its last
// content; the files of the earlier page carried over; the storage cleared or
// failing while the page is open; an upload over a name; "Скачать всё".
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync,
         writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, afterEach, before, test } from 'node:test';

import { allowDownloads, openBrowser, openPage, pageDir, pageUrl, waitForText,
         waitUntil } from './browser.mjs';
import { listed, load, pascalOptions, save, saveUnder, upload } from './pupil.mjs';

let folder;
before(() => { folder = mkdtempSync(path.join(tmpdir(), 'rudoro-drive-')); });
after(() => rmSync(folder, { recursive: true, force: true }));

// A fresh browser for one test, closed at its end; its page errors fail the test.
async function withBrowser(run) {
  const session = await openBrowser();
  try {
    await run(session.browser);
    session.assertNoPageErrors();
  } finally {
    await session.close();
  }
}

// A copy of the page in a folder of its own; its address.
function pageCopy(name) {
  const copy = path.join(folder, name);
  mkdirSync(copy, { recursive: true });
  for (const file of readdirSync(pageDir)) {
    if (!/\.(html|js|css)$/.test(file)) continue;
    copyFileSync(path.join(pageDir, file), path.join(copy, file));
  }
  return `${pathToFileURL(path.join(copy, 'index.html')).href}?test`;
}

// "Скачать всё" pressed; the zip file read by Python's zipfile: its entries'
// bytes by name (as Latin-1 text), the first entry whose CRC-32 is wrong
// (null: none) and whether every name is flagged UTF-8.
async function downloadAll(page) {
  const downloads = mkdtempSync(path.join(folder, 'downloads-'));
  const downloaded = await allowDownloads(await page.createCDPSession(), downloads);
  await page.bringToFront();  // a click waits for a frame, which a tab behind others never draws
  await page.click('#download-all');
  const name = await downloaded();
  const read = `import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    print(json.dumps({"bad": z.testzip(), "utf8": all(i.flag_bits & 0x800 for i in z.infolist()),
                      "files": {i.filename: z.read(i).decode("latin-1") for i in z.infolist()}}))`;
  const zip = path.join(downloads, name);
  return { name, ...JSON.parse(execFileSync('python3', ['-c', read, zip])) };
}

// The page open in a window of its own or from another copy, as `where` says.
function openAt(browser, where) {
  return openPage(browser, undefined, where);
}

// The interleavings: each step is [tab, action, name]; a save or an upload
// writes a line of its own, a load must find the last line written.
const SAVE = 'save', UPLOAD = 'upload', LOAD = 'load';
const INTERLEAVINGS = [
  { setup: 'two tabs of one browser',
    open: (browser) => Promise.all([openPage(browser), openPage(browser)]),
    steps: [[0, SAVE, 'ANNA.PAS'], [1, SAVE, 'BORIS.PAS'], [0, SAVE, 'ANNA.PAS'],
            [1, LOAD, 'ANNA.PAS'], [0, UPLOAD, 'VERA.PAS'], [1, SAVE, 'VERA.PAS'],
            [0, LOAD, 'VERA.PAS'], [1, UPLOAD, 'BORIS.PAS'], [0, LOAD, 'BORIS.PAS']] },
  { setup: 'two windows',
    open: (browser) => Promise.all([openAt(browser, { window: true }),
                                    openAt(browser, { window: true })]),
    steps: [[1, UPLOAD, 'ANNA.PAS'], [0, SAVE, 'BORIS.PAS'], [1, LOAD, 'BORIS.PAS'],
            [1, SAVE, 'BORIS.PAS'], [0, SAVE, 'ANNA.PAS'], [1, LOAD, 'ANNA.PAS'],
            [0, LOAD, 'BORIS.PAS']] },
  { setup: 'two copies of the page from the disk',
    open: (browser) => Promise.all([openAt(browser, { url: pageCopy('one') }),
                                    openAt(browser, { url: pageCopy('two') })]),
    steps: [[0, SAVE, 'ANNA.PAS'], [1, UPLOAD, 'BORIS.PAS'], [1, SAVE, 'ANNA.PAS'],
            [0, UPLOAD, 'GLEB.PAS'], [0, SAVE, 'ANNA.PAS'], [1, LOAD, 'ANNA.PAS'],
            [1, LOAD, 'GLEB.PAS'], [0, LOAD, 'BORIS.PAS']] },
];

for (const { setup, open, steps } of INTERLEAVINGS) {
  test(`${setup}: every file kept with its last content`, () => withBrowser(async (browser) => {
    const tabs = await open(browser);
    for (const tab of tabs) await pascalOptions(tab);
    const last = new Map();
    for (const [i, [tab, action, name]] of steps.entries()) {
      const line = `{ tab ${tab + 1}, step ${i + 1} }`;
      if (action === SAVE) await save(tabs[tab], name, line);
      if (action === UPLOAD) {
        const told = await upload(tabs[tab], folder, name, line);
        assert.equal(told.status, `На диск A: записано: ${name}`);
        assert.deepEqual(told.questions, last.has(name) ? [`Заменить файл ${name}?`] : []);
      }
      if (action === LOAD) {
        assert.deepEqual(await load(tabs[tab], name), [last.get(name)], `step ${i + 1}`);
      }
      else last.set(name, line);
    }
    // A third tab lists every file, and the zip of the drive holds each one's last line.
    const third = await openPage(browser);
    await pascalOptions(third);
    assert.deepEqual(await listed(third), [...last.keys()].sort());
    const zip = await downloadAll(third);
    assert.equal(zip.bad, null);
    const lines = [...last].map(([name, line]) => [name, `${line}\r\n`]);
    assert.deepEqual(zip.files, Object.fromEntries(lines));
  }));
}

// The earlier page's database, as that page wrote it, made in the page's
// origin before the page opens: "/A" version 21, store FILE_DATA with the
// index "timestamp", keys the full paths, contents Int8Array. OLD.PAS holds
// code page 866 text ("{ привет }"), so some of its bytes are negative there.
async function writeEarlierDrive(browser) {
  const blank = path.join(folder, 'blank.html');
  writeFileSync(blank, '<!DOCTYPE html><title>blank</title>');
  const page = await browser.newPage();
  await page.goto(pathToFileURL(blank).href);
  await page.evaluate(async () => {
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open('/A', 21);
      request.onupgradeneeded = () => {
        request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp',
                                                                  { unique: false });
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const text = (codes) => Int8Array.from(codes, (code) => (code > 127 ? code - 256 : code));
    const ascii = (string) => [...string].map((char) => char.charCodeAt(0));
    const privet = [0xaf, 0xe0, 0xa8, 0xa2, 0xa5, 0xe2];  // "привет" in code page 866
    const when = new Date(2025, 4, 7, 15, 7);
    const transaction = db.transaction('FILE_DATA', 'readwrite');
    const store = transaction.objectStore('FILE_DATA');
    const old = [...ascii('begin\r\n  { '), ...privet, ...ascii(' }\r\nend.\r\n')];
    store.put({ timestamp: when, mode: 0o100644, contents: text(old) }, '/A/OLD.PAS');
    store.put({ timestamp: when, mode: 0o40755 }, '/A/WORK');
    store.put({ timestamp: when, mode: 0o100644, contents: text(ascii('STOP\r\n')) },
              '/A/WORK/DEEP.AVT');
    await new Promise((resolve) => { transaction.oncomplete = resolve; });
    db.close();
  });
  await page.close();
}

test('the files of the earlier page are carried over once, and its database left as it was', () =>
  withBrowser(async (browser) => {
    await writeEarlierDrive(browser);
    // Two tabs starting at once: one of them carries the files over, the other finds them there.
    const [page, other] = await Promise.all([openPage(browser), openPage(browser)]);
    const carried = 'На диск A: перенесены файлы прежней страницы: 2';
    const told = (tab) => tab.evaluate(() => document.getElementById('status').textContent);
    await waitUntil(async () => [await told(page), await told(other)].includes(carried),
                    'no tab told of the files carried over');
    assert.deepEqual([await told(page), await told(other)].sort(), ['', carried]);
    await pascalOptions(page);
    assert.deepEqual(await listed(page), ['WORK', 'OLD.PAS']);
    assert.deepEqual(await load(page, 'OLD.PAS'), ['begin', '  { привет }', 'end.']);
    assert.deepEqual((await downloadAll(page)).files, {
      'OLD.PAS': 'begin\r\n  { \xaf\xe0\xa8\xa2\xa5\xe2 }\r\nend.\r\n',
      'WORK/DEEP.AVT': 'STOP\r\n',
    });

    // A save over a carried file stays: the next start carries nothing again.
    await save(page, 'OLD.PAS', '{ new }');
    await page.reload();
    await waitForText(page, 'Главное Меню');
    assert.equal(await page.evaluate(() => document.getElementById('status').textContent), '');
    await pascalOptions(page);
    assert.deepEqual(await load(page, 'OLD.PAS'), ['{ new }']);
    const earlier = await page.evaluate(() => new Promise((resolve) => {
      const request = indexedDB.open('/A');
      request.onsuccess = () => {
        const keys = request.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
        keys.onsuccess = () => resolve(keys.result);
      };
    }));
    assert.deepEqual(earlier, ['/A/OLD.PAS', '/A/WORK', '/A/WORK/DEEP.AVT']);
  }));

// The bar's line and its lasting notice.
async function bar(page) {
  return page.evaluate(() => [document.getElementById('status').textContent,
                              document.getElementById('notice').textContent]);
}

test('site data cleared while the page is open: the next save recreates the store', () =>
  withBrowser(async (browser) => {
    const page = await openPage(browser);
    const other = await openPage(browser);
    await pascalOptions(page);
    await pascalOptions(other);
    await save(page, 'ANNA.PAS', '{ anna }');
    const client = await page.createCDPSession();
    await client.send('Storage.clearDataForOrigin', { origin: 'file://', storageTypes: 'all' });
    assert.deepEqual(await listed(page), []);
    assert.deepEqual(await listed(other), []);
    await save(page, 'BORIS.PAS', '{ boris }');
    assert.deepEqual(await listed(other), ['BORIS.PAS']);
    assert.deepEqual(await load(other, 'BORIS.PAS'), ['{ boris }']);
    await save(other, 'VERA.PAS', '{ vera }');
    assert.deepEqual(await listed(page), ['BORIS.PAS', 'VERA.PAS']);
  }));

test('storage failing: "Ошибка записи!" and why on the bar; the listing holds only what is stored', () =>
  withBrowser(async (browser) => {
    const page = await openPage(browser);
    await pascalOptions(page);
    await save(page, 'KEPT.PAS', '{ kept }');
    const cases = [
      ['QuotaExceededError', 'хранилище браузера переполнено'],
      ['NotAllowedError', 'браузер не разрешает странице хранить файлы'],
      ['UnknownError', 'хранилище браузера недоступно'],
    ];
    for (const [error, why] of cases) {
      await page.evaluate((name) => {
        window.realPut = window.realPut ?? IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = () => { throw new DOMException('refused', name); };
      }, error);
      await saveUnder(page, 'LOST.PAS');
      await waitForText(page, 'Ошибка записи!');
      assert.equal((await bar(page))[0], `Файл LOST.PAS не записан: ${why}`, error);
      await page.keyboard.press('Enter');
      await waitForText(page, 'Введите имя файла:');
      await page.keyboard.press('Escape');
      await waitForText(page, 'Меню опций');
      await page.evaluate(() => { IDBObjectStore.prototype.put = window.realPut; });
      assert.deepEqual(await listed(page), ['KEPT.PAS'], error);
    }

    // The storage gone and not to be had again: told, and the listing empty.
    await page.evaluate(() => {
      IDBFactory.prototype.open = () => { throw new DOMException('gone', 'UnknownError'); };
    });
    const client = await page.createCDPSession();
    await client.send('Storage.clearDataForOrigin', { origin: 'file://', storageTypes: 'all' });
    await saveUnder(page, 'LOST.PAS');
    await waitForText(page, 'Ошибка записи!');
    assert.equal((await bar(page))[0], 'Файл LOST.PAS не записан: хранилище браузера недоступно');
  }));

test('an upload over a name asks; cancelled, the old file stays', () =>
  withBrowser(async (browser) => {
    const page = await openPage(browser);
    await pascalOptions(page);
    await save(page, 'ANNA.PAS', '{ saved }');
    const question = ['Заменить файл ANNA.PAS?'];
    assert.deepEqual(await upload(page, folder, 'ANNA.PAS', '{ uploaded }', false),
                     { status: 'Оставлены прежними: ANNA.PAS', questions: question });
    assert.deepEqual(await load(page, 'ANNA.PAS'), ['{ saved }']);
    assert.deepEqual(await upload(page, folder, 'ANNA.PAS', '{ uploaded }', true),
                     { status: 'На диск A: записано: ANNA.PAS', questions: question });
    assert.deepEqual(await load(page, 'ANNA.PAS'), ['{ uploaded }']);
  }));

test('"Скачать всё" gives the whole drive as one zip file, names in UTF-8', () =>
  withBrowser(async (browser) => {
    const page = await openPage(browser);
    await pascalOptions(page);
    await save(page, 'SUM.PAS', '{ sum }');
    await upload(page, folder, 'ЗАДАЧА.AVT', 'STOP');
    const zip = await downloadAll(page);
    assert.match(zip.name, /^rudoro-A-\d{4}-\d\d-\d\d\.zip$/);
    assert.deepEqual(zip, { name: zip.name, bad: null, utf8: true,
                            files: { 'SUM.PAS': '{ sum }\r\n', 'ЗАДАЧА.AVT': 'STOP\r\n' } });
  }));

// The browser's answer to navigator.storage.persist(), made before the page opens.
async function openAnswering(browser, granted) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument((answer) => {
    window.persistAsked = 0;
    navigator.storage.persist = async () => {
      window.persistAsked++;
      return answer;
    };
  }, granted);
  await page.goto(pageUrl);
  await waitForText(page, 'Главное Меню');
  await pascalOptions(page);
  return page;
}

test('persistent storage asked for at the first save; a refusal told once', () =>
  withBrowser(async (browser) => {
    const refused = await openAnswering(browser, false);
    assert.equal(await refused.evaluate(() => window.persistAsked), 0);
    await save(refused, 'ONE.PAS', '{ one }');
    await refused.waitForFunction(() => document.getElementById('notice').textContent !== '');
    assert.equal((await bar(refused))[1],
                 'Браузер может стереть диск A:, когда ему не хватит места: ' +
                 'сохраните копию кнопкой «Скачать всё»');
    await refused.evaluate(() => { document.getElementById('notice').textContent = ''; });
    await save(refused, 'TWO.PAS', '{ two }');
    await upload(refused, folder, 'THREE.PAS', '{ three }');
    assert.equal(await refused.evaluate(() => window.persistAsked), 1);
    assert.equal((await bar(refused))[1], '');

    const granted = await openAnswering(browser, true);
    await save(granted, 'FOUR.PAS', '{ four }');
    await granted.waitForFunction(() => window.persistAsked === 1);
    assert.equal((await bar(granted))[1], '');
  }));
