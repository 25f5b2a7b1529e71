// SPDX-License-Identifier: MIT
// The page's pure parts without a browser: the key mapping (keyboard, top row,
// AltGr, key bar, on-screen keyboard field), a pasted text as presses, the fit
// of the screen, the loading line's progress.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';

const require = createRequire(import.meta.url);
const pageDir = '../../../src/web/page';
const PageKeys = require(`${pageDir}/keys.js`);
const PasteKeys = require(`${pageDir}/paste.js`);
const ScreenFit = require(`${pageDir}/fit.js`);
const ProgramLoader = require(`${pageDir}/loader.js`);

const key = (key, more = {}) => ({ key, code: '', ctrlKey: false, altKey: false, shiftKey: false,
                                   metaKey: false, isComposing: false, ...more });

test('key presses: the program keys, Ctrl keys by the key place, AltGr characters, the browser keeps the rest', () => {
  const cases = [
    [key('F1'), 'F1'],
    [key('Escape'), 'Escape'],
    [key('ж'), 'ж'],
    [key('{', { shiftKey: true }), '{'],
    [key('y', { ctrlKey: true, code: 'KeyY' }), 'Ctrl+y'],
    [key('н', { ctrlKey: true, code: 'KeyY' }), 'Ctrl+y'],  // a Russian layout
    [key('Home', { ctrlKey: true, code: 'Home' }), 'Ctrl+Home'],
    [key('v', { ctrlKey: true, code: 'KeyV' }), null],  // paste is the browser's
    [key('V', { ctrlKey: true, shiftKey: true, code: 'KeyV' }), null],
    [key('{', { ctrlKey: true, altKey: true, code: 'KeyB' }), '{'],  // AltGr on Windows
    [key('@', { ctrlKey: true, altKey: true, code: 'KeyQ' }), '@'],
    [key('Home', { ctrlKey: true, altKey: true }), null],
    [key('Control', { ctrlKey: true, altKey: true }), null],
    [key('f', { altKey: true, code: 'KeyF' }), null],  // the browser's menus
    [key('a', { metaKey: true }), null],
    [key('Process', { isComposing: true }), null],
    [key('Shift', { shiftKey: true }), null],
    [key('F11'), null],
    [key('Unidentified'), null],  // an on-screen keyboard: its field tells what was typed
    [key('BrowserBack', { code: 'BrowserBack' }), null],
  ];
  for (const [event, press] of cases) assert.equal(PageKeys.pressOf(event), press, event.key);
});

test('with the top-row option a Chromebook top row is F1 ... F10, in its order; without it the browser keeps it', () => {
  const row = [['BrowserBack', 'BrowserBack'], ['BrowserForward', 'BrowserForward'],
               ['BrowserRefresh', 'BrowserRefresh'], ['ZoomToggle', 'ZoomToggle'],
               ['LaunchApplication1', 'LaunchApp1'], ['BrightnessDown', 'BrightnessDown'],
               ['BrightnessUp', 'BrightnessUp'], ['AudioVolumeMute', 'AudioVolumeMute'],
               ['AudioVolumeDown', 'AudioVolumeDown'], ['AudioVolumeUp', 'AudioVolumeUp']];
  row.forEach(([name, code], place) => {
    assert.equal(PageKeys.pressOf(key(name, { code }), { topRowAsF: true }), `F${place + 1}`);
    assert.equal(PageKeys.pressOf(key('Unidentified', { code }), { topRowAsF: true }),
                 `F${place + 1}`, code);
    assert.equal(PageKeys.pressOf(key(name, { code }), { topRowAsF: false }), null);
  });
  // Held with a modifier the key stays the browser's (Ctrl+Refresh and the like).
  assert.equal(PageKeys.pressOf(key('BrowserRefresh', { ctrlKey: true }), { topRowAsF: true }), null);
  // The option leaves every other key as it was.
  assert.equal(PageKeys.pressOf(key('F5'), { topRowAsF: true }), 'F5');
  assert.equal(PageKeys.pressOf(key('a'), { topRowAsF: true }), 'a');
});

test('the key bar holds every key the program needs that a touch screen lacks, each a key the program takes', () => {
  const presses = PageKeys.BAR.map(({ press }) => press);
  assert.deepEqual(presses, ['F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'Escape',
                             'Enter', 'Insert', 'Delete', 'Home', 'End', 'PageUp', 'PageDown',
                             'ArrowLeft', 'ArrowUp', 'ArrowDown', 'ArrowRight', 'Ctrl+y']);
  for (const press of presses) {
    assert.ok(PageKeys.CONTROL.has(press) || PageKeys.CTRL.has(press), press);
  }
});

test('what the on-screen keyboard changes in its field, as presses', () => {
  const cases = [
    ['', 'a', ['a']],
    ['', 'при', ['п', 'р', 'и']],  // a word at once
    ['пр', 'при', ['и']],          // letter by letter within a word
    ['при', 'пр', ['Backspace']],
    ['прo', 'про', ['Backspace', 'о']],  // a Latin o corrected to the Cyrillic one
    ['', 'a\nb', ['a', 'Enter', 'b']],
    ['abc', '', ['Backspace', 'Backspace', 'Backspace']],
    ['x', 'x', []],
    ['', '😀', ['😀']],  // one press a character, left to the program to refuse
  ];
  for (const [before, after, presses] of cases) {
    assert.deepEqual(PageKeys.typedChange(before, after), presses, `${before} -> ${after}`);
  }
});

// The glyph table as the program hands it over: ASCII as itself, the control
// codes as pictures, 0x80.. the Cyrillic letters and box drawing (a few here).
function glyphTable() {
  const glyphs = Array.from({ length: 256 }, (_, byte) => (byte < 0x80 ? byte : 0));
  glyphs[0x19] = '↓'.codePointAt(0);
  glyphs[0x7f] = '⌂'.codePointAt(0);
  'АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмноп'.split('').forEach((char, i) => {
    glyphs[0x80 + i] = char.codePointAt(0);
  });
  'рстуфхцчшщъыьэюя'.split('').forEach((char, i) => { glyphs[0xe0 + i] = char.codePointAt(0); });
  glyphs[0xcd] = '═'.codePointAt(0);
  return glyphs;
}

test('a pasted text as presses: lines with Enter between, whatever the line ends; only what the code page has', () => {
  const typable = PasteKeys.typableOf(glyphTable());
  const cases = [
    ['begin\nend.', [...'begin', 'Enter', ...'end.']],
    ['a\r\nb\rc\n', ['a', 'Enter', 'b', 'Enter', 'c', 'Enter']],
    ['{ сумма }', [...'{ сумма }']],
    ['\ta', ['Tab', 'a']],
    ['«да» — €5 😀 ═', [...'да  5  ═']],  // outside the code page: dropped
    ['x↓y⌂', ['x', 'y']],  // the pictures of control codes never type the codes
    ['', []],
    ['\n\n', ['Enter', 'Enter']],
  ];
  for (const [text, presses] of cases) {
    assert.deepEqual(PasteKeys.pressesOf(text, typable), presses, JSON.stringify(text));
  }
});

test('the screen fits the room at the largest multiple of 1/8, a whole multiple drawn as it is', () => {
  // room (CSS px), device pixel ratio -> scale, drawn at, CSS width
  const cases = [
    [{ width: 1280, height: 860 }, 1, 2, 2, 1280],
    [{ width: 1366, height: 700 }, 1, 1.75, 2, 1120],  // a 1366 x 768 laptop: over 900 px
    [{ width: 1366, height: 700 }, 1.25, 2.125, 3, 1088],  // the same at 125 %
    [{ width: 1920, height: 1020 }, 1, 2.5, 3, 1600],
    [{ width: 390, height: 600 }, 3, 1.75, 2, 640 * 1.75 / 3],  // a phone, portrait
    [{ width: 620, height: 640 }, 1, 0.875, 1, 560],  // smaller than the picture
    [{ width: 1024, height: 380 }, 1, 0.875, 1, 560],  // a netbook
    [{ width: 640, height: 400 }, 1, 1, 1, 640],
    [{ width: 0, height: 0 }, 1, 0.125, 1, 80],  // never nothing at all
  ];
  for (const [room, ratio, scale, drawScale, cssWidth] of cases) {
    const fit = ScreenFit.of({ ...room, ratio });
    const where = `${room.width} x ${room.height} at ${ratio}`;
    assert.equal(fit.scale, scale, where);
    assert.equal(fit.drawScale, drawScale, where);
    assert.ok(Math.abs(fit.cssWidth - cssWidth) < 1e-9, `${where}: ${fit.cssWidth}`);
    assert.ok(Math.abs(fit.cssHeight * 8 - fit.cssWidth * 5) < 1e-9, where);
    // Inside the room, cells of whole device pixels, on whole device pixels.
    if (room.width > 0) {
      assert.ok(fit.cssLeft + fit.cssWidth <= room.width + 1e-9, where);
      assert.ok(fit.cssTop + fit.cssHeight <= room.height + 1e-9, where);
    }
    assert.ok(Number.isInteger(fit.scale * 8), where);
    const left = fit.cssLeft * ratio;
    assert.ok(Math.abs(left - Math.round(left)) < 1e-6, where);
  }
});

test('the loading line counts a known length in per cent, an unknown one in KB', () => {
  assert.equal(ProgramLoader.progressText(0, 1000), '0 %');
  assert.equal(ProgramLoader.progressText(455, 1000), '45 %');
  assert.equal(ProgramLoader.progressText(1200, 1000), '100 %');  // a length that lied
  assert.equal(ProgramLoader.progressText(524288, 0), '512 КБ');
});
