// SPDX-License-Identifier: MIT
// A program travels as a link: the page's address with the program file
// (its name, language and text, as the program hands it over) in the
// fragment, compressed ("deflate-raw") and base64url-encoded, so it never
// reaches the server. A classic script: the page has it as `ProgramLink`.
'use strict';

class ProgramLink {
  static PREFIX = '#prog=';
  static REFUSED = 'Ссылка повреждена или не от этой страницы — программа не загружена';
  static EMPTY = 'Программа пуста — ссылку делать не из чего';
  static ENDED = 'Программа завершена — ссылку делать не из чего';
  static COPY_IT = 'Ссылка на программу (скопируйте её):';
  // More than the longest program file takes (64 lines of 255 characters).
  static MAX_BYTES = 65536;

  // The link of the page at `address` carrying `bytes`.
  static async make(address, bytes) {
    const packed = await ProgramLink.through(new CompressionStream('deflate-raw'), bytes);
    const url = new URL(address);
    url.search = '';
    url.hash = '';
    return `${url.href}${ProgramLink.PREFIX}${ProgramLink.base64url(packed)}`;
  }

  static made(link, copied) {
    return `Ссылка на программу ${copied ? 'скопирована' : 'показана'} (${link.length} знаков)`;
  }

  // What the program is started with to take the bytes of a link (see
  // linked_program.h): a file of their own, outside the drives.
  static moduleOptions(bytes) {
    return { arguments: ['--link', '/link'], preRun: [(module) => module.FS.writeFile('/link', bytes)] };
  }

  // The bytes a fragment carries; null for one that is not a link of the page
  // or is damaged.
  static async read(fragment) {
    if (!fragment.startsWith(ProgramLink.PREFIX)) return null;
    const packed = ProgramLink.bytesOfBase64url(fragment.slice(ProgramLink.PREFIX.length));
    if (!packed) return null;
    try {
      return await ProgramLink.through(new DecompressionStream('deflate-raw'), packed,
                                       ProgramLink.MAX_BYTES);
    } catch {
      return null;
    }
  }

  // The bytes through a compression stream, at most `limit` of them out.
  static async through(stream, bytes, limit = Infinity) {
    const writer = stream.writable.getWriter();
    writer.write(bytes).catch(() => {});
    writer.close().catch(() => {});
    const parts = [];
    let length = 0;
    for await (const part of stream.readable) {
      length += part.length;
      if (length > limit) throw new RangeError('too long');
      parts.push(part);
    }
    const all = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      all.set(part, at);
      at += part.length;
    }
    return all;
  }

  static base64url(bytes) {
    let binary = '';
    for (const byte of bytes) binary += String.fromCharCode(byte);
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  static bytesOfBase64url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) return null;
    const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    return Uint8Array.from(binary, (char) => char.charCodeAt(0));
  }

  // Puts `text` on the clipboard, where the page may (a secure context) or
  // as a selection copied the old way; false when neither works (the page
  // then shows it to be copied by hand).
  static async copy(text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch {
      const field = document.createElement('textarea');
      field.value = text;
      document.body.append(field);
      field.select();
      const copied = document.execCommand('copy');
      field.remove();
      return copied;
    }
  }
}

if (typeof module === 'object') module.exports = ProgramLink;
