// SPDX-License-Identifier: MIT
// The page served over HTTP by a plain static server works as opened from the
// disk, and says how far the program has loaded until its first screen.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { after, afterEach, before, test } from 'node:test';

import { openBrowser, pageDir, press, waitForText } from './browser.mjs';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
let session, server;

before(async () => {
  session = await openBrowser();
  server = http.createServer(async (request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname.replace(/^\/$/, '/index.html');
    try {
      const body = await readFile(path.join(pageDir, path.normalize(name)));
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(name)] ?? 'application/octet-stream',
                                'Content-Length': body.length });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
});
after(async () => {
  server.close();
  await session.close();
});
afterEach(() => session.assertNoPageErrors());

test('served by a static server, the page starts and takes keys', async () => {
  const page = await session.browser.newPage();
  const fetched = [];
  // What the page itself fetches from the server (the browser's own favicon aside).
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.protocol === 'http:' && url.pathname !== '/favicon.ico') fetched.push(url.pathname);
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/?test`);
  await waitForText(page, 'Главное Меню');
  await press(page, 'Enter');
  await waitForText(page, 'Меню опций');
  assert.deepEqual(fetched.sort(), ['/', '/bar.js', '/drive_bar.js', '/drive_store.js',
                                    '/drive_view.js', '/fit.js', '/indexed_shelf.js', '/keys.js',
                                    '/loader.js', '/page.css', '/page.js', '/paste.js',
                                    '/rudoro.js', '/screen_canvas.js', '/zip_writer.js']);
  await page.close();
});

test('on a slow network the loading line counts up until the main menu is drawn', async () => {
  const page = await session.browser.newPage();
  // Every text the loading line shows, from the first the page has.
  await page.evaluateOnNewDocument(() => {
    window.loadingTexts = [];
    const look = () => {
      const line = document.getElementById('loading');
      const text = line && !line.hidden ? line.textContent : '(hidden)';
      if (line && window.loadingTexts.at(-1) !== text) window.loadingTexts.push(text);
    };
    new MutationObserver(look).observe(document, { subtree: true, childList: true,
                                                   characterData: true, attributes: true });
  });
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  await client.send('Network.emulateNetworkConditions', {
    offline: false, latency: 40, downloadThroughput: 4e6 / 8, uploadThroughput: 1e6 / 8 });
  await page.goto(`http://127.0.0.1:${server.address().port}/?test`, { waitUntil: 'domcontentloaded' });
  await waitForText(page, 'Главное Меню', 30000);
  const texts = await page.evaluate(() => window.loadingTexts);
  assert.equal(texts[0], 'Загрузка…');
  assert.equal(texts.at(-1), '(hidden)');
  const percents = texts.map((text) => /^Загрузка… (\d+) %$/.exec(text)).filter(Boolean)
      .map((match) => Number(match[1]));
  assert.ok(percents.length >= 3 && percents.some((percent) => percent > 0 && percent < 100),
            texts.join(' | '));
  assert.deepEqual(percents, [...percents].sort((a, b) => a - b));
  // The line is gone only once the menu is drawn.
  assert.equal(await page.$eval('#loading', (line) => line.hidden), true);
  await page.close();
});
