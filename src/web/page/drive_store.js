// SPDX-License-Identifier: MIT
// Drive A: of the page, file by file: every save or upload is one
// transaction on that one file, and every listing reads what the storage
// holds at that moment, so that tabs, windows and copies of the page opened
// from the disk, which all share the storage, never undo each other's files.
// The files are in IndexedDB (indexed_shelf.js); a browser that gives the
// page none gets a drive in memory that lasts as long as the tab.
//
// No method throws or rejects: a failure is told on the bar, in a line that
// says why (storage full, storage unavailable, refused), and comes back as
// null. A connection the browser closed (site data cleared) is opened afresh
// once, which creates an empty store.
'use strict';

// The one name this script defines.
const DriveStore = (() => {
  const FULL = 'хранилище браузера переполнено';
  const REFUSED = 'браузер не разрешает странице хранить файлы';
  const UNAVAILABLE = 'хранилище браузера недоступно';
  const REASONS = { QuotaExceededError: FULL, NotAllowedError: REFUSED, SecurityError: REFUSED };
  const IN_MEMORY = 'файлы диска A: пропадут, когда страница закроется';
  const NOT_PERSISTENT = 'Браузер может стереть диск A:, когда ему не хватит места: ' +
                         'сохраните копию кнопкой «Скачать всё»';

  function reasonOf(error) {
    return REASONS[error?.name] ?? UNAVAILABLE;
  }

  // Files in memory, with the methods of IndexedShelf.
  class MemoryShelf {
    constructor() {
      this.records = new Map();
      this.writes = 0;
    }

    async put(name, contents, time) {
      const stamp = `memory-${++this.writes}`;
      this.records.set(name, { contents: contents.slice(), time, stamp });
      return stamp;
    }

    async snapshot(known) {
      const stamps = new Map(), changed = new Map();
      for (const [name, record] of this.records) {
        stamps.set(name, record.stamp);
        if (known.get(name) !== record.stamp) changed.set(name, record);
      }
      return { stamps, changed };
    }

    async names() {
      return [...this.records.keys()].sort();
    }

    async file(name) {
      return this.records.get(name);
    }

    async files() {
      return (await this.names()).map((name) => ({ name, ...this.records.get(name) }));
    }

    forget() {}
  }

  return class DriveStore {
    // The drive of this tab, once it is open: in IndexedDB when `factory`
    // (the browser's indexedDB, or null) opens, else in memory. `tell(text)`
    // puts a line on the bar; `tell(text, true)` a lasting notice beside it.
    static async open(factory, tell) {
      if (factory) {
        const shelf = new IndexedShelf(factory);
        try {
          await shelf.connect();
          const store = new DriveStore(shelf, tell);
          await store.carryOver();
          return store;
        } catch {
          // refused or broken: as if there were none
        }
      }
      tell(`Хранилище браузера недоступно: ${IN_MEMORY}`, true);
      return new DriveStore(new MemoryShelf(), tell, false);
    }

    constructor(shelf, tell, lasting = true) {
      this.shelf = shelf;
      this.tell = tell;
      this.lasting = lasting;  // kept by the browser, not only in memory
      this.persistenceAsked = false;
    }

    // The files saved by the earlier page, carried over on the first start.
    async carryOver() {
      try {
        const added = await this.shelf.carryOver();
        if (added > 0) this.tell(`На диск A: перенесены файлы прежней страницы: ${added}`);
      } catch (error) {
        this.tell(`Файлы прежней страницы не перенесены: ${reasonOf(error)}`);
      }
    }

    // Runs `action` on the shelf; on a failure other than a refusal or a
    // full storage, once more on a connection opened afresh. Its result, or
    // null with the failure told as `failed` + why.
    async attempt(failed, action) {
      for (let tries = 1; ; tries++) {
        try {
          return await action(this.shelf);
        } catch (error) {
          const reason = reasonOf(error);
          if (reason === UNAVAILABLE) this.shelf.forget();
          if (reason === UNAVAILABLE && tries < 2) continue;
          this.tell(`${failed}: ${reason}`);
          return null;
        }
      }
    }

    // Stores one file; its new stamp once the storage has it, else null.
    async write(name, contents, time) {
      const stamp = await this.attempt(`Файл ${name} не записан`,
                                       (shelf) => shelf.put(name, contents, time));
      if (stamp !== null) this.askPersistence();
      return stamp;
    }

    // Every name with its stamp, and the records of the files whose stamp
    // is not the one `known` gives; null when the storage cannot be read.
    async snapshot(known) {
      return this.attempt('Диск A: не прочитан', (shelf) => shelf.snapshot(known));
    }

    async names() {
      return this.attempt('Диск A: не прочитан', (shelf) => shelf.names());
    }

    // The record { contents, time, stamp } of one file; undefined when there
    // is none, null when the storage cannot be read.
    async file(name) {
      return this.attempt(`Файл ${name} не прочитан`, (shelf) => shelf.file(name));
    }

    // Every file as { name, contents, time }, in the order of the names.
    async files() {
      return this.attempt('Диск A: не прочитан', (shelf) => shelf.files());
    }

    // At the first save the page asks the browser to keep its storage under
    // storage pressure too; a refusal is told once.
    askPersistence() {
      if (this.persistenceAsked || !this.lasting) return;
      this.persistenceAsked = true;
      const persist = navigator.storage?.persist?.bind(navigator.storage);
      const asked = persist ? persist().catch(() => false) : Promise.resolve(false);
      asked.then((granted) => {
        if (!granted) this.tell(NOT_PERSISTENT, true);
      });
    }
  };
})();
