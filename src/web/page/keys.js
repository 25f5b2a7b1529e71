// SPDX-License-Identifier: MIT
// What a key press in the browser is to the program: the press text the
// program's key translation takes (dom_keys), or null for a key the browser
// keeps. A classic script: the page has it as `PageKeys`, node's tests require it.
'use strict';

class PageKeys {
  // Keys the program takes by their browser names.
  static CONTROL = new Set(['F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'Home',
                            'End', 'PageUp', 'PageDown', 'ArrowUp', 'ArrowDown', 'ArrowLeft',
                            'ArrowRight', 'Insert', 'Delete', 'Enter', 'Escape', 'Tab',
                            'Backspace']);

  // Keys the program takes with Ctrl held.
  static CTRL = new Set(['Ctrl+c', 'Ctrl+y', 'Ctrl+Home', 'Ctrl+End']);

  static pressOf(event) {
    if (event.isComposing || event.altKey || event.metaKey) return null;
    if (event.ctrlKey) {
      const key = /^Key[A-Z]$/.test(event.code) ? event.code.slice(3).toLowerCase() : event.key;
      const press = `Ctrl+${key}`;
      return PageKeys.CTRL.has(press) ? press : null;
    }
    if (PageKeys.CONTROL.has(event.key)) return event.key;
    return PageKeys.isCharacter(event.key) ? event.key : null;
  }

  // One character (one code point), not a key name such as "Shift".
  static isCharacter(key) {
    return typeof key === 'string' && [...key].length === 1;
  }
}

if (typeof module === 'object') module.exports = PageKeys;
