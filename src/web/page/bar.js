// SPDX-License-Identifier: MIT
// A bar of the page made from a list of item declarations: buttons that run an
// action, and toggles whose state is kept in localStorage. A classic script:
// the page has it as `Bar`.
'use strict';

class Bar {
  // `items`: { id, label, title?, onPress(button) } for a button;
  // { id, label, title?, setting, initial, onChange(on) } for a toggle, its
  // state stored under `setting` (the initial state when nothing is stored).
  constructor(container, items, storage) {
    this.container = container;
    this.storage = storage;
    this.buttons = new Map();
    for (const item of items) this.add(item);
  }

  add(item) {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = item.id;
    button.textContent = item.label;
    if (item.title) button.title = item.title;
    // A press of the bar leaves the keyboard focus where it was.
    button.addEventListener('mousedown', (event) => event.preventDefault());
    if (item.setting) this.makeToggle(button, item);
    else button.addEventListener('click', () => item.onPress(button));
    this.container.append(button);
    this.buttons.set(item.id, button);
    return button;
  }

  makeToggle(button, item) {
    const apply = (on) => {
      button.setAttribute('aria-pressed', String(on));
      item.onChange(on);
    };
    button.addEventListener('click', () => {
      const on = button.getAttribute('aria-pressed') !== 'true';
      this.store(item.setting, on);
      apply(on);
    });
    apply(this.stored(item.setting, item.initial ?? false));
  }

  stored(setting, initial) {
    try {
      const value = this.storage?.getItem(setting);
      return value === null || value === undefined ? initial : value === 'on';
    } catch {
      return initial;  // storage refused (a private mode, a file page in some browsers)
    }
  }

  store(setting, on) {
    try {
      this.storage?.setItem(setting, on ? 'on' : 'off');
    } catch {
      // not kept: the toggle still works until the page closes
    }
  }

  button(id) {
    return this.buttons.get(id);
  }
}
