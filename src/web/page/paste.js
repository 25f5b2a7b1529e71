// SPDX-License-Identifier: MIT
// A pasted text as the key presses that type it: each line's characters,
// Enter between lines (whatever the line ends), a tab as Tab, characters the
// program cannot take left out. A classic script: the page has it as
// `PasteKeys`, node's tests require it.
'use strict';

class PasteKeys {
  // `isTypable(char)`: the program takes the character as a key.
  static pressesOf(text, isTypable) {
    const presses = [];
    text.split(/\r\n|\r|\n/).forEach((line, index) => {
      if (index > 0) presses.push('Enter');
      for (const char of line) {
        if (char === '\t') presses.push('Tab');
        else if (isTypable(char)) presses.push(char);
      }
    });
    return presses;
  }

  // The characters a pasted text may type: those the code page has, from the
  // space on. The pictures of the control codes (a "↓" is code 25, Ctrl+Y,
  // which deletes a line) and of code 127 are left out, so a text never
  // commands the editor. `glyphs`: the character each code page byte shows.
  static typableOf(glyphs) {
    const typable = new Set();
    for (let byte = 0x20; byte < glyphs.length; byte++) {
      if (byte !== 0x7f) typable.add(String.fromCodePoint(glyphs[byte]));
    }
    return (char) => typable.has(char);
  }
}

if (typeof module === 'object') module.exports = PasteKeys;
