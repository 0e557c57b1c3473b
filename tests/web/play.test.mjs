// Playing the page by keys and the clock: its canvases, labels and timer against the
// windowless game's account of the same seeded run, in Chromium at two densities and in
// Firefox at one (BRUSKO_BROWSER).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  canvasPixels,
  closeGameOver,
  count,
  dropsToGameOver,
  labels,
  openGame,
  openPage,
  oracle,
  play,
  screenPixels,
  start,
  started,
} from './harness.mjs';

let session;
before(async () => {
  session = await start();
});
after(async () => {
  await session.stop();
});

// Names the first pixel that differs rather than printing a whole surface.
function assertSamePixels(shown, expected, name) {
  if (shown === expected.pixels) {
    return;
  }
  const at = [...shown].findIndex((c, i) => c !== expected.pixels[i]);
  const pixel = Math.floor(at / 6);
  assert.fail(
    `${name}: pixel ${pixel % expected.width},${Math.floor(pixel / expected.width)} ` +
      `is ${shown.slice(pixel * 6, pixel * 6 + 6)}, ` +
      `not ${expected.pixels.slice(pixel * 6, pixel * 6 + 6)}`,
  );
}

// Every designed pixel of a canvas on screen must be a whole zoom × zoom block of its
// surface's colour: nothing smoothed, nothing split.
function assertCrisp(shown, expected, zoom) {
  const width = expected.width;
  assert.equal(shown.width, width * zoom);
  assert.equal(shown.height, expected.height * zoom);
  for (let y = 0; y < shown.height; ++y) {
    for (let x = 0; x < shown.width; ++x) {
      const i = Math.floor(y / zoom) * width + Math.floor(x / zoom);
      const want = parseInt(expected.pixels.slice(i * 6, i * 6 + 6), 16);
      if (shown.pixels[y * shown.width + x] !== want) {
        assert.fail(
          `device pixel ${x},${y} is ${shown.pixels[y * shown.width + x].toString(16)}, ` +
            `its surface pixel ${want.toString(16)}`,
        );
      }
    }
  }
}

// Firefox plays at ratio 1; the denser screens are Chromium's to check.
const browserScales = process.env.BRUSKO_BROWSER === 'firefox' ? [1] : [1, 2];

const runs = [
  { name: 'moves, turns, drops and ticks', seed: 7, events: 'LLUTTRRRDSTTLUUSTTTTRRRRRS' },
  { name: 'a paused game takes no moves and no ticks', seed: 3, events: 'TTPLLTTTSDUPTTR' },
  { name: 'the New question answered both ways', seed: 11, events: 'SSTLNRTSYTL' },
];

for (const scale of browserScales) {
  for (const run of runs) {
    test(`${run.name}, devicePixelRatio ${scale}`, async () => {
      const { close, page, errors } = await openGame(session, { seed: run.seed, scale });
      await play(page, run.events);
      const expected = oracle(run.seed, run.events);
      assert.deepEqual(await labels(page), expected.labels);
      for (const name of ['Image1', 'Image2']) {
        assertSamePixels(await canvasPixels(page, name), expected[name], name);
        assertCrisp(await screenPixels(page, name), expected[name], scale);
      }
      assert.deepEqual(errors, []);
      await close();
    });
  }
}

test('a game played to its end shows "Game Over!" and then takes no keys', async () => {
  const seed = 5;
  const drops = dropsToGameOver(seed);
  const { close, page } = await openGame(session, { seed });
  await play(page, 'S'.repeat(drops));
  await closeGameOver(page, assert);
  const events = `${'S'.repeat(drops)}O`;
  await play(page, 'LPRTTS');
  const expected = oracle(seed, `${events}LPRTTS`);
  assert.equal(expected.over, true);
  assert.deepEqual(await labels(page), expected.labels);
  assertSamePixels(await canvasPixels(page, 'Image1'), expected.Image1, 'Image1');
  await close();
});

test('a move puts only the rectangle it painted on the canvas, not the whole well', async () => {
  const record = () => {
    window.puts = [];
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      const well = document.querySelector('[role="application"] canvas');
      window.puts.push({ well: this.canvas === well, width: args[5], height: args[6] });
      return put.apply(this, args);
    };
  };
  const { close, page } = await openGame(session, { seed: 7, init: record });
  await play(page, 'TTT'); // the figure comes into view
  await page.evaluate(() => {
    window.puts = [];
  });
  await play(page, 'LD');
  const puts = await page.evaluate(() => window.puts);
  assert.equal(puts.length, 2);
  for (const put of puts) {
    // A figure's box is at most four cells of 15 pixels, and a move adds one column or row.
    assert.equal(put.well, true);
    assert.ok(put.width <= 75 && put.height <= 75, JSON.stringify(put));
  }
  await close();
});

test('the keys of the game never reach the browser, so the page never scrolls', async () => {
  const { close, page } = await openGame(session, { width: 300, height: 200 });
  await page.evaluate(() => {
    window.passed = [];
    window.addEventListener('keydown', (event) => {
      if (!event.defaultPrevented) {
        window.passed.push(event.key);
      }
    });
  });
  for (const key of [
    'ArrowDown',
    'ArrowUp',
    'ArrowLeft',
    'ArrowRight',
    ' ',
    'Pause',
    'Pause',
    'PageDown',
    'a',
  ]) {
    await page.keyboard.press(key);
  }
  assert.deepEqual(await page.evaluate(() => window.passed), ['PageDown', 'a']);
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0]);
  await close();
});

// With the real clock: the live intervals are counted as the page makes and clears them.
test('the drop timer runs only while the game runs and the page is shown', async () => {
  const counted = () => {
    const live = new Set();
    const make = window.setInterval;
    const clear = window.clearInterval;
    window.setInterval = (...args) => {
      const id = make(...args);
      live.add(id);
      return id;
    };
    window.clearInterval = (id) => {
      live.delete(id);
      clear(id);
    };
    window.liveIntervals = () => live.size;
    window.hide = (hidden) => {
      Object.defineProperty(document, 'visibilityState', {
        configurable: true,
        get: () => (hidden ? 'hidden' : 'visible'),
      });
      document.dispatchEvent(new Event('visibilitychange'));
    };
  };
  const { page, close } = await openPage(session, { init: [counted] });
  await page.goto(`${session.url}?seed=5`);
  await started(page);
  const live = () => page.evaluate(() => window.liveIntervals());
  assert.equal(await live(), 1, 'running');
  await page.keyboard.press('Pause');
  assert.equal(await live(), 0, 'paused');
  await page.keyboard.press('Pause');
  assert.equal(await live(), 1, 'running again');
  await page.evaluate(() => window.hide(true));
  assert.equal(await live(), 0, 'hidden');
  await page.evaluate(() => window.hide(false));
  assert.equal(await live(), 1, 'shown again');
  await page.keyboard.press('F2');
  assert.equal(await live(), 0, 'under the New question');
  await page.keyboard.press('Enter');
  assert.equal(await live(), 1, 'a new game');
  for (let i = 0; i < 200 && (await count(page, '.message')) === 0; ++i) {
    await page.keyboard.press(' ');
  }
  assert.equal(await live(), 0, 'over');
  await close();
});
