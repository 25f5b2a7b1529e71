// SPDX-License-Identifier: MIT
// Drive A: as the program sees it: /A in the module's file system, fed from
// the tab's storage of drive A: (the DriveStore that Module.page.driveOpened
// gives, see page/drive_store.js) through a DriveView (page/drive_view.js).
// The program starts once the storage is open (or, where the browser gives
// the page none, in memory).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(() => {
  FS.mkdir('/A');
  addRunDependency('drive-a');
  Module.page.driveOpened.then((drive) => {
    Module.drive = new DriveView(drive, FS, '/A', Module.page.driveTold);
    removeRunDependency('drive-a');
  });
});

// Resumes the program suspended in an import. The program's end comes out of
// the resumption as an exit status once it has been shown; anything else is
// a fault and goes on up.
Module.resumeProgram = (wakeUp, value) => {
  try {
    wakeUp(value);
  } catch (error) {
    if (!(error instanceof ExitStatus)) throw error;
  }
};
