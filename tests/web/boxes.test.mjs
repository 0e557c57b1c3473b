// The boxes inside the page: the about box's places and how it closes, what a box keeps
// from the game under it, and the menu bar worked by the mouse and by the keyboard; in
// Chromium at two densities and in Firefox at one (BRUSKO_BROWSER).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  canvasPixels,
  centreOf,
  chord,
  clickText,
  count,
  dropsToGameOver,
  focused,
  labels,
  aboutBox as about,
  mainWindow as main,
  openGame,
  oracle,
  openPage,
  play,
  start,
  started,
  textOf,
} from './harness.mjs';

let session;
before(async () => {
  session = await start();
});
after(async () => {
  await session.stop();
});

// Firefox opens its boxes at ratio 1; the denser screens are Chromium's to check.
const scales = process.env.BRUSKO_BROWSER === 'firefox' ? [1] : [1, 2];

const frameOf = (page, selector) =>
  page.evaluate((s) => {
    const box = document.querySelector(s).getBoundingClientRect();
    return [box.left, box.top, box.width, box.height].map((v) => Math.round(v * devicePixelRatio));
  }, selector);
const aboutShown = async (page) => (await count(page, about)) === 1;

const openAbout = async (page) => {
  await clickText(page, '.menu-title', 'Справка');
  await clickText(page, '.menu-item', 'О программе');
  await page.waitForSelector(`${about}:not([hidden])`);
};

// Centred on the main window, halves truncated toward zero, as the core's rule has it.
const assertCentred = (box, window) => {
  assert.deepEqual(box.slice(0, 2), [
    window[0] + Math.trunc((window[2] - box[2]) / 2),
    window[1] + Math.trunc((window[3] - box[3]) / 2),
  ]);
};

for (const scale of scales) {
  test(`the about box opens centred, moves by its caption and reopens where it was left, devicePixelRatio ${scale}`, async () => {
    const { close, page, errors } = await openGame(session, { scale });
    await openAbout(page);
    const first = await frameOf(page, about);
    assertCentred(first, await frameOf(page, main));
    assert.deepEqual(first.slice(2), [279 * scale, 217 * scale]);
    assert.equal(await focused(page), 'ОК');
    await page.keyboard.press('Escape');
    assert.equal(await aboutShown(page), true, 'Escape does nothing');

    const caption = await centreOf(page, `${about} .caption-text`);
    await page.mouse.move(caption.x, caption.y);
    await page.mouse.down();
    await page.mouse.move(caption.x - 37, caption.y + 23, { steps: 3 });
    await page.mouse.up();
    await page.keyboard.press('Enter');
    assert.equal(await aboutShown(page), false, 'Enter presses ОК');

    await openAbout(page);
    const second = await frameOf(page, about);
    assert.deepEqual(second.slice(0, 2), [first[0] - 37 * scale, first[1] + 23 * scale]);
    await clickText(page, `${about} button`, 'ОК');
    assert.equal(await aboutShown(page), false);
    assert.deepEqual(errors, []);
    await close();
  });
}

// The about box is built after the first frame, once its title's face has come; shown
// before that, it is built as it opens and laid out again when the face comes (where the
// system's own Arial measures alike, only the building shows). The face is held back by
// the driver's routing, which only Chromium's driver offers.
test('an about box shown before its title face has come is built as it opens, and is right once the face comes', {
  skip: process.env.BRUSKO_BROWSER === 'firefox',
}, async () => {
  const title = `${about} .client .label`;
  const settled = await openGame(session);
  await openAbout(settled.page);
  const expected = [await frameOf(settled.page, about), await frameOf(settled.page, title)];
  await settled.close();

  const { close, page, errors } = await openPage(session);
  let release = () => {};
  const held = new Promise((resolve) => {
    release = resolve;
  });
  await page.route('**/title.woff2', async (route) => {
    await held;
    await route.continue();
  });
  // Not to the load event, which waits for the face.
  await page.goto(`${session.url}?seed=1`, { waitUntil: 'commit' });
  await started(page);
  await openAbout(page);
  assert.equal(await page.evaluate(() => document.fonts.status), 'loading');
  release();
  await page.waitForFunction(() => document.fonts.status === 'loaded');
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
  assert.deepEqual([await frameOf(page, about), await frameOf(page, title)], expected);
  assert.deepEqual(errors, []);
  await close();
});

// The close box's top edge as drawn, and where its cross stands in it, in device pixels.
const closeBoxLook = (page, window) =>
  page.evaluate((s) => {
    const node = document.querySelector(`${s} .caption-close`);
    const box = node.getBoundingClientRect();
    const cross = node.querySelector('span').getBoundingClientRect();
    const edge = getComputedStyle(node.querySelector(':scope > .stroke')).backgroundColor;
    return {
      edge,
      cross: [cross.left - box.left, cross.top - box.top].map((v) => v * devicePixelRatio),
    };
  }, window);
const White = 'rgb(255, 255, 255)';
const DarkShadow = 'rgb(64, 64, 64)';

for (const scale of scales) {
  test(`the close box is pushed in while held down over it and closes only when let go there, devicePixelRatio ${scale}`, async () => {
    const { close, page, errors } = await openGame(session, { scale });
    await openAbout(page);
    const raised = await closeBoxLook(page, about);
    assert.equal(raised.edge, White);
    const pushed = { edge: DarkShadow, cross: raised.cross.map((v) => v + scale) };
    const at = await centreOf(page, `${about} .caption-close`);
    const steps = [
      ['pressed', () => page.mouse.down(), pushed],
      ['moved off', () => page.mouse.move(at.x - 40, at.y + 30), raised],
      ['moved back', () => page.mouse.move(at.x, at.y), pushed],
      ['moved off again', () => page.mouse.move(at.x, at.y + 60), raised],
      ['let go off it', () => page.mouse.up(), raised],
    ];
    await page.mouse.move(at.x, at.y);
    for (const [step, act, look] of steps) {
      await act();
      assert.deepEqual(await closeBoxLook(page, about), look, step);
    }
    assert.equal(await aboutShown(page), true, 'let go off the close box');
    await clickText(page, `${about} .caption-close`);
    assert.equal(await aboutShown(page), false, 'let go over it');
    assert.deepEqual(errors, []);
    await close();
  });
}

test('only the front-most window wears the active caption', async () => {
  const { close, page, errors } = await openGame(session);
  const captions = () =>
    page.evaluate(() =>
      [...document.querySelectorAll('.window:not([hidden])')].map((w) => {
        const caption = w.querySelector('.caption');
        return [
          w.getAttribute('aria-label'),
          getComputedStyle(caption).backgroundImage.match(/rgb\([^)]*\)/)[0],
          getComputedStyle(caption.querySelector('.caption-text')).color,
        ];
      }),
    );
  const active = ['rgb(0, 0, 128)', White];
  const inactive = ['rgb(128, 128, 128)', 'rgb(212, 208, 200)'];
  const title = 'Morvane - Brusko';
  assert.deepEqual(await captions(), [[title, ...active]]);
  await openAbout(page);
  assert.deepEqual(await captions(), [
    [title, ...inactive],
    ['О программе', ...active],
  ]);
  await page.keyboard.press('Enter');
  await page.keyboard.press('F2');
  assert.deepEqual(await captions(), [
    [title, ...inactive],
    ['Бруско', ...active],
  ]);
  await page.keyboard.press('Enter');
  assert.deepEqual(await captions(), [[title, ...active]]);
  assert.deepEqual(errors, []);
  await close();
});

// The about box is wider than the main window: in a viewport that holds the main window at
// the screen's zoom but not the box, the box opens at the zoom it fits at, and takes the
// page's zoom again when the viewport grows. A denser screen's case, Chromium's to check.
test("an about box too wide for the viewport at the page's zoom opens at the zoom that fits, in view", {
  skip: process.env.BRUSKO_BROWSER === 'firefox',
}, async () => {
  const { close, page, errors } = await openGame(session, { scale: 2, width: 270, height: 600 });
  assert.deepEqual((await frameOf(page, main)).slice(2), [261 * 2, 365 * 2], 'the main window');
  await openAbout(page);
  const narrow = await frameOf(page, about);
  assert.deepEqual(narrow.slice(2), [279, 217]);
  assert.ok(narrow[0] >= 0 && narrow[0] + narrow[2] <= 540, `${narrow} in view`);
  assertCentred(narrow, await frameOf(page, main));
  await page.setViewportSize({ width: 800, height: 600 });
  await page.waitForFunction(() => innerWidth === 800);
  await page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
  );
  const wide = await frameOf(page, about);
  assert.deepEqual(wide.slice(2), [558, 434]);
  assert.equal(await focused(page), 'ОК');
  await page.keyboard.press('Enter');
  assert.equal(await aboutShown(page), false);
  assert.deepEqual(errors, []);
  await close();
});

test('the about box closes only by ОК, by Enter or Space on it, or by its close box', async () => {
  const { close, page, errors } = await openGame(session);
  const ways = [
    ['Space', () => page.keyboard.press(' ')],
    ['Enter', () => page.keyboard.press('Enter')],
    ['a click on ОК', () => clickText(page, `${about} button`, 'ОК')],
    ['its close box', () => clickText(page, `${about} .caption-close`)],
  ];
  for (const [way, closeIt] of ways) {
    await openAbout(page);
    for (const other of ['.caption-text', '.client .label', '.client .picture']) {
      await clickText(page, `${about} ${other}`);
    }
    await page.keyboard.press('Escape');
    await page.keyboard.press('a');
    assert.equal(await aboutShown(page), true, `before ${way}`);
    await closeIt();
    assert.equal(await aboutShown(page), false, way);
  }
  assert.deepEqual(errors, []);
  await close();
});

test('under the about box a running game goes on and takes no keys or menu commands', async () => {
  const seed = 9;
  const { close, page } = await openGame(session, { seed });
  await chord(page, 'Alt', 'KeyC'); // Alt+С on a Russian keyboard
  await page.keyboard.press('Enter');
  await page.waitForSelector(`${about}:not([hidden])`);
  await play(page, 'LLDT');
  await page.keyboard.press('F2');
  assert.equal(await count(page, '.message'), 0, 'F2 under the about box');
  const menu = await centreOf(page, '.menu-title', 'Игра');
  await page.mouse.click(menu.x, menu.y);
  assert.equal(await count(page, '.menu-list'), 0, 'the menu under the box');
  await play(page, 'UTT');
  await page.keyboard.press('Enter');
  const expected = oracle(seed, 'TTT');
  assert.deepEqual(await labels(page), expected.labels);
  assert.equal(await canvasPixels(page, 'Image1'), expected.Image1.pixels);
  await close();
});

test('a game can end under the about box, and "Game Over!" opens over it, centred, and closes by its close box', async () => {
  const seed = 5;
  const drops = dropsToGameOver(seed, 'T');
  const { close, page } = await openGame(session, { seed });
  await play(page, 'S'.repeat(drops));
  await openAbout(page);
  await play(page, 'T');
  await page.waitForSelector('.message');
  assertCentred(await frameOf(page, '.message'), await frameOf(page, main));
  assert.match(await textOf(page, '.message'), /Game Over!/);
  await clickText(page, '.message .caption-close');
  assert.equal(await count(page, '.message'), 0);
  assert.equal(await aboutShown(page), true);
  await page.keyboard.press('Enter');
  assert.equal(await aboutShown(page), false);
  await close();
});

test('the New question by the keyboard: Yes is the default, No keeps a paused game paused', async () => {
  const seed = 4;
  const { close, page } = await openGame(session, { seed });
  await play(page, 'LTP');
  await page.keyboard.press('F2');
  assert.match(await textOf(page, '.message'), /Вы действительно хотите начать новую игру\?/);
  assertCentred(await frameOf(page, '.message'), await frameOf(page, main));
  assert.equal(await textOf(page, '.message .caption-text'), 'Бруско');
  assert.equal(await focused(page), 'Да');
  await page.keyboard.press('Escape');
  assert.equal(await count(page, '.message'), 1, 'Escape does not answer it');
  await clickText(page, '.message .caption-close');
  assert.equal(await count(page, '.message'), 1, 'nor does its close box');
  // Which is drawn disabled: a grey cross etched in white one pixel below and right of it,
  // and not pushed in when pressed.
  await page.mouse.down();
  assert.deepEqual(
    await page.evaluate(() => {
      const node = document.querySelector('.message .caption-close');
      const style = getComputedStyle(node);
      return [style.color, style.textShadow, node.querySelector('.stroke').style.background];
    }),
    ['rgb(128, 128, 128)', `${White} 1px 1px 0px`, White],
  );
  await page.mouse.up();
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  assert.deepEqual(await labels(page), ['Очки: 0', 'Скорость: 1', 'Пауза!']);
  await play(page, 'TT');
  assert.equal(await canvasPixels(page, 'Image1'), oracle(seed, 'LTPN').Image1.pixels);

  // Alt+И opens Игра at Новая: the menu by its access keys.
  await chord(page, 'Alt', 'KeyB');
  assert.equal(await textOf(page, '.menu-item.active'), 'Новая\nF2');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  assert.deepEqual(await labels(page), ['Очки: 0', 'Скорость: 1', '']);
  assert.equal(await canvasPixels(page, 'Image1'), oracle(seed, 'LTPY').Image1.pixels);
  await close();
});

test('F10 and the arrows walk both menus over the separator both ways, and Enter runs what is lit', async () => {
  const { close, page, errors } = await openGame(session, { seed: 6 });
  const walk = [
    ['F10', null],
    ['ArrowDown', 'Новая'],
    ['ArrowDown', 'Выход'],
    ['ArrowDown', 'Новая'],
    ['ArrowUp', 'Выход'],
    ['ArrowUp', 'Новая'],
    ['ArrowRight', 'О программе'],
    ['ArrowDown', 'О программе'],
    ['ArrowUp', 'О программе'],
    ['ArrowRight', 'Новая'],
    ['ArrowLeft', 'О программе'],
    ['ArrowLeft', 'Новая'],
    ['ArrowUp', 'Выход'],
  ];
  for (const [key, item] of walk) {
    await page.keyboard.press(key);
    const shown = await page.evaluate(
      () =>
        document
          .querySelector('.menu-list:not([hidden]) .menu-item.active')
          ?.innerText.split('\n')[0] ?? null,
    );
    assert.equal(shown, item, `after ${key}`);
  }
  // Up from Выход over the separator to Новая, and Enter asks the New question.
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Enter');
  assert.match(await textOf(page, '.message'), /новую игру/);
  await page.keyboard.press('Enter');
  assert.deepEqual(errors, []);
  await close();
});
