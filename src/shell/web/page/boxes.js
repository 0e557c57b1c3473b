// The boxes over the main window, the about box and the message boxes: while one is open,
// nothing under it takes the pointer or the keys, and only the front-most window's caption
// is drawn active.
import { create, devicePixels, moveWindow, windowShell, windows } from './frames.js';
import { closeMenus } from './menus.js';
import { Icon, Window } from './numbers.js';

// Open boxes, the topmost last: a game can end under the about box and open its message.
const boxes = [];
let overlay = null;
let report = { aboutBoxClosed: () => {}, messageClosed: () => {} };

// report.aboutBoxClosed(left, top) and report.messageClosed(result) tell the program.
export function initBoxes(reports) {
  report = reports;
  overlay = create('div', 'overlay', document.body);
  overlay.hidden = true;
}

export const boxOpen = () => boxes.length > 0;

// The active window is the front-most, while the page has the focus; every other wears the
// inactive caption.
export function showActive() {
  const active = document.hasFocus() ? (boxes.at(-1) ?? windows[Window.Main]) : null;
  for (const w of windows) {
    w?.frame.classList.toggle('inactive', w !== active);
  }
}
window.addEventListener('focus', showActive);
window.addEventListener('blur', showActive);

const focusTop = () => {
  boxes.at(-1)?.buttons[0].focus();
  showActive();
};

// Shows a box at a place, or moves it there when it is open already.
export function openBox(index, left, top) {
  const w = windows[index];
  moveWindow(index, left, top);
  if (boxes.includes(w)) {
    return;
  }
  closeMenus();
  boxes.push(w);
  overlay.hidden = false;
  w.frame.hidden = false;
  w.frame.style.zIndex = String(10 + boxes.length);
  focusTop();
}

const closeBox = (w) => {
  boxes.splice(boxes.indexOf(w), 1);
  overlay.hidden = boxes.length === 0;
  w.frame.hidden = true;
  focusTop();
};

export function closeAboutBox(index) {
  const about = windows[index];
  if (boxes.includes(about)) {
    closeBox(about);
    report.aboutBoxClosed(about.left, about.top);
  }
}

// Moves a box by its caption, in whole device pixels, never above the page.
function dragByCaption(w) {
  w.frame.addEventListener('pointerdown', (event) => {
    const target = event.target;
    if (event.button !== 0 || !target.closest('.caption') || target.closest('.caption-close')) {
      return;
    }
    const start = { x: event.clientX, y: event.clientY, left: w.left, top: w.top };
    w.frame.setPointerCapture(event.pointerId);
    const move = (e) => {
      const left = start.left + devicePixels(e.clientX - start.x);
      moveWindow(
        windows.indexOf(w),
        left,
        Math.max(0, start.top + devicePixels(e.clientY - start.y)),
      );
    };
    const stop = () => {
      w.frame.removeEventListener('pointermove', move);
      w.frame.removeEventListener('pointerup', stop);
    };
    w.frame.addEventListener('pointermove', move);
    w.frame.addEventListener('pointerup', stop);
  });
}

// The about box's frame, built hidden the first time.
export function aboutBox(w) {
  w.frame.hidden = true;
  w.frame.classList.add('box');
  dragByCaption(w);
}

// A message box's text and buttons, set in its client area; returns the room they take,
// which the front end then frames and places. Its close box answers as Escape does.
export function message(m) {
  const w = windowShell(m.window, () => w.escape?.());
  w.frame.classList.add('box', 'message');
  dragByCaption(w);
  const body = create('div', 'message-body', w.client);
  const question = m.icon === Icon.Question;
  create('div', `message-icon ${question ? 'question' : 'information'}`, body).textContent =
    question ? '?' : 'i';
  create('div', 'message-text', body).textContent = m.text;
  const row = create('div', 'message-buttons', w.client);
  const finish = (result) => {
    closeBox(w);
    w.frame.remove();
    delete windows[m.window];
    report.messageClosed(result);
  };
  for (const button of m.buttons) {
    const node = create('button', '', row);
    node.type = 'button';
    node.textContent = button.text;
    node.addEventListener('click', () => finish(button.result));
    w.buttons.push(node);
  }
  if (m.escape !== undefined) {
    w.escape = () => finish(m.escape);
  }
  const room = w.client.getBoundingClientRect();
  return [devicePixels(room.width), devicePixels(room.height)];
}

// The topmost box takes every key: Tab and the arrows move between its buttons, Enter and
// Space press the one with the focus, Escape answers only a box with one button.
export function boxKey(event) {
  const box = boxes.at(-1);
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
}
