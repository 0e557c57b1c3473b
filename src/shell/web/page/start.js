// The page's start-up: loads the program with the page's faces, hands it the page's calls,
// runs its drop timer, and tells it when the page is hidden or its viewport changes.
import createBrusko from './brusko.js';
import { aboutBox, closeAboutBox, initBoxes, message, openBox, showActive } from './boxes.js';
import * as frames from './frames.js';
import { listenToKeys, pauseControl, playByTouch } from './input.js';
import { addMenu, closeMenus, menuBar } from './menus.js';
import { Key, Role, Window } from './numbers.js';

// A seed makes the figures the same every time; a player's page has none.
const seedText = new URLSearchParams(location.search).get('seed');
const seed = seedText !== null && /^\d{1,9}$/.test(seedText) ? Number(seedText) : -1;

let program = null;
let timer = 0;
let bar = null;
let pauseLabel = '';
let pause = null;
let wellCell = 0;

const running = () => program !== null;
const command = (c) => program._brusko_command(c);
const play = (key) => program._brusko_key(key);
const metrics = () => [window.devicePixelRatio || 1, window.innerWidth, window.innerHeight];

const stopTimer = () => {
  clearInterval(timer);
  timer = 0;
};

// What the front end calls (library.js), each with a window's number (Window) where it
// names one.
const page = {
  window(index, w) {
    if (index === Window.Main) {
      const built = frames.frameWindow(index, w, () => command(w.closeCommand));
      bar ??= menuBar(built.frame, command);
      frames.place(bar, ...w.menuBar);
      pauseLabel = w.pause;
    } else if (index === Window.AboutBox && frames.windows[index] === undefined) {
      aboutBox(frames.frameWindow(index, w, () => closeAboutBox(index)));
    } else {
      frames.frameWindow(index, w);
    }
  },
  menu: addMenu,
  element(index, e) {
    const node = frames.element(index, e);
    if (e.role === Role.CloseButton && !node.dataset.closes) {
      node.dataset.closes = 'yes';
      node.addEventListener('click', () => closeAboutBox(index));
    }
    // The pause control stands just left of the main window's close box, as large.
    if (index === Window.Main && e.role === Role.CloseBox) {
      pause ??= pauseControl(node.parentNode, pauseLabel, () => play(Key.Pause));
      frames.place(pause, e.left - e.width, e.top, e.width, e.height);
    }
    if (e.cell !== undefined && wellCell === 0) {
      playByTouch(node, () => wellCell, play);
    }
    wellCell = e.cell ?? wellCell;
  },
  textExtent: frames.textExtent,
  label: frames.label,
  message,
  openBox,
  startTimer(milliseconds) {
    stopTimer();
    timer = setInterval(() => program._brusko_tick(), milliseconds);
  },
  stopTimer,
  windowFrame: frames.windowFrame,
  show: frames.show,

  // A page cannot close its own tab: it says the game is closed and offers a new one.
  close(record) {
    program = null;
    stopTimer();
    closeMenus();
    for (const node of document.querySelectorAll('.window, .overlay')) {
      node.remove();
    }
    const closed = frames.create('div', 'closed', document.body);
    frames.create('p', '', closed).textContent = record.notice;
    const again = frames.create('button', '', closed);
    again.type = 'button';
    again.textContent = record.startAgain;
    again.addEventListener('click', () => location.reload());
    again.focus();
  },
};

listenToKeys((code) => program._brusko_key_down(code) !== 0, running);
initBoxes({
  aboutBoxClosed: (left, top) => program._brusko_about_box_closed(left, top),
  messageClosed: (result) => program._brusko_message_closed(result),
});

// The faces load while the program starts; a text measured before its face has come is
// measured again when it has (frames.js). The module the page's head started compiling
// (index.html) is instantiated here, or compiled now from the bytes where a server gave
// it a type that does not let it compile as it comes.
for (const face of document.fonts) {
  face.load();
}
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
const [ratio, width, height] = metrics();
frames.setRatio(ratio);
program._brusko_start(ratio, width, height, seed);
showActive();
document.body.dataset.zoom = String(program._brusko_zoom());

// A hidden page's timers are throttled: the program stops its drop timer until it is shown.
const suspend = () => program?._brusko_suspend(document.visibilityState === 'visible' ? 0 : 1);
suspend();
document.addEventListener('visibilitychange', suspend);

// A new size or density, a turned phone: the windows are laid out again to fit. So they
// are when a face a text was measured in has come.
const layOutAgain = () => {
  if (running()) {
    const [r, w, h] = metrics();
    frames.setRatio(r);
    program._brusko_resize(r, w, h);
    document.body.dataset.zoom = String(program._brusko_zoom());
  }
};
window.addEventListener('resize', layOutAgain);
frames.onFaceCome(layOutAgain);

// Work the first frame does not wait for: a task after the frame has been painted.
const afterFirstFrame = (work) => requestAnimationFrame(() => setTimeout(work));

// The about box is not in the first frame: it is built after it, once the faces are there
// (or as it is first shown, should that come sooner).
afterFirstFrame(() => document.fonts.ready.then(() => program?._brusko_lay_out_about_box()));

// The worker fetches every file once more to keep them: after the game is on screen.
if ('serviceWorker' in navigator) {
  afterFirstFrame(() => navigator.serviceWorker.register('service-worker.js'));
}
