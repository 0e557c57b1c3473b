// The page's glue: builds the windows the front end describes, shows the surfaces, runs the
// drop timer and the boxes, and turns the browser's events into the program's calls.
'use strict';
(() => {
  const ratio = window.devicePixelRatio || 1;
  // Places and sizes come in device pixels; whole ones stay whole at any ratio.
  const px = (devicePixels) => `${devicePixels / ratio}px`;
  // A seed makes the figures the same every time; a player's page has none.
  const seedText = new URLSearchParams(location.search).get('seed');
  const seed = seedText !== null && /^\d{1,9}$/.test(seedText) ? Number(seedText) : -1;

  let program = null;
  let zoom = 1;
  const windows = [];
  const canvases = new Map();
  const menus = [];
  let menuBar = null;
  let openMenu = -1;
  let activeItem = -1;
  let barActive = false;
  let altAlone = false;
  // Open boxes, the topmost last: a game can end under the about box and open its message.
  const boxes = [];
  let overlay = null;
  let timerPeriod = 0;
  let timer = 0;

  const fontOf = (family, pixels, bold) => `${bold ? 'bold ' : ''}${px(pixels)} "${family}"`;
  const measure = document.createElement('canvas').getContext('2d');

  const create = (tag, className, parent) => {
    const node = document.createElement(tag);
    if (className) {
      node.className = className;
    }
    if (parent) {
      parent.appendChild(node);
    }
    return node;
  };
  const place = (node, left, top, width, height) => {
    node.style.left = px(left);
    node.style.top = px(top);
    if (width !== undefined) {
      node.style.width = px(width);
      node.style.height = px(height);
    }
  };

  // "&Новая": the text without the ampersand, with its access key underlined.
  const accessText = (node, text) => {
    const at = text.indexOf('&');
    if (at < 0 || at + 1 >= text.length) {
      node.textContent = text;
      return '';
    }
    node.append(text.slice(0, at));
    create('u', '', node).textContent = text[at + 1];
    node.append(text.slice(at + 2));
    return text[at + 1].toLowerCase();
  };
  // The same physical keys on a Russian keyboard, so Alt+И works on a Latin layout too.
  const latin = 'qwertyuiop[]asdfghjkl;\'zxcvbnm,.`';
  const cyrillic = 'йцукенгшщзхъфывапролджэячсмитьбюё';
  const codes = { BracketLeft: '[', BracketRight: ']', Semicolon: ';', Quote: '\'',
                  Comma: ',', Period: '.', Backquote: '`' };
  const keyLetters = (event) => {
    const letters = [event.key.toLowerCase()];
    const code = event.code.startsWith('Key') ? event.code.slice(3).toLowerCase()
                                               : codes[event.code];
    if (code !== undefined && latin.includes(code)) {
      letters.push(cyrillic[latin.indexOf(code)]);
    }
    return letters;
  };

  // The drop timer; a hidden page keeps none running, so it never wakes the machine.
  const armTimer = () => {
    clearInterval(timer);
    timer = 0;
    if (timerPeriod > 0 && program !== null && document.visibilityState === 'visible') {
      timer = setInterval(() => program._brusko_tick(), timerPeriod);
    }
  };
  document.addEventListener('visibilitychange', armTimer);

  // Menus.
  const closeMenus = () => {
    openMenu = -1;
    activeItem = -1;
    barActive = false;
    for (const menu of menus) {
      menu.title.classList.remove('open', 'active');
      menu.list.hidden = true;
    }
  };
  const highlight = (menu, item) => {
    activeItem = item;
    menus[menu].items.forEach((entry, i) => entry.row.classList.toggle('active', i === item));
  };
  const showMenu = (index, firstItem) => {
    closeMenus();
    openMenu = index;
    const menu = menus[index];
    menu.title.classList.add('open');
    menu.list.hidden = false;
    highlight(index, firstItem ? menu.items.findIndex((entry) => entry.command >= 0) : -1);
  };
  const runCommand = (command) => {
    closeMenus();
    program._brusko_command(command);
  };
  const stepItem = (step) => {
    const items = menus[openMenu].items;
    let i = activeItem;
    do {
      i = (i + step + items.length) % items.length;
    } while (items[i].command < 0);
    highlight(openMenu, i);
  };
  // Returns whether the menu bar took the key.
  const menuKey = (event) => {
    const letters = keyLetters(event);
    const matching = (entries) => entries.findIndex((entry) => entry.accessKey !== '' &&
                                                               letters.includes(entry.accessKey));
    if (openMenu >= 0) {
      const item = matching(menus[openMenu].items);
      if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        stepItem(event.key === 'ArrowDown' ? 1 : -1);
      } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
        const step = event.key === 'ArrowRight' ? 1 : menus.length - 1;
        showMenu((openMenu + step) % menus.length, true);
      } else if (event.key === 'Enter' && activeItem >= 0) {
        runCommand(menus[openMenu].items[activeItem].command);
      } else if (event.key === 'Escape') {
        const menu = openMenu;
        closeMenus();
        barActive = true;
        menus[menu].title.classList.add('active');
      } else if (item >= 0) {
        runCommand(menus[openMenu].items[item].command);
      } else if (event.key === 'Alt' || event.key === 'F10') {
        closeMenus();
      }
      return true;
    }
    const title = matching(menus);
    if (event.altKey && title >= 0) {
      showMenu(title, true);
      return true;
    }
    if (event.key === 'F10' && !barActive) {
      barActive = true;
      menus[0].title.classList.add('active');
      return true;
    }
    if (!barActive) {
      return false;
    }
    const active = menus.findIndex((menu) => menu.title.classList.contains('active'));
    if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
      menus[active].title.classList.remove('active');
      const step = event.key === 'ArrowRight' ? 1 : menus.length - 1;
      menus[(active + step) % menus.length].title.classList.add('active');
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp' || event.key === 'Enter') {
      showMenu(active, true);
    } else if (title >= 0) {
      showMenu(title, true);
    } else {
      closeMenus();
    }
    return true;
  };

  // Boxes: while one is open, nothing under it takes the mouse or the keys.
  const openBox = (box) => {
    closeMenus();
    boxes.push(box);
    overlay.hidden = false;
    box.frame.style.zIndex = String(10 + boxes.length);
    box.buttons[0].focus();
  };
  const closeBox = (box) => {
    boxes.splice(boxes.indexOf(box), 1);
    overlay.hidden = boxes.length === 0;
    if (boxes.length > 0) {
      boxes[boxes.length - 1].buttons[0].focus();
    }
  };
  const boxKey = (box, event) => {
    const buttons = box.buttons;
    const at = buttons.indexOf(document.activeElement);
    if (at < 0) {
      buttons[0].focus();
    }
    if (event.key === 'Tab' || event.key.startsWith('Arrow')) {
      const step = event.shiftKey || event.key === 'ArrowLeft' || event.key === 'ArrowUp' ? -1 : 1;
      buttons[(Math.max(at, 0) + step + buttons.length) % buttons.length].focus();
      event.preventDefault();
    } else if (event.key === 'Escape' && box.escape !== undefined) {
      box.escape();
    } else if (event.key !== 'Enter' && event.key !== ' ') {
      event.preventDefault();
    }
  };

  // A frame like the desktop's: border, caption with the icon and a close box, client area.
  const frameWindow = (w, closeBoxAction) => {
    const frame = create('div', 'window', document.body);
    frame.dataset.name = w.name;
    place(frame, w.left, w.top, w.width, w.height);
    frame.style.setProperty('--border', px(w.border));
    const caption = create('div', 'caption', frame);
    place(caption, w.border, w.border, w.width - 2 * w.border, w.caption);
    const icon = create('img', 'caption-icon', caption);
    icon.src = 'icon.png';
    icon.alt = '';
    icon.draggable = false;
    create('span', 'caption-text', caption).textContent = w.title;
    if (closeBoxAction) {
      const close = create('button', 'caption-close', caption);
      close.type = 'button';
      close.tabIndex = -1;
      close.textContent = '×';
      close.addEventListener('click', closeBoxAction);
    }
    const client = create('div', 'client', frame);
    const clientTop = w.border + w.caption + w.menuBar;
    place(client, w.border, clientTop, w.width - 2 * w.border, w.height - clientTop - w.border);
    return { frame, captionBar: caption, client };
  };

  const closeAboutBox = () => {
    const about = windows[1];
    if (about.frame.hidden) {
      return;
    }
    about.frame.hidden = true;
    closeBox(about.box);
    program._brusko_about_box_closed(about.left, about.top);
  };

  // Moves a box by its caption, in whole device pixels.
  const dragByCaption = (w) => {
    w.captionBar.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || event.target.tagName === 'BUTTON') {
        return;
      }
      const start = { x: event.clientX, y: event.clientY, left: w.left, top: w.top };
      w.captionBar.setPointerCapture(event.pointerId);
      const move = (e) => {
        w.left = start.left + Math.round((e.clientX - start.x) * ratio);
        w.top = Math.max(0, start.top + Math.round((e.clientY - start.y) * ratio));
        place(w.frame, w.left, w.top);
      };
      const stop = () => {
        w.captionBar.removeEventListener('pointermove', move);
        w.captionBar.removeEventListener('pointerup', stop);
      };
      w.captionBar.addEventListener('pointermove', move);
      w.captionBar.addEventListener('pointerup', stop);
    });
  };

  const page = {
    window(index, w) {
      zoom = w.zoom;
      document.documentElement.style.setProperty('--zoom', String(zoom / ratio));
      const built = frameWindow(w, w.closeCommand >= 0 ? () => runCommand(w.closeCommand)
                                                       : closeAboutBox);
      Object.assign(w, built, { elements: new Map() });
      windows[index] = w;
      if (index === 0) {
        menuBar = create('div', 'menu-bar', w.frame);
        place(menuBar, w.border, w.border + w.caption, w.width - 2 * w.border, w.menuBar);
        overlay = create('div', 'overlay', document.body);
        overlay.hidden = true;
      } else {
        w.frame.hidden = true;
        w.frame.classList.add('box');
        w.box = { frame: w.frame, buttons: [] };
        dragByCaption(w);
      }
    },

    menu(text, atRightEnd) {
      const title = create('div', 'menu-title', menuBar);
      const accessKey = accessText(title, text);
      if (atRightEnd) {
        title.classList.add('right');
      }
      const list = create('div', 'menu-list', title);
      list.hidden = true;
      const index = menus.length;
      menus.push({ title, list, accessKey, items: [] });
      title.addEventListener('pointerdown', (event) => {
        if (event.target === title || event.target.parentNode === title) {
          if (openMenu === index) {
            closeMenus();
          } else {
            showMenu(index, false);
          }
          event.preventDefault();
        }
      });
      title.addEventListener('pointerenter', () => {
        if (openMenu >= 0 && openMenu !== index) {
          showMenu(index, false);
        }
      });
    },

    menuItem(menuIndex, text, command, functionKey) {
      const menu = menus[menuIndex];
      if (text === '') {
        create('div', 'menu-separator', menu.list);
        menu.items.push({ row: null, command: -1, accessKey: '' });
        return;
      }
      const row = create('div', 'menu-item', menu.list);
      const accessKey = accessText(create('span', '', row), text);
      if (functionKey > 0) {
        create('span', 'shortcut', row).textContent = `F${functionKey}`;
      }
      const item = menu.items.length;
      menu.items.push({ row, command, accessKey });
      row.addEventListener('pointerenter', () => highlight(menuIndex, item));
      row.addEventListener('click', () => runCommand(command));
    },

    element(index, e) {
      const w = windows[index];
      const parent = w.elements.has(e.parent) ? w.elements.get(e.parent).node : w.client;
      let node;
      if (e.kind === 'canvas') {
        node = create('canvas', '', parent);
        node.width = e.width / zoom;
        node.height = e.height / zoom;
        const context = node.getContext('2d', { alpha: false });
        const image = context.createImageData(node.width, node.height);
        canvases.set(e.name, { context, image, words: new Uint32Array(image.data.buffer) });
      } else if (e.kind === 'picture') {
        node = create('img', '', parent);
        node.src = 'icon.png';
        node.alt = '';
        node.draggable = false;
      } else if (e.kind === 'button') {
        node = create('button', '', parent);
        node.type = 'button';
        node.addEventListener('click', closeAboutBox);
        w.box.buttons.push(node);
      } else {
        node = create('div', '', parent);
      }
      node.classList.add(e.kind);
      node.dataset.name = e.name;
      place(node, e.left, e.top, e.width, e.height);
      if (e.text !== '') {
        node.textContent = e.text;
      }
      if (e.kind === 'label' || e.kind === 'button') {
        node.style.font = fontOf(e.family, e.fontPixels, e.bold);
      }
      if (e.kind === 'label') {
        node.style.textAlign = e.centred ? 'center' : 'left';
        node.style.whiteSpace = e.wordWrap ? 'pre-wrap' : 'pre';
      }
      w.elements.set(e.name, { node });
    },

    // A label's one line is as high as the style sheet's line height makes it.
    textExtent(text, family, pixels, bold) {
      measure.font = fontOf(family, pixels, bold);
      const style = getComputedStyle(document.documentElement);
      const lineHeight = Number(style.getPropertyValue('--label-line-height'));
      return [Math.ceil(measure.measureText(text).width * ratio), Math.ceil(pixels * lineHeight)];
    },

    stroke(index, name, left, top, width, height, color) {
      const stroke = create('div', 'stroke', windows[index].elements.get(name).node);
      place(stroke, left, top, width, height);
      stroke.style.background = `#${color.toString(16).padStart(6, '0')}`;
    },

    label(name, text) {
      windows[0].elements.get(name).node.textContent = text;
    },

    message(text, caption, question, buttons) {
      const main = windows[0];
      const w = { name: 'message', title: caption, left: 0, top: 0, width: 0, height: 0,
                  border: main.border, caption: main.caption, menuBar: 0 };
      const built = frameWindow(w, null);
      const frame = built.frame;
      frame.classList.add('box', 'message');
      frame.style.width = '';
      frame.style.height = '';
      frame.style.setProperty('--caption', px(main.caption));
      built.client.style.width = '';
      built.client.style.height = '';
      built.captionBar.style.width = '';
      const body = create('div', 'message-body', built.client);
      create('div', `message-icon ${question ? 'question' : 'information'}`, body)
          .textContent = question ? '?' : 'i';
      create('div', 'message-text', body).textContent = text;
      const row = create('div', 'message-buttons', built.client);
      const box = { frame, buttons: [] };
      const finish = (result) => {
        frame.remove();
        closeBox(box);
        program._brusko_message_closed(result);
      };
      for (const button of buttons) {
        const node = create('button', '', row);
        node.type = 'button';
        node.textContent = button.text;
        node.addEventListener('click', () => finish(button.result));
        box.buttons.push(node);
      }
      // Like a desktop box with only one button, Escape answers it.
      if (buttons.length === 1) {
        box.escape = () => finish(buttons[0].result);
      }
      // Centred on the main window, on whole device pixels.
      const size = frame.getBoundingClientRect();
      const width = Math.round(size.width * ratio);
      const height = Math.round(size.height * ratio);
      place(frame, Math.max(0, main.left + Math.trunc((main.width - width) / 2)),
            Math.max(0, main.top + Math.trunc((main.height - height) / 2)));
      openBox(box);
    },

    aboutBox(left, top) {
      const about = windows[1];
      about.left = left;
      about.top = top;
      place(about.frame, left, top);
      about.frame.hidden = false;
      openBox(about.box);
    },

    startTimer(milliseconds) {
      timerPeriod = milliseconds;
      armTimer();
    },

    stopTimer() {
      timerPeriod = 0;
      armTimer();
    },

    windowFrame() {
      const main = windows[0];
      return [main.left, main.top, main.width, main.height];
    },

    show(name, heap, start, surfaceWidth, left, top, width, height) {
      const canvas = canvases.get(name);
      const words = canvas.words;
      // The surface's 0xFFRRGGBB words become the canvas's RGBA bytes.
      for (let y = top; y < top + height; ++y) {
        const from = start + y * surfaceWidth;
        const to = y * surfaceWidth;
        for (let x = left; x < left + width; ++x) {
          const p = heap[from + x];
          words[to + x] = 0xff000000 | (p & 0xff00) | ((p >>> 16) & 0xff) | ((p & 0xff) << 16);
        }
      }
      canvas.context.putImageData(canvas.image, 0, 0, left, top, width, height);
    },

    // A page cannot close its own tab: it says the game is closed and offers a new one.
    close(notice, startAgain) {
      program = null;
      armTimer();
      closeMenus();
      for (const node of document.querySelectorAll('.window, .overlay')) {
        node.remove();
      }
      const closed = create('div', 'closed', document.body);
      create('p', '', closed).textContent = notice;
      const again = create('button', '', closed);
      again.type = 'button';
      again.textContent = startAgain;
      again.addEventListener('click', () => location.reload());
      again.focus();
    },
  };
  document.addEventListener('keydown', (event) => {
    if (program === null) {
      return;
    }
    altAlone = event.key === 'Alt';
    if (boxes.length > 0) {
      boxKey(boxes[boxes.length - 1], event);
      return;
    }
    if (menuKey(event)) {
      event.preventDefault();
      return;
    }
    if (program._brusko_key_down(event.keyCode) !== 0) {
      event.preventDefault();
    }
  });
  // Alt pressed and released alone activates the menu bar, as on the desktop.
  document.addEventListener('keyup', (event) => {
    if (program !== null && event.key === 'Alt' && altAlone && boxes.length === 0) {
      if (openMenu >= 0 || barActive) {
        closeMenus();
      } else {
        barActive = true;
        menus[0].title.classList.add('active');
      }
      event.preventDefault();
    }
    altAlone = false;
  });
  document.addEventListener('pointerdown', (event) => {
    if (openMenu >= 0 && !menuBar.contains(event.target)) {
      closeMenus();
    }
  });

  // The page's faces come first: the program measures its texts in them as it builds the
  // windows.
  Promise.all([createBrusko({ page, locateFile: (file) => file }),
               ...[...document.fonts].map((face) => face.load())]).then(([module]) => {
    program = module;
    module._brusko_start(ratio, window.innerWidth, window.innerHeight, seed);
    document.body.dataset.zoom = String(zoom);
    // The worker fetches every file once more to keep them: after the game is on screen.
    if ('serviceWorker' in navigator) {
      requestAnimationFrame(() => setTimeout(() => {
        navigator.serviceWorker.register('service-worker.js');
      }));
    }
  });
})();
