// SPDX-License-Identifier: MIT
// The folder `make web` leaves to publish: these files and no others, the
// font's licence notice among them.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { gunzipSync } from 'node:zlib';

import { pageDir } from './browser.mjs';

test('the site folder holds the page and nothing else', () => {
  assert.deepEqual(readdirSync(pageDir).sort(), [
    'NOTICES.txt', 'bar.js', 'drive_bar.js', 'drive_store.js', 'drive_view.js', 'fit.js',
    'icon-192.png', 'icon-512.png', 'index.html', 'indexed_shelf.js', 'keys.js', 'loader.js',
    'manifest.webmanifest', 'offline.js', 'page.css', 'page.js', 'paste.js', 'rudoro.js',
    'screen_canvas.js', 'share.js', 'sw.js', 'zip_writer.js']);
});

test('the notices hold the licence of the project and the notice of the font', () => {
  const notices = readFileSync(path.join(pageDir, 'NOTICES.txt'), 'utf8');
  const licence = readFileSync(new URL('../../LICENSE', import.meta.url), 'utf8');
  assert.ok(notices.includes(licence));
  // The notice of the font's source, as the font's package gives it.
  const fonts = gunzipSync(readFileSync('/usr/share/doc/console-setup-linux/copyright.fonts.gz'))
                    .toString('utf8');
  const vga = fonts.slice(fonts.indexOf('== u_vga16.bdf'));
  const notice = vga.slice(0, vga.indexOf('\n== ', 1)).trim();
  assert.match(notice, /Permission is hereby granted/);
  assert.ok(notices.includes(notice));
  assert.ok(notices.includes('All console fonts are public domain by nature.'));
});
