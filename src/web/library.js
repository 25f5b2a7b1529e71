// SPDX-License-Identifier: MIT
// The imports the program calls in the page. Each hands over to the page
// object the module was created with (Module.page, see page/page.js), or to
// the module's view of drive A: (Module.drive, see pre.js). Those that wait (a
// key, a turn of the browser, the storage) suspend the program through
// Asyncify and resume it when the page calls back; the program may end
// within that resumption, which Module.resumeProgram takes in.
mergeInto(LibraryManager.library, {
  rudoro_web_setup: function (font, glyphs, missingGlyphs) {
    Module.page.setup(HEAPU8.slice(font, font + 256 * 16),
                      HEAPU32.slice(glyphs >> 2, (glyphs >> 2) + 256), missingGlyphs);
  },

  rudoro_web_show: function (chars, attrs, cursorX, cursorY) {
    Module.page.show(HEAPU8.subarray(chars, chars + 2000), HEAPU8.subarray(attrs, attrs + 2000),
                     cursorX, cursorY);
  },

  rudoro_web_take_key: function (buffer, size) {
    const press = Module.page.takeKey();
    if (press === null) return 0;
    return stringToUTF8(press, buffer, size);
  },

  rudoro_web_take_pasted: function (buffer, size) {
    var press = Module.page.takePasted();
    if (press === null) return 0;
    return stringToUTF8(press, buffer, size);
  },

  rudoro_web_wait_key: function () {
    return Asyncify.handleSleep((wakeUp) => {
      Module.page.whenKey(() => Module.resumeProgram(wakeUp));
    });
  },

  rudoro_web_yield: function () {
    return Asyncify.handleSleep((wakeUp) => {
      Module.page.nextTurn(() => Module.resumeProgram(wakeUp));
    });
  },

  rudoro_web_unsaved_work: function (unsaved) {
    Module.page.unsavedWork(unsaved !== 0);
  },

  rudoro_web_refresh_drive: function () {
    return Asyncify.handleSleep((wakeUp) => {
      Module.drive.refresh().then((done) => Module.resumeProgram(wakeUp, done ? 1 : 0));
    });
  },

  rudoro_web_store_file: function (path) {
    const hostPath = UTF8ToString(path);
    return Asyncify.handleSleep((wakeUp) => {
      Module.drive.store(hostPath).then((done) => Module.resumeProgram(wakeUp, done ? 1 : 0));
    });
  },

  rudoro_web_bell: function () {
    Module.page.bell();
  },

  rudoro_web_ended: function (code) {
    Module.page.ended(code);
  },

  rudoro_web_offer_stores: function (stores) {
    Module.page.offerStores(stores);
  },

  rudoro_web_link_refused: function () {
    Module.page.linkRefused();
  },
});
