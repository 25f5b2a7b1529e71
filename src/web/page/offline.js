// SPDX-License-Identifier: MIT
// The page served over http(s) works offline: sw.js keeps the site in the
// browser. Opened from the disk there is no worker and the page works as
// ever. A classic script: the page has it as `PageOffline`.
'use strict';

class PageOffline {
  static NEW_VERSION = 'Доступна новая версия — перезагрузите страницу';

  // Registers the worker; `onNewVersion` runs once another version of the
  // site has taken over from the one this page came from.
  static start(onNewVersion) {
    if (!window.isSecureContext || !('serviceWorker' in navigator)) return;
    if (!/^https?:$/.test(location.protocol)) return;
    const workers = navigator.serviceWorker;
    // A page the worker already served sees a change only for a new version;
    // on the first visit the first worker takes over and nothing is said.
    const servedByWorker = workers.controller !== null;
    workers.addEventListener('controllerchange', () => {
      if (servedByWorker) onNewVersion(PageOffline.NEW_VERSION);
    });
    workers.register('sw.js').catch(() => {});  // without a worker the page still works online
  }
}

if (typeof module === 'object') module.exports = PageOffline;
