// Drive A: is the page's own storage: IndexedDB behind emscripten's IDBFS,
// read in before the program starts.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/A');
  FS.mount(IDBFS, {}, '/A');
  addRunDependency('drive-a');
  FS.syncfs(true, function (error) {
    if (error) Module.page.storageFailed(String(error));
    removeRunDependency('drive-a');
  });
});
