// Figures of the page edition: the time from opening the page to the main
// menu drawn, the size of build-web/, and the rate of an automatic run with
// the live panel in the page beside the same run on the native headless
// backend. Run by `make bench-web`.
import { execFileSync } from 'node:child_process';
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';

import { openBrowser, pageDir, pageUrl, press, typeLines, waitForText } from './browser.mjs';

const LOADS = 5;
const ITERATIONS = 300000;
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

async function pageRun(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(pageUrl);
  await waitForText(page, 'Главное Меню');
  await press(page, 'ArrowDown', 'ArrowDown', 'Enter', 'Enter');
  await waitForText(page, '<F2>-Трансляция');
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

function nativeRun() {
  const tool = process.env.RUDORO_HEADLESS_SCREEN ??
      path.resolve(pageDir, '../build/tests/headless_screen');
  const keys = ['Down', 'Down', 'Enter', 'Enter'];
  LOOP.forEach((line, i) => keys.push(...(i ? ['Enter'] : []), `=${line}`));
  keys.push('F2', 'Enter', 'F9');
  const typing = Date.now();
  execFileSync(tool, keys);
  const typed = Date.now() - typing;
  const started = Date.now();
  const screen = JSON.parse(execFileSync(tool, [...keys, 'F3']));
  const ms = Date.now() - started - typed;
  if (!screen.rows.some((r) => r.includes('Прочтите индикатор'))) throw new Error('the native run did not end');
  return ms;
}

const session = await openBrowser();
try {
  const loads = await loadTimes(session.browser);
  console.log(`page load to the main menu drawn: median ${median(loads).toFixed(0)} ms ` +
              `(${loads.map((t) => t.toFixed(0)).join(', ')})`);
  console.log(`build-web/: ${(folderBytes(pageDir) / 1024).toFixed(0)} KiB ` +
              `(rudoro.js ${(statSync(path.join(pageDir, 'rudoro.js')).size / 1024).toFixed(0)} KiB)`);
  const pageMs = await pageRun(session.browser);
  const nativeMs = nativeRun();
  const rate = (ms) => (ITERATIONS / ms * 1000).toFixed(0);
  console.log(`automatic run, live panel, ${ITERATIONS} loop turns: page ${pageMs.toFixed(0)} ms ` +
              `(${rate(pageMs)} turns/s), native headless ${nativeMs} ms (${rate(nativeMs)} turns/s), ` +
              `page/native ${(nativeMs / pageMs).toFixed(2)}`);
} finally {
  await session.close();
}
