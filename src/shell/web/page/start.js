// The page's start-up: loads the program, hands it the page's calls, starts it and says so
// with a ready event on the document, then follows the page's visibility and viewport.
import createBrusko from './brusko.js';
import { aboutBox, closeAboutBox, initBoxes, message, openBox, showActive } from './boxes.js';
import { showClosed } from './closed.js';
import * as frames from './frames.js';
import { listenToKeys, pauseBox, playByTouch } from './input.js';
import { addMenu, closeMenus, menuBar } from './menus.js';
import { Key, Role, Screen, Window } from './numbers.js';
import { startTimer, stopTimer } from './timer.js';
import { followViewport, followVisibility, metrics } from './viewport.js';

// A seed makes the figures the same every time, a game to play again; without one they
// come from the clock.
const seedText = new URLSearchParams(location.search).get('seed');
const seed = seedText !== null && /^\d{1,9}$/.test(seedText) ? Number(seedText) : -1;
// A screen a finger works has no Pause key: the program gives its caption a pause box.
const screen = navigator.maxTouchPoints > 0 ? Screen.Touch : Screen.Desktop;

let program = null;
let bar = null;
let wellCell = 0;

const running = () => program !== null;
const command = (c) => program._brusko_command(c);
const play = (key) => program._brusko_key(key);

// What the front end calls (library.js), each with a window's number (Window) where it
// names one.
const page = {
  window(index, w) {
    if (index === Window.Main) {
      const built = frames.frameWindow(index, w, () => command(w.closeCommand));
      bar ??= menuBar(built.frame, command);
      frames.place(bar, ...w.menuBar);
    } else if (index === Window.AboutBox && frames.windows[index] === undefined) {
      aboutBox(frames.frameWindow(index, w, () => closeAboutBox(index)));
    } else {
      frames.frameWindow(index, w);
    }
  },
  menu: addMenu,
  element(index, e) {
    const [node, built] = frames.element(index, e);
    if (built && e.role === Role.CloseButton) {
      node.addEventListener('click', () => closeAboutBox(index));
    } else if (built && e.role === Role.PauseBox) {
      pauseBox(node, () => play(Key.Pause));
    } else if (built && e.cell !== undefined) {
      playByTouch(node, () => wellCell, play);
    }
    wellCell = e.cell ?? wellCell;
  },
  textExtent: frames.textExtent,
  label: frames.label,
  message,
  openBox,
  startTimer: (milliseconds) => startTimer(milliseconds, () => program._brusko_tick()),
  stopTimer,
  windowFrame: frames.windowFrame,
  show: frames.show,
  close(record) {
    program = null;
    stopTimer();
    closeMenus();
    showClosed(record);
  },
};

listenToKeys((code) => program._brusko_key_down(code) !== 0, running);
initBoxes({
  aboutBoxClosed: (left, top) => program._brusko_about_box_closed(left, top),
  messageClosed: (result) => program._brusko_message_closed(result),
});

// The module the page's head started compiling (index.html) is instantiated here, or
// compiled now from the bytes where a server gave it a type that does not let it compile as
// it comes. The program starts without waiting for the dialog face, which came with the
// script; a text measured before its face has come is measured again when it has
// (frames.js).
const compiled = window.bruskoCompiled.catch(() =>
  fetch('brusko.wasm')
    .then((response) => response.arrayBuffer())
    .then((bytes) => WebAssembly.compile(bytes)),
);
program = await createBrusko({
  page,
  instantiateWasm(imports, receive) {
    compiled.then((module) => WebAssembly.instantiate(module, imports)).then(receive);
    return {};
  },
});
program._brusko_start(...metrics(), screen, seed);
showActive();
document.dispatchEvent(new Event('ready'));

followVisibility((hidden) => program?._brusko_suspend(hidden ? 1 : 0));
followViewport((...now) => program?._brusko_resize(...now));

// Work the first frame does not wait for: a task after the frame has been painted.
const afterFirstFrame = (work) => requestAnimationFrame(() => setTimeout(work));

// The about box is not in the first frame, nor is its title's face: the face is fetched
// after it, and the box built once it is there (or as it is first shown, should that come
// sooner).
afterFirstFrame(() => {
  for (const face of document.fonts) {
    face.load();
  }
  document.fonts.ready.then(() => program?._brusko_lay_out_about_box());
});

// The worker fetches every file once more to keep them: after the game is on screen.
if ('serviceWorker' in navigator) {
  afterFirstFrame(() => navigator.serviceWorker.register('service-worker.js'));
}
