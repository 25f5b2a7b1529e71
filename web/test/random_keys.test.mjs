// SPDX-License-Identifier: MIT
// Random keys across two tabs that share drive A:: saves, loads, runs, ends
// and fresh starts in any order raise no uncaught error in either page, and
// both pages still answer at the end. RUDORO_PAGE_KEYS sets how many keys
// (50 000 by default), RUDORO_PAGE_SEED the seed (printed on failure).
import assert from 'node:assert/strict';
import { after, afterEach, before, test } from 'node:test';

import { openBrowser, openPage, screenText } from './browser.mjs';

const KEYS = Number(process.env.RUDORO_PAGE_KEYS ?? 50000);
const SEED = Number(process.env.RUDORO_PAGE_SEED ?? Date.now() % 0x7fffffff);

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });
afterEach(() => session.assertNoPageErrors());

// The keys pressed, as the browser names them: [key, code, ctrl].
const NAMED = ['F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'Home', 'End', 'PageUp',
               'PageDown', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Insert', 'Delete',
               'Enter', 'Escape', 'Tab', 'Backspace'].map((key) => [key, key, false]);
const TYPED = [...'abcxyzABC0123456789 .,;:=+-*(){}<>?$_/', ...'абвгдежзийПРСЭЮЯ']
    .map((char) => [char, '', false]);
const CTRL = [['y', 'KeyY', true], ['c', 'KeyC', true], ['Home', 'Home', true],
              ['End', 'End', true]];
// Enter, Escape and the arrows come often, so that the menus and boxes are left and entered.
const OFTEN = ['Enter', 'Escape', 'ArrowDown', 'ArrowUp'].map((key) => [key, key, false]);
const CHOICES = [...NAMED, ...TYPED, ...CTRL, ...OFTEN, ...OFTEN, ...OFTEN];

// A small fast generator of numbers in [0, 1) from a seed (mulberry32).
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Presses the keys in the page, each a keydown the page's own handler takes,
// then lets the browser have a turn.
async function pressIn(page, keys) {
  await page.evaluate(async (presses) => {
    for (const [key, code, ctrlKey] of presses) {
      window.dispatchEvent(new KeyboardEvent('keydown', { key, code, ctrlKey, bubbles: true,
                                                          cancelable: true }));
    }
    await new Promise((resolve) => setTimeout(resolve, 0));
  }, keys);
}

// Back to the main menu from wherever the keys left the program: each key
// followed by the screen the program hands over after it (the keys of the
// burst may still be waiting), so that the screen looked at is never stale.
// Enter where the screen asks for it, Esc elsewhere.
async function mainMenu(page) {
  let enterChangedNothing = false;
  for (let i = 0; i < 200; i++) {
    const screen = (await screenText(page)).join('\n');
    if (screen.includes('Главное Меню')) return true;
    // A help page may quote a prompt in its text: an Enter that changed
    // nothing tells it, and Esc leaves it.
    const enter = !enterChangedNothing && /Нажмите Enter|нажмите <Enter>/.test(screen);
    const shows = await page.evaluate(() => window.rudoro.shows());
    await pressIn(page, [[enter ? 'Enter' : 'Escape', '', false]]);
    await page.waitForFunction((before) => window.rudoro.shows() > before, { timeout: 5000 }, shows)
      .catch(() => {});  // a key that changes nothing hands over no screen
    enterChangedNothing = enter && (await screenText(page)).join('\n') === screen;
  }
  return false;
}

test(`${KEYS} random keys across two tabs (seed ${SEED})`, { timeout: 600000 }, async () => {
  const tabs = [await openPage(session.browser), await openPage(session.browser)];
  const random = generator(SEED);
  for (let sent = 0; sent < KEYS;) {
    const count = Math.min(KEYS - sent, 1 + Math.floor(random() * 200));
    const keys = Array.from({ length: count }, () => CHOICES[Math.floor(random() * CHOICES.length)]);
    await pressIn(tabs[Math.floor(random() * 2)], keys);
    sent += count;
  }
  for (const [i, tab] of tabs.entries()) {
    assert.ok(await mainMenu(tab), `tab ${i + 1} does not come back to the main menu, seed ${SEED}:\n` +
              (await screenText(tab)).join('\n'));
  }
});
