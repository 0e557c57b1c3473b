// Playing the page by touch on a phone's screen in Chromium: gestures on the well against the
// windowless game's account of the same keys, the menus and boxes by taps, the window laid
// out again, whole and centred, as the screen turns, and the caption's buttons as assistive
// technology has them.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  canvasPixels,
  centreOf,
  count,
  labels,
  aboutBox,
  mainWindow,
  openGame,
  oracle,
  runClock,
  start,
  textOf,
} from './harness.mjs';

let session;
before(async () => {
  session = await start('chromium');
});
after(async () => {
  await session.stop();
});

// The designed outer size of the main window in the page's frame, and of the about box.
const MainOuter = [261, 365];

const phone = (scale, width = 375, height = 667) => ({
  scale,
  width,
  height,
  touch: true,
  init: countEnds,
});

// Counts the touches the page has seen end, so a test waits for each gesture to be handled
// before it lets the clock run: the browser delivers touches on its own schedule.
const countEnds = () => {
  window.touchesEnded = 0;
  window.taps = 0;
  document.addEventListener('pointerup', () => ++window.touchesEnded, true);
  document.addEventListener('click', () => ++window.taps, true);
};

// Fingers on the screen, in CSS pixels, through the browser's own touch input.
async function fingers(page) {
  const cdp = await page.context().newCDPSession(page);
  const touch = async (type, points) => {
    if (type === 'touchStart') {
      // A finger comes down a moment after the last went up, as no hand is faster: the
      // browser tells a tap from a drag by its own timing.
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map(([x, y]) => ({ x, y })),
    });
  };
  // A tap on a control ends in a click, which comes after the touch has ended; a tap on
  // the well, whose touches the page keeps for itself, in none.
  const lift = async (tapped) => {
    const [ended, taps] = await page.evaluate(() => [window.touchesEnded, window.taps]);
    await touch('touchEnd', []);
    await page.waitForFunction((n) => window.touchesEnded > n, ended);
    if (tapped) {
      // What the click did is for the test to check; a click that never comes fails there.
      await page.waitForFunction((t) => window.taps > t, taps, { timeout: 5000 }).catch(() => {});
    }
  };
  return {
    async drag(from, by, steps = 6) {
      await touch('touchStart', [from]);
      for (let i = 1; i <= steps; ++i) {
        await touch('touchMove', [[from[0] + (by[0] * i) / steps, from[1] + (by[1] * i) / steps]]);
      }
      // The finger rests before it lifts, so the drag leaves no fling behind to swallow the
      // next tap.
      await new Promise((resolve) => setTimeout(resolve, 60));
      await touch('touchMove', [[from[0] + by[0], from[1] + by[1]]]);
      await lift(false);
    },
    async tap(at, control = true) {
      await touch('touchStart', [at]);
      await lift(control);
    },
  };
}

// The well's middle and a cell's size on the screen, in CSS pixels.
const wellOf = (page) =>
  page.evaluate(() => {
    const well = document.querySelector('[role="application"] canvas');
    const box = well.getBoundingClientRect();
    return {
      x: box.x + box.width / 2,
      y: box.y + box.height / 3,
      cell: (box.width / well.width) * 15,
    };
  });

// Each of the oracle's letters as a gesture: a sideways drag of a little over a cell for L
// and R, a tap for U, a drag of one row down for D, a swipe of five rows down for S, the
// pause control for P, and for T the clock.
async function playByTouch(page, events) {
  const hand = await fingers(page);
  for (const event of events) {
    const { x, y, cell } = await wellOf(page);
    if (event === 'L' || event === 'R') {
      await hand.drag([x, y], [(event === 'L' ? -1.3 : 1.3) * cell, 0.2 * cell]);
    } else if (event === 'U') {
      await hand.tap([x, y], false);
    } else if (event === 'D') {
      await hand.drag([x, y], [0.1 * cell, 1.2 * cell]);
    } else if (event === 'S') {
      await hand.drag([x, y], [0, 5 * cell], 3);
    } else if (event === 'P') {
      await hand.tap(Object.values(await centreOf(page, '.caption-pause')), false);
    } else if (event === 'T') {
      await runClock(page, 500);
    }
  }
}

const tapOn = async (page, selector, text = null, control = true) => {
  const at = await centreOf(page, selector, text);
  assert.notEqual(at, null, `${selector} ${text ?? ''} on show`);
  await (await fingers(page)).tap([at.x, at.y], control);
};

const frameOf = (page, selector) =>
  page.evaluate((s) => {
    const box = document.querySelector(s).getBoundingClientRect();
    return [box.left, box.top, box.width, box.height];
  }, selector);

// Waits until the page has taken a new viewport size and laid its windows out for it.
async function viewportIs(page, width, height) {
  for (let i = 0; i < 50; ++i) {
    if (await page.evaluate(([w, h]) => innerWidth === w && innerHeight === h, [width, height])) {
      // The resize event is dispatched in the next rendering step, before its animation
      // frame callbacks: after two frames the page has laid its windows out again.
      await page.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
      );
      return;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const now = await page.evaluate(() => [innerWidth, innerHeight]);
  assert.fail(`the viewport never became ${width} × ${height}, but ${now}`);
}

// The largest whole zoom that shows the whole window in the viewport: on a desktop up to the
// screen's own, on a touch screen any.
const fittingZoom = (scale, width, height, touch) => {
  let zoom = touch ? 100 : Math.max(1, Math.round(scale));
  while (
    zoom > 1 &&
    (MainOuter[0] * zoom > width * scale || MainOuter[1] * zoom > height * scale)
  ) {
    --zoom;
  }
  return zoom;
};

// On a touch screen the window stands centred, in device pixels, halves truncated; on a
// desktop only in view.
const assertWholeAtFittingZoom = async (page, scale, width, height, what, touch = true) => {
  const zoom = fittingZoom(scale, width, height, touch);
  const [left, top, w, h] = await frameOf(page, mainWindow);
  // In device pixels, as the browser lays out CSS pixels to a 64th.
  const device = (cssPixels) => Math.round(cssPixels * scale);
  assert.deepEqual([device(w), device(h)], [MainOuter[0] * zoom, MainOuter[1] * zoom], what);
  assert.ok(left >= 0 && top >= 0 && left + w <= width && top + h <= height, `${what}: in view`);
  if (touch) {
    const centred = (room, length) => Math.trunc((room * scale - length * zoom) / 2);
    assert.deepEqual(
      [device(left), device(top)],
      [centred(width, MainOuter[0]), centred(height, MainOuter[1])],
      `${what}: centred`,
    );
  }
};

for (const scale of [2, 3]) {
  test(`a game played by gestures on a phone is the keyed game, devicePixelRatio ${scale}`, async () => {
    const seed = 7;
    const events = 'LLUTTRRRDSTTLUUSTTPLRUDSPTTRRRRRSD';
    const { close, page, errors } = await openGame(session, { seed, ...phone(scale) });
    await assertWholeAtFittingZoom(page, scale, 375, 667, 'portrait');
    await playByTouch(page, events);
    const expected = oracle(seed, events);
    assert.deepEqual(await labels(page), expected.labels);
    for (const name of ['Image1', 'Image2']) {
      assert.ok((await canvasPixels(page, name)) === expected[name].pixels, name);
    }
    // Nothing scrolled, zoomed or was selected under the fingers.
    assert.deepEqual(
      await page.evaluate(() => [scrollX, scrollY, visualViewport.scale, `${getSelection()}`]),
      [0, 0, 1, ''],
    );
    assert.deepEqual(errors, []);
    await close();
  });
}

test('a drag across several columns moves the figure a column a cell as the finger goes', async () => {
  const seed = 7;
  const { close, page } = await openGame(session, { seed, ...phone(2) });
  await playByTouch(page, 'TT');
  const { x, y, cell } = await wellOf(page);
  await (await fingers(page)).drag([x, y], [-3.4 * cell, 0], 12);
  assert.ok((await canvasPixels(page, 'Image1')) === oracle(seed, 'TTLLL').Image1.pixels);
  await close();
});

test('the menus and both boxes work by taps', async () => {
  const seed = 12;
  const { close, page, errors } = await openGame(session, { seed, ...phone(2) });
  await playByTouch(page, 'TTS');
  await tapOn(page, '.menu-title', 'Справка');
  await tapOn(page, '.menu-item', 'О программе');
  assert.equal(await count(page, aboutBox), 1);
  await tapOn(page, `${aboutBox} button`, 'ОК');
  assert.equal(await count(page, aboutBox), 0);
  await tapOn(page, '.menu-title', 'Игра');
  await tapOn(page, '.menu-item > span:first-child', 'Новая');
  assert.match(await textOf(page, '.message'), /новую игру/);
  await tapOn(page, '.message button', 'Нет');
  assert.ok((await canvasPixels(page, 'Image1')) === oracle(seed, 'TTSN').Image1.pixels);
  await tapOn(page, '.menu-title', 'Игра');
  await tapOn(page, '.menu-item > span:first-child', 'Новая');
  await tapOn(page, '.message button', 'Да');
  assert.deepEqual(await labels(page), oracle(seed, 'TTSY').labels);
  assert.ok((await canvasPixels(page, 'Image1')) === oracle(seed, 'TTSY').Image1.pixels);
  assert.deepEqual(errors, []);
  await close();
});

test('turned, the phone shows the window whole again, the about box where it stood against it', async () => {
  const scale = 2;
  const { close, page, errors } = await openGame(session, phone(scale));
  await tapOn(page, '.menu-title', 'Справка');
  await tapOn(page, '.menu-item', 'О программе');
  const frames = async () => [await frameOf(page, mainWindow), await frameOf(page, aboutBox)];
  const [main, about] = await frames();
  const offset = [about[0] - main[0], about[1] - main[1]];
  // Kept against the main window, and moved the least that brings it into view where it
  // would stand out of it.
  const fit = (place, length, room) => Math.max(Math.min(place, room - length), 0);
  for (const [width, height] of [
    [667, 375],
    [375, 667],
  ]) {
    await page.setViewportSize({ width, height });
    await viewportIs(page, width, height);
    await assertWholeAtFittingZoom(page, scale, width, height, `${width} × ${height}`);
    const [nowMain, nowAbout] = await frames();
    assert.deepEqual(
      nowAbout.slice(0, 2),
      [fit(nowMain[0] + offset[0], about[2], width), fit(nowMain[1] + offset[1], about[3], height)],
      `${width} × ${height}: the about box`,
    );
  }
  assert.deepEqual(errors, []);
  await close();
});

test('a desktop page narrowed to a phone’s width places the window again, whole', async () => {
  const { close, page } = await openGame(session, { width: 1280, height: 800 });
  await assertWholeAtFittingZoom(page, 1, 1280, 800, 'wide', false);
  // At the designed place, where the page has room for it.
  assert.deepEqual((await frameOf(page, mainWindow)).slice(0, 2), [225, 134]);
  assert.equal(await count(page, '.caption-pause'), 0, 'a pause box without a touch screen');
  await page.setViewportSize({ width: 375, height: 667 });
  await viewportIs(page, 375, 667);
  await assertWholeAtFittingZoom(page, 1, 375, 667, 'narrowed', false);
  await close();
});

test('on a touch screen the well takes no browser gesture and the caption has a pause control', async () => {
  const { close, page } = await openGame(session, phone(2));
  const styles = await page.evaluate(() =>
    ['html', 'body', '[role="application"] canvas'].map((s) => {
      const style = getComputedStyle(document.querySelector(s));
      return [style.touchAction, style.userSelect];
    }),
  );
  assert.deepEqual(styles, [
    ['none', 'none'],
    ['none', 'none'],
    ['none', 'none'],
  ]);
  // Beside the close box, as large, and clear of the title.
  const main = mainWindow;
  const [title, pause, closeBox] = await Promise.all(
    ['.caption-text', '.caption-pause', '.caption-close'].map((s) => frameOf(page, `${main} ${s}`)),
  );
  assert.deepEqual(pause.slice(1), closeBox.slice(1));
  assert.ok(pause[0] + pause[2] < closeBox[0], `${pause} left of ${closeBox}`);
  assert.ok(title[0] + title[2] < pause[0], `${title} left of ${pause}`);
  await tapOn(page, '.caption-pause', null, false);
  assert.equal((await labels(page))[2], 'Пауза!');
  await tapOn(page, '.caption-pause', null, false);
  assert.equal((await labels(page))[2], '');
  await close();
});

// What assistive technology is told, from the browser's own accessibility tree: the caption's
// cross and bars are buttons named in words. Pressed as it presses them, by a click with no
// pointer behind it, they pause the game and close the about box.
test('the caption’s close and pause boxes are buttons named in Russian to assistive technology', async () => {
  const { close, page, errors } = await openGame(session, phone(2));
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const buttons = nodes
    .filter((node) => !node.ignored && node.role?.value === 'button')
    .map((node) => node.name?.value);
  assert.deepEqual(buttons.filter((name) => name === 'Закрыть' || name === 'Пауза').sort(), [
    'Закрыть',
    'Пауза',
  ]);
  const press = (window, name) =>
    page.evaluate(
      ([w, n]) => document.querySelector(`${w} [aria-label="${n}"]`).click(),
      [window, name],
    );
  await press(mainWindow, 'Пауза');
  assert.equal((await labels(page))[2], 'Пауза!');
  await tapOn(page, '.menu-title', 'Справка');
  await tapOn(page, '.menu-item', 'О программе');
  await press(aboutBox, 'Закрыть');
  assert.equal(await count(page, aboutBox), 0);
  assert.deepEqual(errors, []);
  await close();
});
