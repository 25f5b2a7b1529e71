// SPDX-License-Identifier: MIT
// Drive A: is the page's own storage: IndexedDB behind emscripten's IDBFS,
// read in before the program starts. A browser that gives the page no
// IndexedDB (some private modes) still gets a drive A:, in memory only; the
// bar says so, and files there last until the page is closed.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/A');
  var storage = null;
  try {
    storage = typeof indexedDB != 'undefined' ? indexedDB : null;
  } catch (error) {
    storage = null;  // a browser may refuse even the look
  }
  if (!storage) {
    Module.storageMissing = true;
    Module.page.storageFailed('файлы диска A: пропадут, когда страница закроется');
    return;
  }
  FS.mount(IDBFS, {}, '/A');
  addRunDependency('drive-a');
  FS.syncfs(true, function (error) {
    if (error) Module.page.storageFailed(String(error));
    removeRunDependency('drive-a');
  });
});
