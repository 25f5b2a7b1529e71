// SPDX-License-Identifier: MIT
// Loads the program (rudoro.js) and tells how far it has come. Served over
// HTTP the script is fetched and counted as it arrives; opened from the disk,
// where a page may not fetch, it is an ordinary script element. A classic
// script: the page has it as `ProgramLoader`.
'use strict';

class ProgramLoader {
  // Resolves once the script has run; `onProgress(text)` hears how far it is.
  static async load(url, onProgress) {
    if (/^https?:$/.test(location.protocol)) {
      try {
        const source = await ProgramLoader.fetchCounted(url, onProgress);
        return await ProgramLoader.run(URL.createObjectURL(source), true);
      } catch {
        // fetched not at all or not whole: the browser's own way, uncounted
      }
    }
    return ProgramLoader.run(url, false);
  }

  static async fetchCounted(url, onProgress) {
    const response = await fetch(url);
    if (!response.ok || !response.body) throw new Error(`${url}: ${response.status}`);
    // The length counts the bytes on the wire: of use only when they are not packed.
    const packed = response.headers.has('Content-Encoding');
    const total = packed ? 0 : Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      received += value.length;
      onProgress(ProgramLoader.progressText(received, total));
    }
    return new Blob(chunks, { type: 'text/javascript' });
  }

  // "45 %" of a known length, "512 КБ" of an unknown one.
  static progressText(received, total) {
    if (total > 0) return `${Math.min(100, Math.floor(received * 100 / total))} %`;
    return `${Math.floor(received / 1024)} КБ`;
  }

  static run(src, isObjectUrl) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.addEventListener('load', () => {
        if (isObjectUrl) URL.revokeObjectURL(src);
        resolve();
      });
      script.addEventListener('error', () => reject(new Error(src)));
      document.body.append(script);
    });
  }
}

if (typeof module === 'object') module.exports = ProgramLoader;
