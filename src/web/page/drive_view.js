// SPDX-License-Identifier: MIT
// The program's view of drive A:: a folder of the module's file system, made
// what the page's storage holds (drive_store.js) before every listing,
// look-up and load, and stored file by file after every save. Only the files
// whose stamp changed since the last look are read. Neither method rejects;
// each resolves to whether it succeeded (a failure is told on the bar).
'use strict';

class DriveView {
  constructor(drive, fs, root) {
    this.drive = drive;
    this.fs = fs;
    this.root = root;
    this.stamps = new Map();  // name -> stamp of each file the folder holds as stored
  }

  async refresh() {
    const snapshot = await this.drive.snapshot(this.stamps);
    if (!snapshot) return false;
    try {
      for (const path of this.filesHeld(this.root)) {
        if (!snapshot.stamps.has(this.nameOf(path))) this.fs.unlink(path);
      }
      for (const [name, record] of snapshot.changed) this.put(name, record);
      this.stamps = snapshot.stamps;
      return true;
    } catch (error) {
      this.stamps = new Map();  // read every file again next time
      this.drive.tell(`Диск A: не прочитан: ${error?.message ?? error}`);
      return false;
    }
  }

  // Stores the file the program has just written at `path` (under the root).
  async store(path) {
    const name = this.nameOf(path);
    let contents, time;
    try {
      contents = this.fs.readFile(path);
      time = this.fs.stat(path).mtime.getTime();
    } catch (error) {
      return false;
    }
    const stamp = await this.drive.write(name, contents, time);
    // A file that was not stored is read back from the storage next time.
    if (stamp === null) this.stamps.delete(name);
    else this.stamps.set(name, stamp);
    return stamp !== null;
  }

  put(name, record) {
    const path = `${this.root}/${name}`;
    const folder = path.slice(0, path.lastIndexOf('/'));
    if (folder !== this.root) this.fs.mkdirTree(folder);
    this.fs.writeFile(path, record.contents);
    this.fs.utime(path, record.time, record.time);
  }

  nameOf(path) {
    return path.slice(this.root.length + 1);
  }

  // The paths of the files under a folder, at any depth.
  filesHeld(folder) {
    return this.fs.readdir(folder).filter((name) => name !== '.' && name !== '..')
        .flatMap((name) => {
          const path = `${folder}/${name}`;
          return this.fs.isDir(this.fs.stat(path).mode) ? this.filesHeld(path) : [path];
        });
  }
}
