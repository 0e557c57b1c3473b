// The person's input: keys to the topmost box, the menu bar or the game, and the gestures
// on the well and the pause box that play the game by touch.
import { boxKey, boxOpen } from './boxes.js';
import { px } from './frames.js';
import { altAlone, menuKey } from './menus.js';
import { Key } from './numbers.js';

// A downward swipe of this many rows or more drops the figure; a shorter drag steps it
// down row by row.
const DropRows = 3;

// keyDown(keyCode) hands a key the boxes and the menus leave to the game, and returns
// whether the browser is to be kept from acting on it; running() says whether the program
// is still there to take keys.
export function listenToKeys(keyDown, running) {
  let alone = false;
  document.addEventListener('keydown', (event) => {
    if (!running()) {
      return;
    }
    alone = event.key === 'Alt';
    if (boxOpen()) {
      boxKey(event);
    } else if (menuKey(event) || keyDown(event.keyCode)) {
      event.preventDefault();
    }
  });
  document.addEventListener('keyup', (event) => {
    if (running() && event.key === 'Alt' && alone && !boxOpen()) {
      altAlone();
      event.preventDefault();
    }
    alone = false;
  });
}

// Gestures on the well, by finger or pen: a tap turns the figure, a sideways drag moves it a
// column for each cell's width it travels, a short drag down steps it down a row a cell, and a
// long swipe down drops it, as the keys Up, Left, Right, Down and Space do. cell() is a cell's
// size in device pixels now, and play(key) plays as the key would.
export function playByTouch(well, cell, play) {
  let gesture = null;
  const cellCss = () => Number.parseFloat(px(cell()));
  well.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse' || gesture !== null) {
      return;
    }
    well.setPointerCapture(event.pointerId);
    gesture = { id: event.pointerId, x: event.clientX, y: event.clientY, axis: '', columns: 0 };
    event.preventDefault();
  });
  well.addEventListener('pointermove', (event) => {
    if (gesture?.id !== event.pointerId) {
      return;
    }
    const dx = event.clientX - gesture.x;
    const dy = event.clientY - gesture.y;
    if (gesture.axis === '' && Math.max(Math.abs(dx), Math.abs(dy)) >= cellCss() / 2) {
      gesture.axis = Math.abs(dx) > Math.abs(dy) ? 'x' : 'y';
    }
    if (gesture.axis === 'x') {
      const columns = Math.trunc(dx / cellCss());
      for (; gesture.columns < columns; ++gesture.columns) {
        play(Key.Right);
      }
      for (; gesture.columns > columns; --gesture.columns) {
        play(Key.Left);
      }
    }
  });
  const end = (event) => {
    if (gesture?.id !== event.pointerId) {
      return;
    }
    const { axis, y } = gesture;
    gesture = null;
    if (event.type === 'pointercancel') {
      return;
    }
    const rows = Math.round((event.clientY - y) / cellCss());
    if (axis === '') {
      play(Key.Up);
    } else if (axis === 'y' && rows >= DropRows) {
      play(Key.Space);
    } else if (axis === 'y' && rows > 0) {
      for (let i = 0; i < rows; ++i) {
        play(Key.Down);
      }
    }
  };
  well.addEventListener('pointerup', end);
  well.addEventListener('pointercancel', end);
}

// The main window's pause box, which a touch screen's caption has: it pauses as the finger
// lifts, not on the click that follows, which a browser may keep back after a swipe on the
// well; a click with no pointer behind it is assistive technology pressing it.
export function pauseBox(node, pause) {
  node.addEventListener('pointerdown', (event) => event.preventDefault());
  node.addEventListener('pointerup', (event) => {
    if (event.button === 0) {
      pause();
    }
  });
  node.addEventListener('click', (event) => {
    if (event.detail === 0) {
      pause();
    }
  });
}
