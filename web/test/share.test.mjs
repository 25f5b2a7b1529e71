// SPDX-License-Identifier: MIT
// Programs shared by link: "Ссылка" makes a link of the current program, and
// the link opens the page with that program on drive A: and in its store.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { allowDownloads, openBrowser, pageUrl, press, screenText, waitForText } from './browser.mjs';

let session, folder;
before(async () => {
  session = await openBrowser();
  folder = session.scratch;
});
after(() => session.close());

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

// Numbers that look random, the same on every run.
function* numbers(seed) {
  for (;;) {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t ^= t + Math.imul(t ^ (t >>> 7), 61 | t);
    yield ((t ^ (t >>> 14)) >>> 0);
  }
}

// The longest programs: a memory of 64 cells, every digit drawn at random;
// a Pascal text of 64 lines, each a different statement with a comment.
function longestPrograms() {
  const random = numbers(23);
  const next = (n) => random.next().value % n;
  const cells = Array.from({ length: 64 },
                           () => `${Array.from({ length: 8 }, () => next(16)).join('  ')}  1`);
  const names = 'ABCDEFGHIJKLMNPQRSTU';
  const words = ['сумма', 'число', 'счётчик', 'ответ', 'вводим', 'выводим', 'пока', 'больше',
                 'меньше', 'остаток', 'делитель', 'результат', 'шаг', 'цикла', 'максимум'];
  const pick = () => names[next(names.length)];
  const statements = [
    () => `${pick()} := ${pick()} * ${next(1000)} + ${pick()} DIV ${next(99) + 1};`,
    () => `IF ${pick()} > ${pick()} THEN ${pick()} := ${pick()} - ${pick()} ELSE ${pick()} := 0;`,
    () => `WHILE ${pick()} < ${next(10000)} DO ${pick()} := ${pick()} + ${pick()};`,
    () => `READ(${pick()}, ${pick()}); WRITE(${pick()});`,
    () => `FOR ${pick()} := ${next(10)} TO ${next(100)} DO ${pick()} := ${pick()} * ${pick()};`,
  ];
  const text = ['PROGRAM LONGEST;', `VAR ${names.split('').join(', ')}: INTEGER;`, 'BEGIN'];
  while (text.length < 63) {
    const comment = Array.from({ length: 3 }, () => words[next(words.length)]).join(' ');
    text.push(`  ${statements[next(statements.length)]()} { ${comment} }`.slice(0, 80));
  }
  text.push('END.');
  return [{ item: 1, file: 'FULL.JMK', lines: cells }, { item: 3, file: 'LONGEST.PAS', lines: text }];
}

test('the longest programs give links of at most 2000 characters', async () => {
  for (const { item, file, lines } of longestPrograms()) {
    const context = await session.browser.createBrowserContext();
    const page = await openFresh(context);
    await loadUploaded(page, item, file, lines.map((line) => `${line}\r\n`).join(''));
    const link = await makeLink(page);
    console.log(`${file}: ${lines.join('\r\n').length + 2 * lines.length} bytes, a link of ${link.length} characters`);
    assert.ok(link.length <= 2000, `${file}: ${link.length}`);
    assert.equal(await status(page), `Ссылка на программу скопирована (${link.length} знаков)`);
    await context.close();
  }
});

test('a damaged or foreign fragment says so on the bar and loads nothing', async () => {
  const foreign = Buffer.from('not a program\n3\nX.PAS\nbegin end.\r\n');
  const { deflateRawSync } = await import('node:zlib');
  const bomb = deflateRawSync(Buffer.alloc(1 << 20, 65)).toString('base64url');
  for (const fragment of ['#prog=%%%', '#prog=AAAA', `#prog=${deflateRawSync(foreign).toString('base64url')}`,
                          `#prog=${bomb}`, '#top', '#prog=']) {
    const context = await session.browser.createBrowserContext();
    const page = await openIn(context, `${pageUrl}${fragment}`);
    await waitForText(page, 'Главное Меню');
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    assert.equal(await status(page), 'Ссылка повреждена или не от этой страницы — программа не загружена',
                 fragment);
    assert.deepEqual(await page.evaluate(() => window.rudoro.filesOn('/A')), [], fragment);
    await context.close();
  }
});

test('a link to a name already on A: asks before replacing it', async () => {
  const lines = ['begin', '  write(7)', 'end.'];
  const context = await session.browser.createBrowserContext();
  let page = await openFresh(context);
  await loadUploaded(page, 3, 'SEVEN.PAS', lines.map((line) => `${line}\r\n`).join(''));
  const link = await makeLink(page);
  // The pupil's own SEVEN.PAS.
  const own = 'begin\r\n  write(1)\r\nend.\r\n';
  const upload = path.join(folder, 'SEVEN.PAS');
  writeFileSync(upload, own);
  page.once('dialog', (dialog) => dialog.accept());  // "Заменить файл SEVEN.PAS?"
  await (await page.$('#upload-input')).uploadFile(upload);
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('записано'));
  await page.close();
  const fileOnA = async (opened) => Buffer.from(
      await opened.evaluate(() => window.rudoro.fileBytes('/A/SEVEN.PAS'))).toString('latin1');

  // "Нет": the file stays, the program from the link is ready all the same.
  page = await openIn(context, link);
  await waitForText(page, 'Файл  /A/SEVEN.PAS  уже существует');
  await waitForText(page, 'Переписать ?');
  await press(page, 'Enter');
  await waitForText(page, 'Меню опций');
  assert.equal(await fileOnA(page), own);
  await press(page, 'Enter');
  await waitForText(page, '<F2>-Трансляция');
  assert.equal((await screenText(page))[3].trimEnd(), '  write(7)');
  await page.close();

  // "Да": replaced.
  page = await openIn(context, link);
  await waitForText(page, 'Переписать ?');
  await press(page, 'ArrowLeft', 'Enter');
  await waitForText(page, 'Меню опций');
  assert.equal(await fileOnA(page), lines.map((line) => `${line}\r\n`).join(''));
  await page.close();

  // The same file already there: nothing to ask.
  page = await openIn(context, link);
  await waitForText(page, 'Меню опций');
  assert.ok(!(await screenText(page)).some((r) => r.includes('Переписать')));
  await context.close();
});

// The bar's list of files to download, made from the storage, shows `name`.
async function listed(page, name) {
  await page.waitForFunction((file) => [...document.querySelectorAll('#download-list a')]
      .some((link) => link.textContent === file), {}, name);
}

test('"Скачать (UTF-8)" gives the text as the program reads it, in UTF-8', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await openFresh(context);
  const files = {
    // Code page 866 as the program saves it, with a tab; and what Windows saves as "ANSI".
    'CP866.PAS': Buffer.from([...Buffer.from('begin\r\n\t{ '), 0xAF, 0xE0, 0xA8, 0xA2, 0xA5, 0xE2,
                              ...Buffer.from(' }\r\nend.\r\n')]),
    'WIN.PAS': Buffer.from([...Buffer.from('{ '), 0xEF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2,
                            ...Buffer.from(' }\r\n')]),
  };
  const expected = { 'CP866.PAS': 'begin\r\n\t{ привет }\r\nend.\r\n', 'WIN.PAS': '{ привет }\r\n' };
  const downloads = mkdtempSync(path.join(folder, 'utf8-'));
  const downloaded = await allowDownloads(await session.browser.target().createCDPSession(),
                                          downloads, context.id);
  for (const [name, bytes] of Object.entries(files)) {
    const upload = path.join(folder, name);
    writeFileSync(upload, bytes);
    await (await page.$('#upload-input')).uploadFile(upload);
    await page.waitForFunction((file) => document.getElementById('status').textContent.includes(file),
                               {}, name);
    await page.click('#download-utf8');
    await listed(page, name);
    const links = await page.$$('#download-list a');
    for (const link of links) {
      if ((await link.evaluate((a) => a.textContent)) === name) await link.click();
    }
    assert.equal(await downloaded(), name);
    assert.equal(readFileSync(path.join(downloads, name), 'utf8'), expected[name], name);
  }
  // A file far larger than any program (a picture, say) is not converted.
  const large = path.join(folder, 'PHOTO.JPG');
  writeFileSync(large, Buffer.alloc(300000, 0xC0));
  await (await page.$('#upload-input')).uploadFile(large);
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('PHOTO'));
  await page.click('#download-utf8');
  await listed(page, 'PHOTO.JPG');
  for (const link of await page.$$('#download-list a')) {
    if ((await link.evaluate((a) => a.textContent)) === 'PHOTO.JPG') await link.click();
  }
  // The answer comes once the file is read from storage: wait for the upload's line to go.
  await page.waitForFunction(() => !document.getElementById('status').textContent.startsWith('На диск A:'));
  assert.equal(await status(page), 'PHOTO.JPG: не текст программы, скачайте его как есть');
  await context.close();
});
