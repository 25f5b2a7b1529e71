// SPDX-License-Identifier: MIT
// What a key press in the browser is to the program: the press text the
// program's key translation takes (dom_keys), or null for a key the browser
// keeps; the keys of the on-screen key bar; what the on-screen keyboard's
// field typed. A classic script: the page has it as `PageKeys`, node's tests
// require it.
'use strict';

class PageKeys {
  // Keys the program takes by their browser names.
  static CONTROL = new Set(['F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'Home',
                            'End', 'PageUp', 'PageDown', 'ArrowUp', 'ArrowDown', 'ArrowLeft',
                            'ArrowRight', 'Insert', 'Delete', 'Enter', 'Escape', 'Tab',
                            'Backspace']);

  // Keys the program takes with Ctrl held.
  static CTRL = new Set(['Ctrl+c', 'Ctrl+y', 'Ctrl+Home', 'Ctrl+End']);

  // A Chromebook's top row, left to right, as F1 ... F10: the names its keys
  // have in `key` or `code` (models differ; the later ones name the newer keys).
  static TOP_ROW = [
    ['BrowserBack'],
    ['BrowserForward'],
    ['BrowserRefresh'],
    ['ZoomToggle', 'ChromeOSFullscreen'],
    ['LaunchApplication1', 'LaunchApp1', 'ChromeOSOverview', 'SelectTask'],
    ['BrightnessDown'],
    ['BrightnessUp'],
    ['AudioVolumeMute'],
    ['AudioVolumeDown'],
    ['AudioVolumeUp'],
  ];

  // The key bar, left to right: each button's label and the press it sends.
  static BAR = [
    ...Array.from({ length: 10 }, (_, i) => ({ label: `F${i + 1}`, press: `F${i + 1}` })),
    { label: 'Esc', press: 'Escape' },
    { label: 'Enter', press: 'Enter' },
    { label: 'Ins', press: 'Insert' },
    { label: 'Del', press: 'Delete' },
    { label: 'Home', press: 'Home' },
    { label: 'End', press: 'End' },
    { label: 'PgUp', press: 'PageUp' },
    { label: 'PgDn', press: 'PageDown' },
    { label: '←', press: 'ArrowLeft' },
    { label: '↑', press: 'ArrowUp' },
    { label: '↓', press: 'ArrowDown' },
    { label: '→', press: 'ArrowRight' },
    { label: 'Ctrl+Y', press: 'Ctrl+y' },
  ];

  // `topRowAsF`: the top row's keys are F1 ... F10.
  static pressOf(event, { topRowAsF = false } = {}) {
    if (event.isComposing || event.metaKey) return null;
    const plain = !event.ctrlKey && !event.altKey && !event.shiftKey;
    if (topRowAsF && plain) {
      const place = PageKeys.topRowPlace(event);
      if (place >= 0) return `F${place + 1}`;
    }
    // AltGr, which Windows reports as Ctrl+Alt: the character it makes.
    if (event.ctrlKey && event.altKey) return PageKeys.isCharacter(event.key) ? event.key : null;
    if (event.altKey) return null;
    if (event.ctrlKey) {
      const key = /^Key[A-Z]$/.test(event.code) ? event.code.slice(3).toLowerCase() : event.key;
      const press = `Ctrl+${key}`;
      return PageKeys.CTRL.has(press) ? press : null;
    }
    if (PageKeys.CONTROL.has(event.key)) return event.key;
    return PageKeys.isCharacter(event.key) ? event.key : null;
  }

  // The place of the key on the top row (0 ... 9), or -1.
  static topRowPlace(event) {
    return PageKeys.TOP_ROW.findIndex((names) => names.includes(event.key) ||
                                                 names.includes(event.code));
  }

  // One character (one code point), not a key name such as "Shift".
  static isCharacter(key) {
    return typeof key === 'string' && [...key].length === 1;
  }

  // The presses that turn what a text field showed into what it shows now:
  // a Backspace for each character taken back, then the characters added
  // (a line break as Enter). An on-screen keyboard changes its field so,
  // letter by letter or a whole word at once.
  static typedChange(before, after) {
    const old = [...before];
    const now = [...after];
    let same = 0;
    while (same < old.length && same < now.length && old[same] === now[same]) same++;
    const presses = Array(old.length - same).fill('Backspace');
    for (const char of now.slice(same)) presses.push(char === '\n' ? 'Enter' : char);
    return presses;
  }
}

if (typeof module === 'object') module.exports = PageKeys;
