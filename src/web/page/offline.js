// SPDX-License-Identifier: MIT
// The page served over http(s) works offline: sw.js keeps the site in the
// browser. Opened from the disk there is no worker and the page works as
// ever. A classic script: the page has it as `PageOffline`.
'use strict';

class PageOffline {
  static NEW_VERSION = 'Доступна новая версия — перезагрузите страницу';
  // The worker that served the page, as the page came: the browser looks for
  // a new version as it opens the page, so another may take over before start.
  static SERVED_BY = globalThis.navigator?.serviceWorker?.controller ?? null;

  // Registers the worker; `onNewVersion` runs once another version of the
  // site has taken over from the one this page came from, before or after.
  static start(onNewVersion) {
    if (!window.isSecureContext || !('serviceWorker' in navigator)) return;
    if (!/^https?:$/.test(location.protocol)) return;
    const workers = navigator.serviceWorker;
    // A page the worker already served sees a change only for a new version;
    // on the first visit the first worker takes over and nothing is said.
    const tellIfTakenOver = () => {
      if (PageOffline.SERVED_BY !== null && workers.controller !== PageOffline.SERVED_BY) {
        onNewVersion(PageOffline.NEW_VERSION);
      }
    };
    workers.addEventListener('controllerchange', tellIfTakenOver);
    tellIfTakenOver();
    workers.register('sw.js').catch(() => {});  // without a worker the page still works online
  }
}

if (typeof module === 'object') module.exports = PageOffline;
