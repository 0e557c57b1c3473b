// The main window's menu bar: menus opened by the mouse, by a tap, by Alt or F10 and the
// arrows, or by an access key, and the command of the item chosen.
import { create } from './frames.js';

const menus = [];
let bar = null;
let run = () => {};
let openMenu = -1;
let activeItem = -1;
let barActive = false;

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
const latin = "qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
const cyrillic = 'йцукенгшщзхъфывапролджэячсмитьбюё';
const codes = {
  BracketLeft: '[',
  BracketRight: ']',
  Semicolon: ';',
  Quote: "'",
  Comma: ',',
  Period: '.',
  Backquote: '`',
};
const keyLetters = (event) => {
  const letters = [event.key.toLowerCase()];
  const code = event.code.startsWith('Key') ? event.code.slice(3).toLowerCase() : codes[event.code];
  if (code !== undefined && latin.includes(code)) {
    letters.push(cyrillic[latin.indexOf(code)]);
  }
  return letters;
};

export function closeMenus() {
  openMenu = -1;
  activeItem = -1;
  barActive = false;
  for (const menu of menus) {
    menu.title.classList.remove('open', 'active');
    menu.list.hidden = true;
  }
}

const activateBar = (index) => {
  barActive = true;
  menus[index].title.classList.add('active');
};

// Every entry has its row, a separator too; only items can be lit.
const highlight = (item) => {
  activeItem = item;
  menus[openMenu].items.forEach((entry, i) => {
    entry.row.classList.toggle('active', i === item);
  });
};

const showMenu = (index, firstItem) => {
  closeMenus();
  openMenu = index;
  const menu = menus[index];
  menu.title.classList.add('open');
  menu.list.hidden = false;
  highlight(firstItem ? menu.items.findIndex((entry) => !entry.separator) : -1);
};

const runCommand = (command) => {
  closeMenus();
  run(command);
};

// The next item up or down, round the ends and over the separators.
const stepItem = (step) => {
  const items = menus[openMenu].items;
  let i = activeItem;
  do {
    i = (i + step + items.length) % items.length;
  } while (items[i].separator);
  highlight(i);
};

// Left or right along the bar, round its ends.
const sideways = (event, count) => (event.key === 'ArrowRight' ? 1 : count - 1);

// A menu is open: the arrows walk it and the bar, Enter or an access key runs an item.
function openMenuKey(event, letters) {
  const items = menus[openMenu].items;
  const item = items.findIndex(
    (entry) => entry.accessKey !== '' && letters.includes(entry.accessKey),
  );
  if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
    stepItem(event.key === 'ArrowDown' ? 1 : -1);
  } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
    showMenu((openMenu + sideways(event, menus.length)) % menus.length, true);
  } else if (event.key === 'Enter' && activeItem >= 0) {
    runCommand(items[activeItem].command);
  } else if (event.key === 'Escape') {
    const menu = openMenu;
    closeMenus();
    activateBar(menu);
  } else if (item >= 0) {
    runCommand(items[item].command);
  } else if (event.key === 'Alt' || event.key === 'F10') {
    closeMenus();
  }
}

// Returns whether the menu bar took the key.
export function menuKey(event) {
  const letters = keyLetters(event);
  if (openMenu >= 0) {
    openMenuKey(event, letters);
    return true;
  }
  const title = menus.findIndex(
    (menu) => menu.accessKey !== '' && letters.includes(menu.accessKey),
  );
  if (event.altKey && title >= 0) {
    showMenu(title, true);
    return true;
  }
  if (event.key === 'F10' && !barActive) {
    activateBar(0);
    return true;
  }
  if (!barActive) {
    return false;
  }
  const active = menus.findIndex((menu) => menu.title.classList.contains('active'));
  if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
    menus[active].title.classList.remove('active');
    activateBar((active + sideways(event, menus.length)) % menus.length);
  } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp' || event.key === 'Enter') {
    showMenu(active, true);
  } else if (title >= 0) {
    showMenu(title, true);
  } else {
    closeMenus();
  }
  return true;
}

// Alt pressed and released alone activates the menu bar, or leaves it, as on the desktop.
export function altAlone() {
  if (openMenu >= 0 || barActive) {
    closeMenus();
  } else {
    activateBar(0);
  }
}

// The bar, in the main window's frame; run(command) runs an item's command.
export function menuBar(frame, runItem) {
  bar = create('div', 'menu-bar', frame);
  run = runItem;
  document.addEventListener('pointerdown', (event) => {
    if (openMenu >= 0 && !bar.contains(event.target)) {
      closeMenus();
    }
  });
  return bar;
}

// One menu of the bar with its items; an item without text is a separator.
export function addMenu(record) {
  const title = create('div', 'menu-title', bar);
  const accessKey = accessText(title, record.text);
  title.classList.toggle('right', record.atRightEnd);
  const list = create('div', 'menu-list', title);
  list.hidden = true;
  const index = menus.length;
  const items = record.items.map((item, i) => {
    if (item.text === '') {
      return { row: create('div', 'menu-separator', list), separator: true, accessKey: '' };
    }
    const row = create('div', 'menu-item', list);
    const entry = {
      row,
      command: item.command,
      accessKey: accessText(create('span', '', row), item.text),
    };
    if (item.functionKey > 0) {
      create('span', 'shortcut', row).textContent = `F${item.functionKey}`;
    }
    row.addEventListener('pointerenter', () => highlight(i));
    row.addEventListener('click', () => runCommand(item.command));
    return entry;
  });
  menus.push({ title, list, accessKey, items });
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
  // Only a mouse wanders from title to title; a finger's touch enters as it comes down.
  title.addEventListener('pointerenter', (event) => {
    if (event.pointerType === 'mouse' && openMenu >= 0 && openMenu !== index) {
      showMenu(index, false);
    }
  });
}
