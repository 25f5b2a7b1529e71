// SPDX-License-Identifier: MIT
// Drive A:'s files in IndexedDB, one record per file. The database "rudoro"
// holds the object store "files": the key is the file's name on A:, the
// value { contents: Uint8Array, time: ms, stamp }; its index "stamp" gives
// every name with its stamp without reading contents. A write gives the file
// a new stamp, so a tab sees which files changed since it last looked. The
// store "state" holds the mark that the earlier page's files were carried
// over.
//
// The earlier page kept A: in emscripten's IDBFS and wrote the whole tree
// back after every save: the database "/A" (version 21), its object store
// "FILE_DATA" (out-of-line keys, an index "timestamp"), the key the full path
// "/A/NAME", the value { timestamp: Date, mode, contents } for a file
// (contents an Int8Array) and { timestamp, mode } for a folder.
//
// Every method may throw the browser's DOMException; DriveStore
// (drive_store.js) turns that into a line on the bar.
'use strict';

// The one name this script defines.
const IndexedShelf = (() => {
  const SHELF_DATABASE = 'rudoro';
  const SHELF_VERSION = 1;
  const SHELF_FILES = 'files';
  const SHELF_BY_STAMP = 'stamp';
  const SHELF_STATE = 'state';
  const SHELF_CARRIED_OVER = 'carriedOver';
  const SHELF_DURABLE = { durability: 'strict' };
  const EARLIER_DATABASE = '/A';
  const EARLIER_STORE = 'FILE_DATA';
  const EARLIER_ROOT = '/A/';
  const EARLIER_FILE = 0o100000, EARLIER_TYPE_BITS = 0o170000;  // a regular file's mode

  // The result of a request, or its error thrown.
  function requested(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  // Resolves once the transaction has committed; throws why it did not.
  function committed(transaction) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onabort = () =>
        reject(transaction.error ?? new DOMException('Транзакция прервана', 'AbortError'));
    });
  }

  // A text that no other write of any tab gives.
  function newStamp() {
    const random = crypto.getRandomValues(new Uint32Array(2));
    return `${Date.now().toString(36)}-${random[0].toString(36)}-${random[1].toString(36)}`;
  }

  // The bytes of a stored contents value, whatever typed array or list holds them.
  function bytesOf(contents) {
    if (ArrayBuffer.isView(contents)) {
      return new Uint8Array(contents.buffer.slice(contents.byteOffset,
                                                  contents.byteOffset + contents.byteLength));
    }
    if (contents instanceof ArrayBuffer) return new Uint8Array(contents.slice(0));
    if (Array.isArray(contents)) return Uint8Array.from(contents);
    return null;
  }

  // The files of the earlier page's database: [{ name, contents, time }], none
  // when it does not exist (it is not created by looking).
  async function earlierFiles(factory) {
    const request = factory.open(EARLIER_DATABASE);
    request.onupgradeneeded = () => request.transaction.abort();
    let db;
    try {
      db = await requested(request);
    } catch (error) {
      if (error?.name === 'AbortError') return [];
      throw error;
    }
    try {
      if (!db.objectStoreNames.contains(EARLIER_STORE)) return [];
      const store = db.transaction(EARLIER_STORE, 'readonly').objectStore(EARLIER_STORE);
      const [keys, values] = await Promise.all([requested(store.getAllKeys()),
                                                requested(store.getAll())]);
      const files = [];
      keys.forEach((key, i) => {
        const value = values[i];
        if (typeof key !== 'string' || !key.startsWith(EARLIER_ROOT) || !value) return;
        if ((value.mode & EARLIER_TYPE_BITS) !== EARLIER_FILE) return;
        const contents = bytesOf(value.contents);
        if (!contents) return;
        const time = value.timestamp instanceof Date ? value.timestamp.getTime() : Date.now();
        files.push({ name: key.slice(EARLIER_ROOT.length), contents, time });
      });
      return files;
    } finally {
      db.close();
    }
  }

  return class IndexedShelf {
    constructor(factory) {
      this.factory = factory;
      this.db = null;
    }

    // The open database, created when it is missing.
    async connect() {
      if (this.db) return this.db;
      const request = this.factory.open(SHELF_DATABASE, SHELF_VERSION);
      request.onupgradeneeded = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains(SHELF_FILES)) {
          db.createObjectStore(SHELF_FILES).createIndex(SHELF_BY_STAMP, 'stamp');
        }
        if (!db.objectStoreNames.contains(SHELF_STATE)) db.createObjectStore(SHELF_STATE);
      };
      const db = await requested(request);
      // The browser closes it when its site data is cleared; the next use opens afresh.
      db.onclose = () => this.forget(db);
      db.onversionchange = () => {
        db.close();
        this.forget(db);
      };
      this.db = db;
      return db;
    }

    // Drops the connection (the given one only, when named), so that the next use reopens.
    forget(db = this.db) {
      if (!db || db !== this.db) return;
      this.db = null;
      try {
        db.close();
      } catch {
        // already closed by the browser
      }
    }

    // Stores one file in one transaction; its new stamp once committed, which
    // is once the bytes are on the disk ("strict": a crash of the computer
    // right after a save keeps it too).
    async put(name, contents, time) {
      const db = await this.connect();
      const stamp = newStamp();
      const transaction = db.transaction(SHELF_FILES, 'readwrite', SHELF_DURABLE);
      transaction.objectStore(SHELF_FILES).put({ contents, time, stamp }, name);
      await committed(transaction);
      return stamp;
    }

    // In one transaction: every name with its stamp, and the records of the
    // files whose stamp is not the one `known` gives.
    async snapshot(known) {
      const db = await this.connect();
      const transaction = db.transaction(SHELF_FILES, 'readonly');
      const files = transaction.objectStore(SHELF_FILES);
      const stamps = new Map(), changed = new Map();
      const cursor = files.index(SHELF_BY_STAMP).openKeyCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) return;
        const name = at.primaryKey, stamp = at.key;
        stamps.set(name, stamp);
        if (known.get(name) !== stamp) {
          const read = files.get(name);
          read.onsuccess = () => changed.set(name, read.result);
        }
        at.continue();
      };
      await committed(transaction);
      return { stamps, changed };
    }

    // The object store of the files in a transaction of its own that only reads.
    async reading() {
      const db = await this.connect();
      return db.transaction(SHELF_FILES, 'readonly').objectStore(SHELF_FILES);
    }

    async names() {
      return requested((await this.reading()).getAllKeys());
    }

    // The record of one file, undefined when there is none.
    async file(name) {
      return requested((await this.reading()).get(name));
    }

    // Every file as { name, contents, time }, in the order of the names.
    async files() {
      const store = await this.reading();
      const [names, records] = await Promise.all([requested(store.getAllKeys()),
                                                  requested(store.getAll())]);
      return names.map((name, i) => ({ name, ...records[i] }));
    }

    // Carries the earlier page's files over, once: the first tab that finds
    // the mark missing adds every file the store lacks and sets the mark, in
    // one transaction. How many files it added.
    async carryOver() {
      const earlier = await earlierFiles(this.factory);
      const db = await this.connect();
      const transaction = db.transaction([SHELF_FILES, SHELF_STATE], 'readwrite', SHELF_DURABLE);
      const files = transaction.objectStore(SHELF_FILES);
      const state = transaction.objectStore(SHELF_STATE);
      let added = 0;
      const mark = state.get(SHELF_CARRIED_OVER);
      mark.onsuccess = () => {
        if (mark.result) return;
        for (const file of earlier) {
          const present = files.count(file.name);
          present.onsuccess = () => {
            if (present.result > 0) return;
            files.put({ contents: file.contents, time: file.time, stamp: newStamp() }, file.name);
            added++;
          };
        }
        state.put(true, SHELF_CARRIED_OVER);
      };
      await committed(transaction);
      return added;
    }
  };
})();
