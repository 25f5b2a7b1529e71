// SPDX-License-Identifier: MIT
// The page around the program: draws the 80 x 25 text screen on the canvas,
// queues the keys, gives the program its turns, keeps drive A: in the
// browser's storage and offers files to and from the computer. The program
// (rudoro.js) calls the methods of `module.page` through its imports
// (library.js). Around the screen: the key bar (every key of the program by
// mouse or finger, and the device's on-screen keyboard), paste, the fit of the
// screen to the window, the loading line. A classic script, so that the page
// opens from the disk; it needs keys.js, paste.js, fit.js, screen_canvas.js,
// bar.js, loader.js and the scripts of drive A: (indexed_shelf.js,
// drive_store.js, drive_view.js, zip_writer.js, drive_bar.js) before it.
'use strict';

class Page {
  static COLUMNS = 80;
  static ROWS = 25;
  static CELLS = Page.COLUMNS * Page.ROWS;
  static CELL_WIDTH = 8;
  static CELL_HEIGHT = 16;
  static WIDTH = Page.COLUMNS * Page.CELL_WIDTH;
  static HEIGHT = Page.ROWS * Page.CELL_HEIGHT;
  // The 16 colours of the colour text mode, in attribute order.
  static PALETTE = [0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
                    0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff];
  static CURSOR_HALF_PERIOD = 114;  // ms the cursor is shown, then hidden
  static BLINK_HALF_PERIOD = 229;   // ms blinking characters are shown, then hidden
  static CURSOR_FIRST_ROW = 13;     // the underline cursor's pixel rows
  static CURSOR_LAST_ROW = 14;
  static DRIVE_A = '/A';
  static UTF8_MAX_BYTES = 1 << 18;  // "Скачать (UTF-8)" converts files up to this size
  static UTF8_SCRATCH = '/tmp/rudoro-utf8';  // where the program reads a file to convert
  static PROGRAM = 'rudoro.js';
  static ATTR_BLINK = 0x80;
  // A cell's look: its character (bits 0-7), its attribute (8-15) and these.
  static LOOK_HIDDEN = 1 << 16;  // a blinking character in its hidden half
  static LOOK_CURSOR = 1 << 17;  // the cursor shown in the cell
  // The settings the page keeps in localStorage.
  static SETTING_KEY_BAR = 'rudoro.keyBar';
  static SETTING_TOP_ROW = 'rudoro.topRowAsF';
  // The keys the page asks to keep in full screen (Esc held long still leaves it).
  static LOCKED_KEYS = ['Escape', 'F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10'];

  // ImageData bytes R, G, B, A as one little-endian word.
  static pixelOf(rgb) {
    return (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff)) >>> 0;
  }
  static PIXELS = Page.PALETTE.map(Page.pixelOf);

  // `elements`: the page's parts (see Page.elementsOf).
  constructor(elements) {
    this.elements = elements;
    this.createProgram = null;  // the module factory of rudoro.js, once it is loaded
    // The picture is drawn cell by cell at its own size, then onto the screen.
    this.image = new ImageData(Page.WIDTH, Page.HEIGHT);
    this.pixels = new Uint32Array(this.image.data.buffer);
    this.screen = new ScreenCanvas(elements.screen, Page.WIDTH, Page.HEIGHT);
    this.chars = new Uint8Array(Page.CELLS).fill(32);
    this.attrs = new Uint8Array(Page.CELLS).fill(7);
    this.drawn = new Int32Array(Page.CELLS).fill(-1);
    this.cursor = { x: 1, y: 1 };
    this.font = new Uint8Array(256 * Page.CELL_HEIGHT);
    this.glyphs = new Uint32Array(256);
    this.missingGlyphs = 0;  // code page bytes the font has no glyph for
    this.typable = () => false;  // what a pasted text may type, once the font is known
    this.keys = [];
    // The presses of pasted texts, handed over from `pastedAt` on as the program reads.
    this.pasted = [];
    this.pastedAt = 0;
    this.keyWaiter = null;
    this.topRowAsF = false;
    this.turns = new MessageChannel();
    this.turnWaiters = [];
    this.bells = 0;
    this.audio = null;
    this.audioAsked = false;
    this.hasEnded = false;
    this.hasShown = false;
    this.shows = 0;
    this.turnsGiven = 0;   // turns the browser handed back to the program
    this.turnsAtKey = 0;   // turnsGiven when the last key reached the queue
    this.turnsAtShow = 0;  // turnsGiven when the program last handed over its screen
    this.starts = 0;
    this.module = null;
    this.fittedRatio = 0;  // the device pixel ratio of the last fit
    this.frame = this.frame.bind(this);
    this.unsaved = false;  // the program stores hold work not saved: leaving asks
    // Drive A:, one for the tab: every program started in it sees the same.
    this.driveOpened = DriveStore.open(Page.indexedDB(),
                                       (text, lasting) => this.status(text, lasting));
    this.driveBar = new DriveBar(this.driveOpened, (text) => this.status(text));
  }

  // The parts of the page by their ids.
  static elementsOf(document) {
    const byId = (id) => document.getElementById(id);
    return { desk: byId('desk'), screen: byId('screen'), loading: byId('loading'),
             keyBar: byId('key-bar'), keyboardField: byId('keyboard-field'),
             barItems: byId('bar-items'), uploadInput: byId('upload-input'),
             downloadList: byId('download-list'), status: byId('status'), notice: byId('notice') };
  }

  // The imports of the program (library.js).

  setup(font, glyphs, missingGlyphs) {
    this.font.set(font);
    this.glyphs.set(glyphs);
    this.missingGlyphs = missingGlyphs;
    this.typable = PasteKeys.typableOf(this.glyphs);
  }

  show(chars, attrs, cursorX, cursorY) {
    this.chars.set(chars);
    this.attrs.set(attrs);
    this.cursor = { x: cursorX, y: cursorY };
    this.shows++;
    this.turnsAtShow = this.turnsGiven;
    this.hasShown = true;
  }

  takeKey() {
    return this.keys.length ? this.keys.shift() : null;
  }

  takePasted() {
    if (this.pastedAt < this.pasted.length) return this.pasted[this.pastedAt++];
    this.pasted = [];
    this.pastedAt = 0;
    return null;
  }

  pastedLeft() {
    return this.pasted.length - this.pastedAt;
  }

  whenKey(wakeUp) {
    if (this.keys.length || this.pastedLeft()) wakeUp();
    else this.keyWaiter = wakeUp;
  }

  nextTurn(wakeUp) {
    this.turnWaiters.push(wakeUp);
    this.turns.port2.postMessage(0);
  }

  // The waiters resume the program (library.js takes in its end).
  giveTurn() {
    const waiters = this.turnWaiters;
    this.turnWaiters = [];
    this.turnsGiven++;
    for (const wakeUp of waiters) wakeUp();
  }

  bell() {
    this.bells++;
    if (this.audio?.state !== 'running') return;
    const tone = this.audio.createOscillator();
    const volume = this.audio.createGain();
    tone.type = 'square';
    tone.frequency.value = 800;
    volume.gain.value = 0.05;
    tone.connect(volume).connect(this.audio.destination);
    tone.start();
    tone.stop(this.audio.currentTime + 0.08);
  }

  ended() {
    this.hasEnded = true;
    this.unsaved = false;
  }

  unsavedWork(unsaved) {
    this.unsaved = unsaved;
  }

  // The program's stores, for the links to its program (see share.js).
  offerStores(stores) {
    this.stores = stores;
  }

  linkRefused() {
    this.status(ProgramLink.REFUSED);
  }

  // A line on the bar; a lasting notice stays beside the lines.
  status(text, lasting = false) {
    this.elements[lasting ? 'notice' : 'status'].textContent = text;
  }

  // Keys: the program's keys go into the queue (the browser's own use of them,
  // F1 help, F5 reload, F10 menu, is prevented); with the top-row option on, a
  // Chromebook's top row is F1 ... F10.
  keyDown(event) {
    const press = PageKeys.pressOf(event, { topRowAsF: this.topRowAsF });
    if (press === null) return;
    event.preventDefault();
    this.queueKey(press);
  }

  // The sound is made ready after the first key (the browser lets a page
  // start its audio once the user has pressed one), on a task of its own:
  // starting the audio takes a while, and neither that key nor the first
  // bell, often in the middle of a run, should wait for it.
  prepareAudio() {
    if (this.audioAsked || !window.AudioContext) return;
    this.audioAsked = true;
    setTimeout(() => {
      this.audio = new AudioContext();
    }, 0);
  }

  // A key from the keyboard, the key bar or the on-screen keyboard; Enter
  // after the end starts afresh.
  queueKey(press) {
    if (this.hasEnded) {
      if (press === 'Enter') this.start();
      return;
    }
    this.prepareAudio();
    if (this.audio?.state === 'suspended') this.audio.resume();
    this.turnsAtKey = this.turnsGiven;
    this.keys.push(press);
    this.wakeProgram();
  }

  // A pasted text, typed into the program as it reads its keys.
  paste(text) {
    if (this.hasEnded || !this.module) return;
    const presses = PasteKeys.pressesOf(text, this.typable);
    if (this.pastedLeft()) this.pasted = this.pasted.slice(this.pastedAt).concat(presses);
    else this.pasted = presses;
    this.pastedAt = 0;
    this.wakeProgram();
  }

  wakeProgram() {
    const waiter = this.keyWaiter;
    this.keyWaiter = null;
    if (waiter) waiter();
  }

  // Drawing: once an animation frame, only the cells whose picture changed.
  frame(time) {
    // A window moved to a screen of another device pixel ratio fits anew.
    if ((window.devicePixelRatio || 1) !== this.fittedRatio) this.fit();
    const cursorOn = Math.floor(time / Page.CURSOR_HALF_PERIOD) % 2 === 0;
    const blinkOn = Math.floor(time / Page.BLINK_HALF_PERIOD) % 2 === 0;
    const cursorCell = (this.cursor.y - 1) * Page.COLUMNS + (this.cursor.x - 1);
    let top = Page.ROWS;
    let bottom = -1;
    for (let cell = 0; cell < Page.CELLS; cell++) {
      const attr = this.attrs[cell];
      let look = this.chars[cell] | (attr << 8);
      if (attr & Page.ATTR_BLINK && !blinkOn) look |= Page.LOOK_HIDDEN;
      if (cell === cursorCell && cursorOn) look |= Page.LOOK_CURSOR;
      if (look === this.drawn[cell]) continue;
      this.drawn[cell] = look;
      this.drawCell(cell, look);
      const row = Math.floor(cell / Page.COLUMNS);
      top = Math.min(top, row);
      bottom = Math.max(bottom, row);
    }
    if (bottom >= 0) this.screen.putRows(this.image, top, bottom);
    // The loading line stays until the program's first screen is drawn.
    if (this.hasShown && !this.elements.loading.hidden) this.elements.loading.hidden = true;
    requestAnimationFrame(this.frame);
  }

  drawCell(cell, look) {
    const char = look & 0xff;
    const attr = (look >> 8) & 0xff;
    const back = Page.PIXELS[(attr >> 4) & 7];
    const fore = look & Page.LOOK_HIDDEN ? back : Page.PIXELS[attr & 15];
    const cursor = (look & Page.LOOK_CURSOR) !== 0;
    const x0 = (cell % Page.COLUMNS) * Page.CELL_WIDTH;
    const y0 = Math.floor(cell / Page.COLUMNS) * Page.CELL_HEIGHT;
    for (let y = 0; y < Page.CELL_HEIGHT; y++) {
      let bits = this.font[char * Page.CELL_HEIGHT + y];
      if (cursor && y >= Page.CURSOR_FIRST_ROW && y <= Page.CURSOR_LAST_ROW) bits = 0xff;
      const at = (y0 + y) * Page.WIDTH + x0;
      for (let x = 0; x < Page.CELL_WIDTH; x++) {
        this.pixels[at + x] = bits & (0x80 >> x) ? fore : back;
      }
    }
  }

  // The screen as large as the desk allows (see ScreenFit).
  fit() {
    const room = this.elements.desk.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    this.fittedRatio = ratio;
    const size = ScreenFit.of({ width: room.width, height: room.height, ratio });
    if (this.screen.resize(size, ratio)) this.screen.putRows(this.image, 0, Page.ROWS - 1);
  }

  // The page as high as what is seen of it: above an on-screen keyboard that
  // covers the page rather than making it smaller (not while pinch-zoomed,
  // where less is seen of a page of the same height).
  fitBody() {
    const { height, scale } = window.visualViewport;
    if (Math.abs(scale - 1) < 0.01) document.body.style.height = `${height}px`;
  }

  // Files between the computer and drive A: (drive_bar.js).
  upload(files) {
    if (files.length) this.driveBar.upload(files);
  }

  // The files of a drive as paths: drive A: as its storage holds it now (a
  // promise), drive B: as the program sees it.
  filesOn(drive) {
    if (drive === Page.DRIVE_A) {
      return this.driveBar.names().then((names) => names.map((name) => `${drive}/${name}`));
    }
    const FS = this.module?.FS;
    const found = [];
    if (!FS) return found;
    const walk = (dir) => {
      for (const name of FS.readdir(dir).sort()) {
        if (name === '.' || name === '..') continue;
        const path = `${dir}/${name}`;
        if (FS.isDir(FS.stat(path).mode)) walk(path);
        else found.push(path);
      }
    };
    walk(drive);
    return found;
  }

  async toggleDownloads(button, download = (name) => this.driveBar.downloadFile(name)) {
    const list = this.elements.downloadList;
    if (!list.hidden) {
      list.hidden = true;
      return;
    }
    const names = await this.driveBar.names();
    list.textContent = '';
    for (const name of names) {
      const link = document.createElement('a');
      link.href = '#';
      link.textContent = name;
      link.addEventListener('click', (event) => {
        event.preventDefault();
        download(name);
        list.hidden = true;
      });
      list.append(link);
    }
    list.style.left = `${button.offsetLeft}px`;
    list.hidden = names.length === 0;
  }

  // The same text in UTF-8 for today's editors, decoded as the program reads
  // it; a file far larger than any program is no text to convert.
  async downloadUtf8(name) {
    const bytes = await this.driveBar.contents(name);
    if (!bytes) return;  // told
    const fileName = name.slice(name.lastIndexOf('/') + 1);
    if (bytes.length > Page.UTF8_MAX_BYTES) {
      this.status(`${fileName}: не текст программы, скачайте его как есть`);
      return;
    }
    // The program decodes the bytes as it reads a file of A:.
    this.module.FS.writeFile(Page.UTF8_SCRATCH, bytes);
    const text = this.askProgram('_rudoro_web_utf8_file', this.programText(Page.UTF8_SCRATCH));
    if (text) DriveBar.offer(text, fileName);
    else this.status(`Не удалось прочитать ${fileName}`);
  }

  // The bar's "Ссылка": a link to the program of the current language, copied.
  async shareProgram() {
    const bytes = this.hasEnded ? null : this.askProgram('_rudoro_web_program_link', this.stores);
    if (!bytes) {
      this.status(this.hasEnded ? ProgramLink.ENDED : ProgramLink.EMPTY);
      return;
    }
    this.lastLink = await ProgramLink.make(location.href, bytes);
    const copied = await ProgramLink.copy(this.lastLink);
    if (!copied) window.prompt(ProgramLink.COPY_IT, this.lastLink);
    this.status(ProgramLink.made(this.lastLink, copied));
  }

  // A text as a NUL-ended UTF-8 string in the program's memory.
  programText(text) {
    const bytes = new TextEncoder().encode(`${text}\0`);
    const at = this.module._malloc(bytes.length);
    this.module.HEAPU8.set(bytes, at);
    return at;
  }

  // Calls an export of the program (page_exports.cpp) while it waits; its
  // answer's bytes, or null for none. The arguments are freed afterwards.
  askProgram(name, ...args) {
    const module = this.module;
    const lengthAt = module._malloc(4);
    const at = module[name](...args, lengthAt);
    const length = module.HEAP32[lengthAt >> 2];
    const bytes = at && length > 0 ? module.HEAPU8.slice(at, at + length) : null;
    for (const pointer of [at, lengthAt, ...args.filter((arg) => arg !== this.stores)]) {
      module._free(pointer);
    }
    return bytes;
  }

  // The first start takes the program of a link in the address, if any: the
  // address loses it, so that a reload starts afresh.
  async startWithLink(fragment) {
    if (!fragment) {
      this.start();
      return;
    }
    history.replaceState(null, '', `${location.pathname}${location.search}`);
    const bytes = await ProgramLink.read(fragment);
    if (!bytes) this.status(ProgramLink.REFUSED);
    this.start(bytes);
  }

  async toggleFullscreen() {
    try {
      if (document.fullscreenElement) {
        await document.exitFullscreen();
        return;
      }
      await document.documentElement.requestFullscreen();
      await navigator.keyboard?.lock?.(Page.LOCKED_KEYS);
    } catch (error) {
      this.status(`Полный экран недоступен: ${error.message}`);
    }
  }

  // The on-screen keyboard comes with the focus on the keyboard field.
  toggleKeyboard() {
    const field = this.elements.keyboardField;
    if (document.activeElement === field) field.blur();
    else field.focus({ preventScroll: true });
  }

  // A fresh program: new stores, drive A: read again from the storage.
  start(linkBytes = null) {
    this.hasEnded = false;
    this.keys = [];
    this.pasted = [];
    this.pastedAt = 0;
    this.keyWaiter = null;
    this.turnWaiters = [];
    this.starts++;
    // The module object becomes the module: its FS is drive A:'s way in for the bar.
    this.module = { page: this, ...(linkBytes && ProgramLink.moduleOptions(linkBytes)) };
    this.createProgram(this.module);
  }

  // The bar's items, left to right: the one place they are declared (see Bar).
  barItems() {
    const items = [
      { id: 'upload', label: 'Загрузить файл', onPress: () => this.elements.uploadInput.click() },
      { id: 'download', label: 'Скачать', onPress: (button) => this.toggleDownloads(button) },
      { id: 'download-all', label: 'Скачать всё', title: 'Весь диск A: одним zip-файлом',
        onPress: () => this.driveBar.downloadAll() },
      { id: 'download-utf8', label: 'Скачать (UTF-8)',
        onPress: (button) => this.toggleDownloads(button, (path) => this.downloadUtf8(path)) },
      { id: 'link', label: 'Ссылка', onPress: () => this.shareProgram() },
      { id: 'key-bar-toggle', label: 'Клавиши', title: 'Клавиши программы под экраном',
        setting: Page.SETTING_KEY_BAR, initial: Page.isTouchDevice(),
        onChange: (on) => { this.elements.keyBar.hidden = !on; } },
      { id: 'top-row-toggle', label: 'Верхний ряд как F1–F10',
        title: 'Клавиши верхнего ряда Chromebook работают как F1–F10',
        setting: Page.SETTING_TOP_ROW, onChange: (on) => { this.topRowAsF = on; } },
    ];
    if (document.fullscreenEnabled) {
      items.push({ id: 'fullscreen', label: 'Во весь экран',
                   onPress: () => this.toggleFullscreen() });
    }
    return items;
  }

  // The key bar's buttons, left to right: the program's keys, then the one
  // that brings up the device's on-screen keyboard.
  keyBarItems() {
    const keys = PageKeys.BAR.map(({ label, press }) => ({
      id: `key-${press.replace('+', '-')}`, label, onPress: () => this.queueKey(press),
    }));
    return [...keys, { id: 'keyboard', label: 'Клавиатура', title: 'Экранная клавиатура',
                       onPress: () => this.toggleKeyboard() }];
  }

  // A phone or a tablet: a finger is the pointer.
  static isTouchDevice() {
    return window.matchMedia('(pointer: coarse)').matches;
  }

  // What the on-screen keyboard types into its field goes to the program as
  // presses; the field is emptied after each word. Keys of a real keyboard
  // are taken by keyDown before they reach the field.
  listenKeyboardField() {
    const field = this.elements.keyboardField;
    let sent = '';  // what the field held when its presses were last sent
    const empty = () => {
      field.value = '';
      sent = '';
    };
    field.addEventListener('input', (event) => {
      for (const press of PageKeys.typedChange(sent, field.value)) this.queueKey(press);
      sent = field.value;
      if (!event.isComposing) empty();
    });
    field.addEventListener('compositionend', empty);
    field.addEventListener('blur', () => {
      empty();
      field.classList.remove('under-pointer');
      Object.assign(field.style, { left: '', top: '' });
    });
  }

  // Paste: Ctrl+V and Ctrl+Shift+V (keys the page leaves to the browser) and
  // a context menu's paste. A right press on the screen puts the keyboard
  // field under the pointer, so that the menu is a text field's, with paste.
  listenPaste() {
    const { desk, keyboardField } = this.elements;
    document.addEventListener('paste', (event) => {
      event.preventDefault();
      this.paste(event.clipboardData?.getData('text/plain') ?? '');
    });
    desk.addEventListener('mousedown', (event) => {
      if (event.button !== 2) return;
      event.preventDefault();  // the focus stays on the field
      keyboardField.classList.add('under-pointer');
      Object.assign(keyboardField.style, { left: `${event.clientX - 8}px`,
                                           top: `${event.clientY - 8}px` });
      keyboardField.focus({ preventScroll: true });
    });
  }

  listen() {
    const { desk, uploadInput } = this.elements;
    const storage = Page.storage();
    this.bar = new Bar(this.elements.barItems, this.barItems(), storage);
    this.keyBar = new Bar(this.elements.keyBar, this.keyBarItems(), storage);
    this.turns.port1.addEventListener('message', () => this.giveTurn());
    this.turns.port1.start();
    window.addEventListener('keydown', (event) => this.keyDown(event));
    new ResizeObserver(() => this.fit()).observe(desk);
    window.visualViewport?.addEventListener('resize', () => this.fitBody());
    document.addEventListener('fullscreenchange', () => {
      const button = this.bar.button('fullscreen');
      button?.setAttribute('aria-pressed', String(document.fullscreenElement !== null));
    });
    this.listenKeyboardField();
    this.listenPaste();
    uploadInput.addEventListener('change', () => {
      this.upload(uploadInput.files);
      uploadInput.value = '';
    });
    document.addEventListener('dragover', (event) => {
      event.preventDefault();
      document.body.classList.add('dropping');
    });
    document.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
    document.addEventListener('drop', (event) => {
      event.preventDefault();
      document.body.classList.remove('dropping');
      this.upload(event.dataTransfer.files);
    });
    // The browser's leave-page question, only while work is unsaved.
    window.addEventListener('beforeunload', (event) => {
      if (!this.unsaved) return;
      event.preventDefault();
      event.returnValue = '';
    });
  }

  // The browser's IndexedDB, or null where it gives the page none.
  static indexedDB() {
    try {
      return window.indexedDB ?? null;
    } catch {
      return null;  // a browser may refuse even the look
    }
  }

  // The page's localStorage, or null where the browser refuses it.
  static storage() {
    try {
      return window.localStorage;
    } catch {
      return null;
    }
  }

  // What the tests read: the cells as text and attributes, as the program drew them.
  testView() {
    const rowText = (row) => Array.from(this.chars.subarray(row * Page.COLUMNS,
                                                            (row + 1) * Page.COLUMNS),
                                        (char) => String.fromCodePoint(this.glyphs[char])).join('');
    const rows = (make) => Array.from({ length: Page.ROWS }, (_, row) => make(row));
    return {
      screenText: () => rows(rowText),
      screenAttrs: () => rows((row) => Array.from(this.attrs.subarray(row * Page.COLUMNS,
                                                                      (row + 1) * Page.COLUMNS))),
      cursor: () => ({ ...this.cursor }),
      bells: () => this.bells,
      missingGlyphs: () => this.missingGlyphs,
      ended: () => this.hasEnded,
      shows: () => this.shows,
      // The turns the program had from the last key queued to the screen it handed over after it.
      turnsFromKeyToScreen: () => this.turnsAtShow - this.turnsAtKey,
      starts: () => this.starts,
      filesOn: (drive) => this.filesOn(drive),
      fileBytes: (path) => Array.from(this.module.FS.readFile(path)),
      lastLink: () => this.lastLink,
      pastedLeft: () => this.pastedLeft(),
    };
  }

  // The page opened: the loading line until the program is loaded and has
  // drawn its first screen. With `?test` in its address the page also offers
  // the tests' view as `window.rudoro`.
  static async open() {
    const page = new Page(Page.elementsOf(document));
    if (new URLSearchParams(location.search).has('test')) window.rudoro = page.testView();
    page.listen();
    page.fit();
    requestAnimationFrame(page.frame);
    const { loading } = page.elements;
    try {
      await ProgramLoader.load(Page.PROGRAM, (progress) => {
        loading.textContent = `Загрузка… ${progress}`;
      });
    } catch {
      loading.textContent = 'Не удалось загрузить программу: обновите страницу.';
      return page;
    }
    page.createProgram = window.createRudoro;
    PageOffline.start((line) => page.status(line));
    page.startWithLink(location.hash);
    return page;
  }
}
