// SPDX-License-Identifier: MIT
// Headless Chromium from the system with the page of build-web/site/ opened from
// the disk, and the steps the page tests share.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const pageDir = process.env.RUDORO_PAGE_DIR ??
    path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../build-web/site');
// The page opened for tests: it offers what the tests read as window.rudoro.
export const pageUrl = `${pathToFileURL(path.join(pageDir, 'index.html')).href}?test`;
const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

// A browser with its own fresh profile, and a scratch folder for the files
// a test hands it (`scratch`); both removed on close. Every uncaught error of
// any of its pages is kept: a test fails on it by calling assertNoPageErrors
// (each test file does after each test).
export async function openBrowser() {
  const profile = mkdtempSync(path.join(tmpdir(), 'rudoro-chromium-'));
  const scratch = mkdtempSync(path.join(tmpdir(), 'rudoro-scratch-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
                '--allow-file-access-from-files'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath, args, headless: true });
  const pageErrors = [];
  const watch = async (target) => {
    const page = target.type() === 'page' ? await target.page() : null;
    page?.on('pageerror', (error) => pageErrors.push(`${page.url()}: ${error?.message ?? error}`));
  };
  browser.on('targetcreated', watch);
  await Promise.all(browser.targets().map(watch));
  return {
    browser,
    assertNoPageErrors() {
      const errors = pageErrors.splice(0);
      if (errors.length) throw new Error(`uncaught in the page:\n${errors.join('\n')}`);
    },
    scratch,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
      rmSync(scratch, { recursive: true, force: true });
    },
  };
}

// The page open with its main menu drawn, in a window of the viewport given
// (puppeteer's: width, height, deviceScaleFactor, isMobile, hasTouch): in a
// tab of its own, or in a window of its own (`window`); from another address
// (another copy of the page) by `url`.
export async function openPage(browser, viewport = { width: 1280, height: 900 },
                               { url = pageUrl, window = false } = {}) {
  const page = await browser.newPage(window ? { type: 'window' } : {});
  await page.setViewport(viewport);
  await page.goto(url);
  await waitForText(page, 'Главное Меню');
  return page;
}

// How long a wait of the page tests lasts before it fails: ample for a
// machine that runs many test jobs at once, never a pause of its own.
export const WAIT_MS = 30000;

export async function screenText(page) {
  return page.evaluate(() => window.rudoro.screenText());
}

// Waits until some row of the screen holds the text.
export async function waitForText(page, text, timeout = WAIT_MS) {
  try {
    await page.waitForFunction(
        (wanted) => window.rudoro && window.rudoro.screenText().some((row) => row.includes(wanted)),
        { timeout, polling: 10 }, text);
  } catch (error) {
    const rows = await screenText(page).catch(() => []);
    throw new Error(`"${text}" did not appear; the screen:\n${rows.join('\n')}`);
  }
}

// Waits until `done()` (run here, in node) gives a value, and gives it;
// fails naming `what` after the time-out.
export async function waitUntil(done, what, timeout = WAIT_MS) {
  let value;
  for (const end = Date.now() + timeout; !(value = await done());) {
    if (Date.now() >= end) throw new Error(`${what}: not after ${timeout} ms`);
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
  return value;
}

// Lets the browser download into `folder`, told through the CDP session
// `client` (a page's, or the browser's for the context `browserContextId`).
// Gives a function that waits for the next download the browser has written
// whole (a file may be there, empty, before) and gives its name.
export async function allowDownloads(client, folder, browserContextId = undefined) {
  const names = new Map();
  const finished = [];
  client.on('Browser.downloadWillBegin', ({ guid, suggestedFilename }) => {
    names.set(guid, suggestedFilename);
  });
  client.on('Browser.downloadProgress', ({ guid, state }) => {
    if (state === 'completed') finished.push(names.get(guid));
  });
  await client.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: folder, eventsEnabled: true,
    ...(browserContextId && { browserContextId }) });
  return () => waitUntil(() => finished.shift(), 'no download written whole');
}

// Keys as puppeteer names them; a plain string is typed character by character.
export async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.press(key);
}

export async function typeLines(page, lines) {
  for (let i = 0; i < lines.length; i++) {
    if (i > 0) await page.keyboard.press('Enter');
    await page.keyboard.type(lines[i]);
  }
}

// The row of the screen (1..25) as text.
export async function row(page, number) {
  return (await screenText(page))[number - 1];
}

// From the main menu, highlight on its first item, into the editor of a
// language (2 Автокод, 3 Pascal).
export async function openEditor(page, item) {
  for (let i = 1; i < item; i++) await press(page, 'ArrowDown');
  await press(page, 'Enter');
  await waitForText(page, 'Меню опций');
  await press(page, 'Enter');
  await waitForText(page, '<F2>-Трансляция');
}

// F2 and the success box; F9 and F3 start an automatic run.
export async function translateAndRun(page) {
  await press(page, 'F2');
  await waitForText(page, 'Трансляция завершена успешно');
  await press(page, 'Enter');
  await waitForText(page, 'строка : 1  колонка : 1');
  await press(page, 'F9');
  await waitForText(page, 'Авт.Исп.');
  await press(page, 'F3');
}

// Types a number at the indicator's prompt and Enter.
export async function enterNumber(page, hex) {
  await waitForText(page, 'Введите число');
  await page.keyboard.type(hex);
  await press(page, 'Enter');
}

// From the options menu with its first item highlighted: "Сохранение программы
// в файле", the name typed and Enter.
export async function saveAs(page, name) {
  await press(page, 'ArrowDown', 'ArrowDown', 'Enter');
  await waitForText(page, 'Введите имя файла:');
  await page.keyboard.type(name);
  await press(page, 'Enter');
}
