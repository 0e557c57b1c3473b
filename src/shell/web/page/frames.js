// The windows' frames and elements as the front end describes them, placed in whole device
// pixels, and the canvases that show the surfaces.
import { Kind, Role, Window } from './numbers.js';
import { pressable } from './press.js';

let ratio = window.devicePixelRatio || 1;
// The windows by the front end's number: the main window, the about box, a message box.
export const windows = [];
const canvases = [];
// The main window's labels the game writes to, by their LabelId.
const labels = [];
// The last record of each element, for the looks it changes between.
const records = new WeakMap();
const measure = document.createElement('canvas').getContext('2d');

// Places and sizes come in device pixels; whole ones stay whole at any ratio.
export const px = (devicePixels) => `${devicePixels / ratio}px`;
export const devicePixels = (cssPixels) => Math.round(cssPixels * ratio);
export const setRatio = (value) => {
  ratio = value;
};

export const create = (tag, className, parent) => {
  const node = document.createElement(tag);
  if (className) {
    node.className = className;
  }
  parent?.appendChild(node);
  return node;
};

export const place = (node, left, top, width, height) => {
  node.style.left = px(left);
  node.style.top = px(top);
  if (width !== undefined) {
    node.style.width = px(width);
    node.style.height = px(height);
  }
};

const fontOf = (family, pixels, bold) => `${bold ? 'bold ' : ''}${px(pixels)} "${family}"`;

// The classes the style sheet draws each kind and role of element by.
const kindClasses = {
  [Kind.Panel]: 'panel',
  [Kind.Picture]: 'picture',
  [Kind.Canvas]: 'canvas',
  [Kind.Label]: 'label',
  [Kind.EtchedLine]: 'etched',
  [Kind.Button]: 'button',
};
const roleClasses = {
  [Role.Caption]: 'caption',
  [Role.CaptionText]: 'caption-text',
  [Role.CloseBox]: 'caption-close',
  [Role.PauseBox]: 'caption-pause',
};

// The colours, the dialog font and the zoom the style sheet draws the desktop, menus,
// buttons, boxes and the captions' states with, from the main window's record: each colour
// as the custom property of its name ("captionStart" as --caption-start).
const setLook = (look, zoom) => {
  const root = document.documentElement.style;
  root.setProperty('--zoom', String(zoom / ratio));
  for (const [name, colour] of Object.entries(look.colours)) {
    root.setProperty(`--${name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}`, colour);
  }
  root.setProperty('--font', `${px(look.pixels)} "${look.family}", sans-serif`);
};

// The program's picture, as the caption and the about box show it.
const picture = (className, parent) => {
  const node = create('img', className, parent);
  node.src = 'icon.png';
  node.alt = '';
  node.draggable = false;
  return node;
};

// A window's frame and its client area, empty: its caption and bevels are elements the
// front end adds to the frame. closeBox is what the caption's close box does. To assistive
// technology the main window is the application, which takes the keys itself, and the
// others are dialogs, each named by its caption's title.
export function windowShell(index, closeBox) {
  if (windows[index] === undefined) {
    const frame = create('div', 'window', document.body);
    frame.setAttribute('role', index === Window.Main ? 'application' : 'dialog');
    const client = create('div', 'client', frame);
    windows[index] = { frame, client, closeBox, elements: new Map(), buttons: [] };
  }
  return windows[index];
}

// A window built the first time and placed with its client area, laid out again after.
export function frameWindow(index, w, closeBox) {
  if (w.look !== undefined) {
    setLook(w.look, w.zoom);
  }
  const built = windowShell(index, closeBox);
  // A box may stand at a lower zoom than the main window where only that fits.
  built.frame.style.setProperty('--zoom', String(w.zoom / ratio));
  Object.assign(built, {
    left: w.left,
    top: w.top,
    width: w.width,
    height: w.height,
    zoom: w.zoom,
  });
  place(built.frame, w.left, w.top, w.width, w.height);
  place(built.client, ...w.client);
  return built;
}

// Moves a window's frame, keeping its size.
export function moveWindow(index, left, top) {
  const w = windows[index];
  w.left = left;
  w.top = top;
  place(w.frame, left, top);
}

// A window's outer left, top, width and height.
export function windowFrame(index) {
  const w = windows[index];
  return w === undefined ? [0, 0, 0, 0] : [w.left, w.top, w.width, w.height];
}

const drawStrokes = (node, strokes) => {
  for (const old of node.querySelectorAll(':scope > .stroke')) {
    old.remove();
  }
  for (const s of strokes) {
    const stroke = create('div', 'stroke', node);
    place(stroke, s.left, s.top, s.width, s.height);
    stroke.style.background = s.color;
  }
};

// The caption's buttons are buttons to assistive technology too, by the names the program
// gives them, which their cross and bars do not say.
const captionButton = (node, e) => {
  node.setAttribute('role', 'button');
  node.setAttribute('aria-label', e.spoken);
};

// A close box that closes its window is pushed in while the pointer holds it down; one that
// does not is greyed and takes no pointer at all.
function closeBox(w, e, node) {
  create('span', '', node).textContent = e.text;
  if (!e.enabled) {
    node.classList.add('disabled');
    node.setAttribute('aria-disabled', 'true');
    return;
  }
  const push = (down) => {
    const record = records.get(node);
    node.classList.toggle('pushed', down);
    drawStrokes(node, down ? record.pushed.strokes : record.strokes);
  };
  pressable(node, push, () => w.closeBox());
}

function build(w, e, parent) {
  let node;
  if (e.kind === Kind.Canvas) {
    node = create('canvas', '', parent);
    node.width = e.width / e.zoom;
    node.height = e.height / e.zoom;
    canvases[e.image] = node.getContext('2d', { alpha: false });
  } else if (e.kind === Kind.Picture) {
    node = picture('', parent);
  } else if (e.kind === Kind.Button) {
    node = create('button', '', parent);
    node.type = 'button';
    w.buttons.push(node);
  } else {
    node = create('div', '', parent);
  }
  node.classList.add(kindClasses[e.kind]);
  if (roleClasses[e.role] !== undefined) {
    node.classList.add(roleClasses[e.role]);
  }
  if (e.role === Role.CaptionText) {
    w.frame.setAttribute('aria-label', e.text);
  }
  if (e.spoken !== undefined) {
    captionButton(node, e);
  }
  if (e.role === Role.CloseBox) {
    closeBox(w, e, node);
  } else if (e.text !== '') {
    node.textContent = e.text;
  }
  if (e.kind === Kind.Label) {
    node.style.textAlign = e.centred ? 'center' : 'left';
    node.style.whiteSpace = e.wordWrap ? 'pre-wrap' : 'pre';
  }
  if (e.role === Role.GameLabel) {
    labels[e.label] = node;
  }
  w.elements.set(e.name, node);
  return node;
}

// Puts one element where the placement rule put it, with its font and bevel strokes, in the
// client area or, drawn under it, in the frame; returns the node, for what the page adds to
// it, and whether it was built now rather than placed again.
export function element(index, e) {
  const w = windows[index];
  const container = e.inFrame ? w.frame : w.client;
  const parent = w.elements.get(e.parent) ?? container;
  let node = w.elements.get(e.name);
  const built = node === undefined;
  if (built) {
    node = build(w, { ...e, zoom: w.zoom }, parent);
    if (parent === w.frame) {
      w.frame.insertBefore(node, w.client);
    }
  }
  place(node, e.left, e.top, e.width, e.height);
  if (e.text !== '') {
    node.style.font = fontOf(e.family, e.pixels, e.bold);
  }
  if (e.pushed !== undefined) {
    node.style.setProperty('--push', px(e.pushed.shift));
  }
  records.set(node, e);
  drawStrokes(node, node.classList.contains('pushed') ? e.pushed.strokes : e.strokes);
  return [node, built];
}

// Set by the page: what to do when the faces have come after a text was measured while one
// was still coming.
let faceCome = () => {};
let awaitingFaces = false;
export const onFaceCome = (callback) => {
  faceCome = callback;
};

// The style sheet's line height of a label, read while the page is empty: read later, it
// would make the browser work out the style of every element built so far.
const labelLineHeight = Number(
  getComputedStyle(document.documentElement).getPropertyValue('--label-line-height'),
);

// A label's one line is as high as the style sheet's line height makes it. Which face is
// still coming is not asked: asking works out the style of the whole page too.
export function textExtent(t) {
  if (document.fonts.status !== 'loaded' && !awaitingFaces) {
    awaitingFaces = true;
    document.fonts.ready.then(() => {
      awaitingFaces = false;
      faceCome();
    });
  }
  measure.font = fontOf(t.family, t.pixels, t.bold);
  return [
    Math.ceil(measure.measureText(t.text).width * ratio),
    Math.ceil(t.pixels * labelLineHeight),
  ];
}

export function label(id, text) {
  labels[id].textContent = text;
}

// The pixels come as the canvas takes them; only the painted rectangle is put.
export function show(image, pixels, [left, top, width, height]) {
  canvases[image].putImageData(pixels, 0, 0, left, top, width, height);
}
