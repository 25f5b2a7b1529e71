// SPDX-License-Identifier: MIT
// The page served over HTTP by a plain static server (python's http.server):
// it works as opened from the disk, is an installable app, keeps working when
// the server is gone, and a new version of the site replaces the old one.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, afterEach, before, test } from 'node:test';

import { openBrowser, press, waitForText } from './browser.mjs';
import { publishedSite, serve } from './server.mjs';

let session, published, server;

before(async () => {
  session = await openBrowser();
  published = publishedSite();
  server = await serve(published.root);
});
after(async () => {
  await server.stop();
  await session.close();
  published.remove();
});
afterEach(() => session.assertNoPageErrors());

// project(VERSION) of the top CMakeLists.txt.
function projectVersion() {
  const cmake = readFileSync(new URL('../../CMakeLists.txt', import.meta.url), 'utf8');
  return cmake.match(/project\(rudoro VERSION ([\d.]+)/)[1];
}

// The files of the site at their addresses; those the page fetches only when
// asked for (the worker, the manifest, the notices and the large icon).
const SITE = ['', 'NOTICES.txt', 'bar.js', 'drive_bar.js', 'drive_store.js', 'drive_view.js',
              'fit.js', 'icon-192.png', 'icon-512.png', 'index.html', 'indexed_shelf.js', 'keys.js',
              'loader.js', 'manifest.webmanifest', 'offline.js', 'page.css', 'page.js', 'paste.js',
              'rudoro.js', 'screen_canvas.js', 'share.js', 'sw.js', 'zip_writer.js']
                 .map((name) => `/rudoro/${name}`);
const LATER = ['index.html', 'sw.js', 'manifest.webmanifest', 'NOTICES.txt', 'icon-512.png']
                  .map((name) => `/rudoro/${name}`);

const siteUrl = () => `http://127.0.0.1:${server.port}/rudoro/`;

async function status(page) {
  return page.evaluate(() => document.getElementById('status').textContent);
}

// The page open at the site's address, drawn, its worker in charge.
async function openSite(context) {
  const page = await context.newPage();
  await page.goto(`${siteUrl()}?test`);
  await waitForText(page, 'Главное Меню');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return page;
}

test('the page starts, takes keys, fetches only its site and keeps all of it', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  const fetched = new Set();
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.protocol === 'http:') fetched.add(url.pathname);
  });
  await page.goto(`${siteUrl()}?test`);
  await waitForText(page, 'Главное Меню');
  await press(page, 'Enter');
  await waitForText(page, 'Меню опций');
  assert.deepEqual([...fetched].sort(), SITE.filter((name) => !LATER.includes(name)));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const kept = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    return (await cache.keys()).map((request) => new URL(request.url).pathname).sort();
  });
  assert.deepEqual(kept, SITE.filter((name) => name !== '/rudoro/sw.js'));
  await context.close();
});

test('the manifest makes an app: names, start, display, colours and both icons', async () => {
  // The browser's own profile: an app is not installed from a private window.
  const page = await session.browser.newPage();
  await page.goto(`${siteUrl()}?test`);
  await waitForText(page, 'Главное Меню');
  const client = await page.createCDPSession();
  const { url, errors } = await client.send('Page.getAppManifest');
  assert.equal(url, `${siteUrl()}manifest.webmanifest`);
  assert.deepEqual(errors, []);
  // Chromium would offer to install it, once its worker is in charge.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  assert.equal(manifest.name, 'rudoro — учебная ЭВМ');
  assert.equal(manifest.short_name, 'rudoro');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.start_url, './');
  assert.ok(manifest.theme_color && manifest.background_color);
  // Each icon a PNG of the size it claims.
  const sizes = await page.evaluate(async (icons) => Promise.all(icons.map(async (icon) => {
    const bytes = new DataView(await (await fetch(icon.src)).arrayBuffer());
    return `${bytes.getUint32(16)}x${bytes.getUint32(20)}`;
  })), manifest.icons);
  assert.deepEqual(sizes, ['192x192', '512x512']);
  assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
  await page.close();
});

test('on a slow network the loading line counts up until the main menu is drawn', async () => {
  // A context of its own: no worker of the other tests serves it from a cache.
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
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
  await page.goto(`${siteUrl()}?test`, { waitUntil: 'domcontentloaded' });
  await waitForText(page, 'Главное Меню', 30000);
  // The line goes at the next animation frame after the screen came.
  await page.waitForFunction(() => document.getElementById('loading').hidden);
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
  await context.close();
});

test('with the server gone a reload shows the main menu and the files on A:; ' +
     'a new version replaces the cache and the bar says so', async () => {
  const context = await session.browser.createBrowserContext();
  let page = await openSite(context);
  await page.evaluate(() => {
    const files = new DataTransfer();
    files.items.add(new File(['begin end.\r\n'], 'KEPT.PAS'));
    document.getElementById('desk').dispatchEvent(
        new DragEvent('drop', { dataTransfer: files, bubbles: true, cancelable: true }));
  });
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('KEPT.PAS'));
  const version = await page.evaluate(() => caches.keys());
  assert.deepEqual(version, [`rudoro-${projectVersion()}`]);

  const port = server.port;
  await server.stop();
  await page.reload();
  await waitForText(page, 'Главное Меню');
  assert.deepEqual(await page.evaluate(() => window.rudoro.filesOn('/A')), ['/A/KEPT.PAS']);
  assert.equal(await status(page), '');
  await page.close();

  // Another version on the same server.
  const sw = path.join(published.site, 'sw.js');
  writeFileSync(sw, readFileSync(sw, 'utf8').replace(version[0], `${version[0]}-next`));
  const index = path.join(published.site, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace('<title>rudoro</title>',
                                                            '<title>rudoro next</title>'));
  server = await serve(published.root, port);
  page = await context.newPage();
  await page.goto(`${siteUrl()}?test`);
  await waitForText(page, 'Главное Меню');
  assert.equal(await page.title(), 'rudoro');  // still the version the cache had
  await page.waitForFunction(
      () => document.getElementById('status').textContent === 'Доступна новая версия — перезагрузите страницу');
  // The old cache goes once the new worker is active, a moment after it took over.
  await page.waitForFunction(async (name) => (await caches.keys()).join() === name, {},
                             `${version[0]}-next`);
  await page.reload();
  await waitForText(page, 'Главное Меню');
  assert.equal(await page.title(), 'rudoro next');
  assert.equal(await status(page), '');
  assert.deepEqual(await page.evaluate(() => window.rudoro.filesOn('/A')), ['/A/KEPT.PAS']);

  // A third version, taking over while the program is still loading (as on a
  // slow computer): the program is held until the new worker is in charge,
  // and the bar says so all the same.
  writeFileSync(sw, readFileSync(sw, 'utf8').replace(`${version[0]}-next`, `${version[0]}-third`));
  page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    const workers = navigator.serviceWorker;
    const servedBy = workers.controller;
    const fetchNow = window.fetch;
    window.fetch = async (resource, ...rest) => {
      if (String(resource).endsWith('rudoro.js') && workers.controller === servedBy) {
        await new Promise((resolve) => workers.addEventListener('controllerchange', resolve));
      }
      return fetchNow(resource, ...rest);
    };
  });
  await page.goto(`${siteUrl()}?test`);
  await waitForText(page, 'Главное Меню');
  await page.waitForFunction(
      () => document.getElementById('status').textContent === 'Доступна новая версия — перезагрузите страницу');
  await context.close();
});
