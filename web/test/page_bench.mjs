// SPDX-License-Identifier: MIT
// Figures of the page edition: the time from opening the page to the main
// menu drawn, the size of build-web/site/, and the rate of an automatic run with
// the live panel in the page beside the same run of the terminal program
// (build/rudoro in an 80 x 25 tmux), and the rate a pasted text goes into
// the editor. Run by `make bench-web`.
import { execFileSync } from 'node:child_process';
import { setTimeout as sleep } from 'node:timers/promises';
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';

import { openBrowser, pageDir, pageUrl, press, typeLines, waitForText } from './browser.mjs';

const LOADS = 5;
const ITERATIONS = 20000000;
const ROUNDS = 5;
const LOOP = ['var i, s: integer;', 'begin', '  s := 0;', `  for i := 1 to ${ITERATIONS} do s := s + 1;`,
              '  write(s)', 'end.'];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function folderBytes(dir) {
  return readdirSync(dir).reduce((sum, name) => {
    const file = path.join(dir, name);
    return statSync(file).isFile() ? sum + statSync(file).size : sum;
  }, 0);
}

async function loadTimes(browser) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    const page = await browser.newPage();
    await page.goto(pageUrl);
    await page.waitForFunction(
        () => window.rudoro && window.rudoro.screenText().some((r) => r.includes('Главное Меню')),
        { polling: 'raf' });
    times.push(await page.evaluate(() => performance.now()));
    await page.close();
  }
  return times;
}

// A fresh page with the Pascal editor open.
async function pascalEditor(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(pageUrl);
  await waitForText(page, 'Главное Меню');
  await press(page, 'ArrowDown', 'ArrowDown', 'Enter', 'Enter');
  await waitForText(page, '<F2>-Трансляция');
  return page;
}

async function pageRun(browser) {
  const page = await pascalEditor(browser);
  await typeLines(page, LOOP);
  await press(page, 'F2');
  await waitForText(page, 'Трансляция завершена успешно');
  await press(page, 'Enter', 'F9');
  await waitForText(page, 'Авт.Исп.');
  const started = await page.evaluate(() => performance.now());
  await press(page, 'F3');
  await page.waitForFunction(
      () => window.rudoro.screenText().some((r) => r.includes('Прочтите индикатор')),
      { polling: 'raf', timeout: 120000 });
  const ms = (await page.evaluate(() => performance.now())) - started;
  await page.close();
  return ms;
}

// A text of PASTED_LINES lines of 60 characters pasted into the Pascal
// editor: the ms until the program has taken its last key.
const PASTED_LINES = 300;
async function pasteRun(browser) {
  const page = await pascalEditor(browser);
  const ms = await page.evaluate(async (lines) => {
    const data = new DataTransfer();
    data.setData('text/plain', `${'  { строка текста программы }'.padEnd(60, '.')}\n`.repeat(lines));
    const started = performance.now();
    document.body.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
    while (window.rudoro.pastedLeft() > 0) await new Promise((r) => setTimeout(r, 5));
    return performance.now() - started;
  }, PASTED_LINES);
  await page.close();
  return ms;
}

// The terminal program in a private tmux server: the same keys, the time
// from F3 to the output prompt, read off the pane every 2 ms.
async function terminalRun() {
  const program = process.env.RUDORO_BINARY ?? path.resolve(pageDir, '../../build/rudoro');
  const server = `rudoro-bench-${process.pid}`;
  const tmux = (...args) => execFileSync('tmux', ['-L', server, ...args], { encoding: 'utf8' });
  const waitFor = async (text, limit = 120000) => {
    const end = Date.now() + limit;
    while (Date.now() < end) {
      if (tmux('capture-pane', '-p', '-t', 'run').includes(text)) return;
      await sleep(2);
    }
    throw new Error(`the terminal program did not show "${text}"`);
  };
  tmux('-f', '/dev/null', 'new-session', '-d', '-s', 'run', '-x', '80', '-y', '25',
       `env LANG=C.UTF-8 TERM=tmux-256color ${program}`);
  try {
    await waitFor('Главное Меню');
    tmux('send-keys', '-t', 'run', 'Down', 'Down', 'Enter', 'Enter');
    await waitFor('<F2>-Трансляция');
    LOOP.forEach((line, i) => {
      if (i) tmux('send-keys', '-t', 'run', 'Enter');
      // tmux takes a ";" at the end of an argument for a command separator.
      const semicolon = line.endsWith(';');
      tmux('send-keys', '-t', 'run', '-l', semicolon ? line.slice(0, -1) : line);
      if (semicolon) tmux('send-keys', '-t', 'run', '-H', '3b');
    });
    tmux('send-keys', '-t', 'run', 'F2');
    await waitFor('Трансляция завершена успешно');
    tmux('send-keys', '-t', 'run', 'Enter', 'F9');
    await waitFor('Авт.Исп.');
    const started = Date.now();
    tmux('send-keys', '-t', 'run', 'F3');
    await waitFor('Прочтите индикатор');
    return Date.now() - started;
  } finally {
    tmux('kill-server');
  }
}

const session = await openBrowser();
try {
  const loads = await loadTimes(session.browser);
  console.log(`page load to the main menu drawn: median ${median(loads).toFixed(0)} ms ` +
              `(${loads.map((t) => t.toFixed(0)).join(', ')})`);
  console.log(`build-web/site/: ${(folderBytes(pageDir) / 1024).toFixed(0)} KiB ` +
              `(rudoro.js ${(statSync(path.join(pageDir, 'rudoro.js')).size / 1024).toFixed(0)} KiB)`);
  // The two take turns; the best round of each counts.
  let pageMs = Infinity;
  let nativeMs = Infinity;
  for (let round = 0; round < ROUNDS; round++) {
    pageMs = Math.min(pageMs, await pageRun(session.browser));
    nativeMs = Math.min(nativeMs, await terminalRun());
  }
  const rate = (ms) => (ITERATIONS / ms * 1000).toFixed(0);
  console.log(`automatic run, live panel, ${ITERATIONS} loop turns, best of ${ROUNDS} rounds: ` +
              `page ${pageMs.toFixed(0)} ms (${rate(pageMs)} turns/s), terminal ${nativeMs} ms ` +
              `(${rate(nativeMs)} turns/s), page/terminal ${(nativeMs / pageMs).toFixed(2)} ` +
              '(goal at least 0.8)');
  const pasteMs = await pasteRun(session.browser);
  const keys = PASTED_LINES * 61;
  console.log(`paste into the editor: ${keys} keys in ${pasteMs.toFixed(0)} ms ` +
              `(${(keys / pasteMs * 1000).toFixed(0)} keys/s)`);
} finally {
  await session.close();
}
