// SPDX-License-Identifier: MIT
// The page around the program: draws the 80 x 25 text screen on the canvas,
// queues the keys, gives the program its turns, keeps drive A: in the
// browser's storage and offers files to and from the computer. The program
// (rudoro.js) calls the methods of `page` through its imports (library.js).
'use strict';

var RudoroPage = (function () {
  var COLUMNS = 80, ROWS = 25, CELL_WIDTH = 8, CELL_HEIGHT = 16;
  var WIDTH = COLUMNS * CELL_WIDTH, HEIGHT = ROWS * CELL_HEIGHT;
  // The 16 colours of the colour text mode, in attribute order.
  var PALETTE = [0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
                 0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff];
  var CURSOR_HALF_PERIOD = 114;  // ms the cursor is shown, then hidden
  var BLINK_HALF_PERIOD = 229;   // ms blinking characters are shown, then hidden
  var CURSOR_FIRST_ROW = 13, CURSOR_LAST_ROW = 14;  // the underline cursor's pixel rows
  var DRIVE_A = '/A';
  var CONTROL_KEYS = ['F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'Home', 'End',
                      'PageUp', 'PageDown', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
                      'Insert', 'Delete', 'Enter', 'Escape', 'Tab', 'Backspace'];
  var CTRL_KEYS = ['Ctrl+c', 'Ctrl+y', 'Ctrl+Home', 'Ctrl+End'];

  function pixelOf(rgb) {  // ImageData bytes R, G, B, A as one little-endian word
    return (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff)) >>> 0;
  }
  var PIXELS = PALETTE.map(pixelOf);

  // The press as the program's key translation takes it, or null for a key
  // the browser keeps.
  function pressOf(event) {
    if (event.isComposing || event.altKey || event.metaKey) return null;
    if (event.ctrlKey) {
      var key = /^Key[A-Z]$/.test(event.code) ? event.code.slice(3).toLowerCase() : event.key;
      var press = 'Ctrl+' + key;
      return CTRL_KEYS.indexOf(press) >= 0 ? press : null;
    }
    if (CONTROL_KEYS.indexOf(event.key) >= 0) return event.key;
    return Array.from(event.key).length === 1 ? event.key : null;
  }

  function Page(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d');
    this.image = this.context.createImageData(WIDTH, HEIGHT);
    this.pixels = new Uint32Array(this.image.data.buffer);
    this.chars = new Uint8Array(COLUMNS * ROWS).fill(32);
    this.attrs = new Uint8Array(COLUMNS * ROWS).fill(7);
    this.drawn = new Int32Array(COLUMNS * ROWS).fill(-1);
    this.cursor = { x: 1, y: 1 };
    this.font = new Uint8Array(256 * CELL_HEIGHT);
    this.glyphs = new Uint32Array(256);
    this.missingGlyphs = 0;  // code page bytes the font has no glyph for
    this.keys = [];
    this.keyWaiter = null;
    this.turns = new MessageChannel();
    this.turnWaiters = [];
    this.turns.port1.onmessage = this.giveTurn.bind(this);
    this.bells = 0;
    this.audio = null;
    this.audioAsked = false;
    this.hasEnded = false;
    this.shows = 0;
    this.shownAt = 0;  // when the program last handed over its screen
    this.keyAt = 0;    // when the last key reached the queue
    this.starts = 0;
    this.module = null;
  }

  Page.prototype.setup = function (font, glyphs, missingGlyphs) {
    this.font.set(font);
    this.glyphs.set(glyphs);
    this.missingGlyphs = missingGlyphs;
  };

  Page.prototype.show = function (chars, attrs, cursorX, cursorY) {
    this.chars.set(chars);
    this.attrs.set(attrs);
    this.cursor = { x: cursorX, y: cursorY };
    this.shows++;
    this.shownAt = performance.now();
  };

  Page.prototype.takeKey = function () {
    return this.keys.length ? this.keys.shift() : null;
  };

  Page.prototype.whenKey = function (wakeUp) {
    if (this.keys.length) wakeUp();
    else this.keyWaiter = wakeUp;
  };

  Page.prototype.nextTurn = function (wakeUp) {
    this.turnWaiters.push(wakeUp);
    this.turns.port2.postMessage(0);
  };

  Page.prototype.giveTurn = function () {
    var waiters = this.turnWaiters;
    this.turnWaiters = [];
    waiters.forEach(resume);
  };

  // Resumes the program; its end (an exit status thrown through the resume) is
  // already shown by then.
  function resume(wakeUp) {
    try {
      wakeUp();
    } catch (error) {
      if (!error || error.name !== 'ExitStatus') throw error;
    }
  }

  Page.prototype.bell = function () {
    this.bells++;
    if (!this.audio || this.audio.state !== 'running') return;
    var tone = this.audio.createOscillator(), volume = this.audio.createGain();
    tone.type = 'square';
    tone.frequency.value = 800;
    volume.gain.value = 0.05;
    tone.connect(volume).connect(this.audio.destination);
    tone.start();
    tone.stop(this.audio.currentTime + 0.08);
  };

  // The sound is made ready after the first key (the browser lets a page
  // start its audio once the user has pressed one), on a task of its own:
  // starting the audio takes a while, and neither that key nor the first
  // bell, often in the middle of a run, should wait for it.
  Page.prototype.prepareAudio = function () {
    if (this.audioAsked || !window.AudioContext) return;
    this.audioAsked = true;
    setTimeout(() => {
      this.audio = new AudioContext();
    }, 0);
  };

  Page.prototype.ended = function () {
    this.hasEnded = true;
  };

  Page.prototype.storageFailed = function (message) {
    this.status('Хранилище браузера недоступно: ' + message);
  };

  Page.prototype.status = function (text) {
    document.getElementById('status').textContent = text;
  };

  // Keys: the program's keys go into the queue (the browser's own use of them,
  // F1 help, F5 reload, F10 menu, is prevented); Enter after the end starts afresh.
  Page.prototype.keyDown = function (event) {
    var press = pressOf(event);
    if (press === null) return;
    event.preventDefault();
    if (this.hasEnded) {
      if (press === 'Enter') this.start();
      return;
    }
    this.prepareAudio();
    if (this.audio && this.audio.state === 'suspended') this.audio.resume();
    this.keyAt = performance.now();
    this.keys.push(press);
    var waiter = this.keyWaiter;
    this.keyWaiter = null;
    if (waiter) resume(waiter);
  };

  // Drawing: once an animation frame, only the cells whose picture changed.
  Page.prototype.frame = function (time) {
    var cursorOn = Math.floor(time / CURSOR_HALF_PERIOD) % 2 === 0;
    var blinkOn = Math.floor(time / BLINK_HALF_PERIOD) % 2 === 0;
    var cursorCell = (this.cursor.y - 1) * COLUMNS + (this.cursor.x - 1);
    var top = ROWS, bottom = -1;
    for (var cell = 0; cell < COLUMNS * ROWS; cell++) {
      var attr = this.attrs[cell];
      var look = this.chars[cell] | (attr << 8);
      if (attr & 0x80 && !blinkOn) look |= 1 << 16;
      if (cell === cursorCell && cursorOn) look |= 1 << 17;
      if (look === this.drawn[cell]) continue;
      this.drawn[cell] = look;
      this.drawCell(cell, look);
      var row = Math.floor(cell / COLUMNS);
      if (row < top) top = row;
      if (row > bottom) bottom = row;
    }
    if (bottom >= 0) {
      this.context.putImageData(this.image, 0, 0, 0, top * CELL_HEIGHT, WIDTH,
                                (bottom - top + 1) * CELL_HEIGHT);
    }
    requestAnimationFrame(this.frame.bind(this));
  };

  Page.prototype.drawCell = function (cell, look) {
    var char = look & 0xff, attr = (look >> 8) & 0xff;
    var back = PIXELS[(attr >> 4) & 7];
    var fore = look & (1 << 16) ? back : PIXELS[attr & 15];
    var cursor = (look & (1 << 17)) !== 0;
    var x0 = (cell % COLUMNS) * CELL_WIDTH, y0 = Math.floor(cell / COLUMNS) * CELL_HEIGHT;
    for (var y = 0; y < CELL_HEIGHT; y++) {
      var bits = this.font[char * CELL_HEIGHT + y];
      if (cursor && y >= CURSOR_FIRST_ROW && y <= CURSOR_LAST_ROW) bits = 0xff;
      var at = (y0 + y) * WIDTH + x0;
      for (var x = 0; x < CELL_WIDTH; x++) this.pixels[at + x] = bits & (0x80 >> x) ? fore : back;
    }
  };

  // The largest whole multiple of the picture that fits the window, in device pixels.
  Page.prototype.fit = function () {
    var desk = document.getElementById('desk');
    var ratio = window.devicePixelRatio || 1;
    var scale = Math.max(1, Math.floor(Math.min(desk.clientWidth * ratio / WIDTH,
                                                desk.clientHeight * ratio / HEIGHT)));
    this.canvas.style.width = (WIDTH * scale / ratio) + 'px';
    this.canvas.style.height = (HEIGHT * scale / ratio) + 'px';
  };

  // Files between the computer and drive A:.
  Page.prototype.upload = function (files) {
    var page = this, FS = this.module && this.module.FS;
    if (!FS || !files.length) return;
    Promise.all(Array.from(files).map(function (file) {
      return file.arrayBuffer().then(function (data) {
        var name = file.name.replace(/[\/\x00]/g, '_');
        FS.writeFile(DRIVE_A + '/' + name, new Uint8Array(data));
        return name;
      });
    })).then(function (names) {
      FS.syncfs(false, function (error) {
        page.status(error ? 'Не удалось сохранить: ' + error
                          : 'На диск A: записано: ' + names.join(', '));
      });
    }, function (error) {
      page.status('Не удалось прочитать файл: ' + error);
    });
  };

  Page.prototype.filesOn = function (drive) {
    var FS = this.module && this.module.FS, found = [];
    if (!FS) return found;
    (function walk(dir) {
      FS.readdir(dir).sort().forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name;
        if (FS.isDir(FS.stat(path).mode)) walk(path);
        else found.push(path);
      });
    })(drive);
    return found;
  };

  Page.prototype.toggleDownloads = function () {
    var list = document.getElementById('download-list'), page = this;
    if (!list.hidden) {
      list.hidden = true;
      return;
    }
    list.textContent = '';
    var files = this.filesOn(DRIVE_A);
    if (!files.length) this.status('На диске A: нет файлов');
    files.forEach(function (path) {
      var link = document.createElement('a');
      link.href = '#';
      link.textContent = path.slice(DRIVE_A.length + 1);
      link.onclick = function (event) {
        event.preventDefault();
        page.download(path);
        list.hidden = true;
      };
      list.appendChild(link);
    });
    list.hidden = files.length === 0;
  };

  Page.prototype.download = function (path) {
    var data = this.module.FS.readFile(path);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([data], { type: 'application/octet-stream' }));
    link.download = path.slice(path.lastIndexOf('/') + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
  };

  // A fresh program: new stores, drive A: read again from the storage.
  Page.prototype.start = function () {
    this.hasEnded = false;
    this.keys = [];
    this.keyWaiter = null;
    this.turnWaiters = [];
    this.starts++;
    // The module object becomes the module: its FS is drive A:'s way in for the bar.
    this.module = { page: this };
    createRudoro(this.module);
  };

  Page.prototype.listen = function () {
    var page = this;
    window.addEventListener('keydown', this.keyDown.bind(this));
    window.addEventListener('resize', this.fit.bind(this));
    document.getElementById('upload').onclick = function (event) {
      event.currentTarget.blur();
      document.getElementById('upload-input').click();
    };
    document.getElementById('upload-input').onchange = function (event) {
      page.upload(event.target.files);
      event.target.value = '';
    };
    document.getElementById('download').onclick = function (event) {
      event.currentTarget.blur();
      page.toggleDownloads();
    };
    document.addEventListener('dragover', function (event) {
      event.preventDefault();
      document.body.classList.add('dropping');
    });
    document.addEventListener('dragleave', function () {
      document.body.classList.remove('dropping');
    });
    document.addEventListener('drop', function (event) {
      event.preventDefault();
      document.body.classList.remove('dropping');
      page.upload(event.dataTransfer.files);
    });
  };

  // What the tests read: the cells as text and attributes, as the program drew them.
  Page.prototype.testView = function () {
    var page = this;
    function rowText(row) {
      var text = '';
      for (var x = 0; x < COLUMNS; x++) {
        text += String.fromCodePoint(page.glyphs[page.chars[row * COLUMNS + x]]);
      }
      return text;
    }
    return {
      screenText: function () {
        var rows = [];
        for (var y = 0; y < ROWS; y++) rows.push(rowText(y));
        return rows;
      },
      screenAttrs: function () {
        var rows = [];
        for (var y = 0; y < ROWS; y++) {
          rows.push(Array.from(page.attrs.subarray(y * COLUMNS, (y + 1) * COLUMNS)));
        }
        return rows;
      },
      cursor: function () { return { x: page.cursor.x, y: page.cursor.y }; },
      bells: function () { return page.bells; },
      missingGlyphs: function () { return page.missingGlyphs; },
      ended: function () { return page.hasEnded; },
      shows: function () { return page.shows; },
      // From the last key queued to the screen the program handed over after it (ms).
      msFromKeyToScreen: function () { return page.shownAt - page.keyAt; },
      starts: function () { return page.starts; },
      filesOn: function (drive) { return page.filesOn(drive); },
    };
  };

  return {
    start: function () {
      var page = new Page(document.getElementById('screen'));
      window.rudoro = page.testView();
      page.listen();
      page.fit();
      requestAnimationFrame(page.frame.bind(page));
      page.start();
    },
  };
})();
