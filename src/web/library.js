// SPDX-License-Identifier: MIT
// The imports the program calls in the page. Each hands over to the page
// object the module was created with (Module.page, see page/page.js). The
// three that wait (a key, a turn of the browser, the storage) suspend the
// program through Asyncify and resume it when the page calls back.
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
    var press = Module.page.takeKey();
    if (press === null) return 0;
    return stringToUTF8(press, buffer, size);
  },

  rudoro_web_take_pasted: function (buffer, size) {
    var press = Module.page.takePasted();
    if (press === null) return 0;
    return stringToUTF8(press, buffer, size);
  },

  rudoro_web_wait_key: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.whenKey(function () { wakeUp(); });
    });
  },

  rudoro_web_yield: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.nextTurn(function () { wakeUp(); });
    });
  },

  rudoro_web_sync_files: function () {
    if (Module.storageMissing) return 1;  // drive A: is in memory only, as the bar says
    return Asyncify.handleSleep(function (wakeUp) {
      FS.syncfs(false, function (error) { wakeUp(error ? 0 : 1); });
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
