// The page as a whole: its size, Выход, the offline start of an installed app, and the
// screenshot for the README.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import {
  canvasPixels,
  chord,
  clickText,
  count,
  labels,
  mainWindow,
  openGame,
  oracle,
  pageFolder,
  play,
  runClock,
  serve,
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

test('everything the page transfers is at most 100 KB compressed with gzip', async () => {
  let total = 0;
  for (const file of await readdir(pageFolder)) {
    total += gzipSync(await readFile(join(pageFolder, file)), { level: 9 }).length;
  }
  assert.ok(total <= 100 * 1024, `${total} bytes`);
});

test('Выход leaves a page that says the game is closed and starts a new one', async () => {
  const { close, page, errors } = await openGame(session, { seed: 2 });
  await chord(page, 'Alt', 'KeyB');
  await page.keyboard.press('ArrowUp'); // round past the separator to Выход
  await page.keyboard.press('Enter');
  assert.equal(await count(page, '.window'), 0);
  assert.equal(await textOf(page, '.closed p'), 'Игра закрыта.');
  assert.equal(await textOf(page, '.closed button'), 'Начать новую игру');
  await runClock(page, 5000);
  // The button reloads the page: the old page's context goes with it.
  await Promise.all([page.waitForNavigation(), clickText(page, '.closed button')]);
  await started(page);
  assert.deepEqual(await labels(page), ['Очки: 0', 'Скорость: 1', '']);
  assert.deepEqual(errors, []);
  await close();
});

test('the close box of the window does what Выход does, without a question', async () => {
  const { close, page } = await openGame(session);
  await clickText(page, `${mainWindow} .caption-close`);
  assert.equal(await count(page, '.closed'), 1);
  await close();
});

// A second program in the page, on a page object that writes down what it is asked: every
// entry point takes only what it can, and refuses anything else with 0 and a line on the
// console naming it, having asked the page for nothing. The page's own script keeps its
// program to itself: this one is the program's module as the build hands it to esbuild,
// running the WebAssembly the page ships.
test('every entry point refuses what it cannot take, says why, and changes nothing', async () => {
  const { close, page, errors } = await openGame(session);
  const outcome = await page.evaluate(async () => {
    const { default: createBrusko } = await import('./script/brusko.js');
    const { Key, Screen, Window } = await import('./script/numbers.js');
    const calls = [];
    const records = {};
    const page = new Proxy(
      {
        window: (index, w) => {
          records[index] = w;
        },
        textExtent: () => [10, 10],
        message: () => [100, 50],
        windowFrame: () => [0, 0, 100, 100],
      },
      {
        get:
          (target, name) =>
          (...args) => {
            calls.push(name);
            return target[name]?.(...args);
          },
      },
    );
    const program = await createBrusko({
      page,
      locateFile: (file) => new URL(file, document.baseURI).href,
    });
    const said = [];
    const consoleError = console.error;
    console.error = (line) => said.push(line);
    const tried = (call, ...values) => {
      const [before, lines] = [calls.length, said.length];
      const taken = program[`_brusko_${call}`](...values);
      return { call, values, taken, calls: calls.slice(before), said: said.slice(lines) };
    };
    const beforeStart = [
      tried('resize', 1, 800, 600),
      tried('lay_out_about_box'),
      tried('suspend', 0),
      tried('tick'),
      tried('key_down', 37),
      tried('key', Key.Up),
      tried('command', 0),
      tried('message_closed', 0),
      tried('about_box_closed', 0, 0),
    ];
    const desktop = Screen.Desktop;
    const badStarts = [
      [Number.NaN, 800, 600, desktop, 3],
      [0, 800, 600, desktop, 3],
      [-1, 800, 600, desktop, 3],
      [Number.POSITIVE_INFINITY, 800, 600, desktop, 3],
      [1e300, 800, 600, desktop, 3],
      [1, -1, 600, desktop, 3],
      [1, 800, 1 << 20, desktop, 3],
      [1, 800, 600, -1, 3],
      [1, 800, 600, 2, 3],
      [1, 800, 600, desktop, 2 ** 32],
      [1, 800, 600, desktop, 1e300],
      [1, 800, 600, desktop, Number.NaN],
      [1, 800, 600, desktop, 1.5],
    ].map((values) => tried('start', ...values));
    const started = tried('start', 1, 800, 600, desktop, 2 ** 32 - 1);
    const { closeCommand } = records[Window.Main];
    const refusedWhileRunning = [
      tried('start', 1, 800, 600, desktop, 3),
      tried('resize', Number.NaN, 800, 600),
      tried('resize', 1e9, 800, 600),
      tried('resize', 1, 800, -5),
      tried('key', -1),
      tried('key', Key.Other),
      tried('command', 1000),
      tried('command', -2),
      tried('message_closed', 3),
      tried('message_closed', 255),
      tried('message_closed', 1),
      tried('about_box_closed', 10, 10),
    ];
    // The New question takes only its own answers; the about box only a place on a page.
    const question = [
      tried('command', 0),
      tried('message_closed', 0),
      tried('message_closed', 2),
      tried('message_closed', 2),
    ];
    const about = [
      tried('command', 2),
      tried('about_box_closed', 2 ** 31 - 1, 0),
      tried('about_box_closed', 10, -(2 ** 31)),
      tried('about_box_closed', 10, 20),
      tried('about_box_closed', 10, 20),
    ];
    const played = [tried('key', Key.Space), tried('command', closeCommand), tried('tick')];
    console.error = consoleError;
    return { beforeStart, badStarts, started, refusedWhileRunning, question, about, played };
  });
  const refused = (t) => {
    const what = `${t.call}(${t.values.join(', ')})`;
    assert.deepEqual([t.taken, t.calls, t.said.length], [0, [], 1], what);
    assert.match(t.said[0], new RegExp(`^brusko_${t.call} refused: .+`), what);
  };
  for (const t of [...outcome.beforeStart, ...outcome.badStarts, ...outcome.refusedWhileRunning]) {
    refused(t);
  }
  assert.match(outcome.beforeStart[0].said[0], /has not started/);
  assert.equal(outcome.started.taken, 1);
  assert.ok(outcome.started.calls.includes('window'), 'the start builds the window');

  const [asked, notOffered, answered, again] = outcome.question;
  assert.ok(asked.calls.includes('message'), 'New asks its question');
  refused(notOffered);
  assert.equal(answered.taken, 1);
  refused(again);

  const [opened, farRight, farUp, closedAbout, closedAgain] = outcome.about;
  assert.ok(opened.calls.includes('openBox'), 'the about box opens');
  refused(farRight);
  refused(farUp);
  assert.equal(closedAbout.taken, 1);
  refused(closedAgain);

  const [drop, exit, tickAfter] = outcome.played;
  assert.equal(drop.taken, 1);
  assert.ok(drop.calls.includes('show'), 'a drop paints');
  assert.deepEqual([exit.taken, exit.calls], [1, ['stopTimer', 'close']]);
  refused(tickAfter);
  assert.match(tickAfter.said[0], /closed/);
  assert.deepEqual(errors, []);
  await close();
});

// The dialog face's stand-in is set a twelfth bigger than the design, as the desktops set it:
// every text must still fit the box designed for it, the labels with the longest texts the
// game writes in them.
for (const scale of [1, 2]) {
  test(`every text the windows show fits the box designed for it, devicePixelRatio ${scale}`, async () => {
    const { close, page, errors } = await openGame(session, { scale });
    await clickText(page, '.menu-title', 'Справка');
    await clickText(page, '.menu-item', 'О программе');
    const overflowing = await page.evaluate((main) => {
      // The main window's labels, in their order, with the longest texts the game sets.
      const game = [...document.querySelectorAll(`${main} .client .label`)];
      const longest = [['Очки: 99990'], ['Скорость: 5'], ['Пауза!']];
      const inside = (inner, outer) =>
        inner.left >= outer.left &&
        inner.right <= outer.right &&
        inner.top >= outer.top &&
        inner.bottom <= outer.bottom;
      const found = [];
      for (const node of document.querySelectorAll('.window .label, .window button')) {
        const window = node.closest('.window').getAttribute('aria-label');
        const kept = node.textContent;
        const texts = longest[game.indexOf(node)] ?? [kept];
        for (const text of texts) {
          node.textContent = text;
          const range = document.createRange();
          range.selectNodeContents(node);
          if (!inside(range.getBoundingClientRect(), node.getBoundingClientRect())) {
            found.push(`${window} "${text}"`);
          }
        }
        node.textContent = kept;
      }
      return found;
    }, mainWindow);
    assert.deepEqual(overflowing, []);
    assert.deepEqual(errors, []);
    await close();
  });
}

test('the page installs as an app and, after its first visit, starts and plays offline', async () => {
  // A server of its own, to be shut down: offline then means nothing answers at all.
  const own = await serve(pageFolder);
  const context = await session.browser.newContext();
  const page = await context.newPage();
  await context.addInitScript(() => {
    window.pageStarted = new Promise((resolve) => {
      document.addEventListener('ready', () => resolve(true));
    });
  });
  await page.goto(own.url);
  await started(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  // A test's browser context is an incognito one, where Chromium installs nothing anyway.
  assert.deepEqual(
    installabilityErrors.filter((error) => error.errorId !== 'in-incognito'),
    [],
  );
  const closed = new Promise((resolve) => own.server.close(resolve));
  own.server.closeAllConnections();
  await closed;
  await context.setOffline(true);
  await page.reload();
  await started(page);
  assert.equal(await page.evaluate(async () => (await fetch('brusko.wasm')).ok), true);
  assert.deepEqual(await labels(page), ['Очки: 0', 'Скорость: 1', '']);
  await page.keyboard.press('Pause');
  assert.deepEqual(await labels(page), ['Очки: 0', 'Скорость: 1', 'Пауза!']);
  assert.equal(await page.evaluate(() => document.fonts.check('12px "Liberation Sans"')), true);
  await context.close();
});

// The README's picture: the window at the clip's corner, its canvases and labels those of
// the windowless game after the same events, and the picture showing what the canvases hold.
test('a screenshot of the page in play shows the game as the windowless one has it', async () => {
  const seed = 21;
  const events = 'LLLSRRSUSRRRRSLUSTTTTUTTT';
  const { close, page, errors } = await openGame(session, { seed, width: 520, height: 420 });
  await play(page, events);
  const clip = { x: 0, y: 0, width: 301, height: 405 };
  const placed = await page.evaluate((selector) => {
    const main = document.querySelector(selector);
    main.style.left = '20px';
    main.style.top = '20px';
    const box = main.getBoundingClientRect();
    return { right: box.right, bottom: box.bottom };
  }, mainWindow);
  assert.ok(placed.right <= clip.width && placed.bottom <= clip.height, JSON.stringify(placed));
  const expected = oracle(seed, events);
  assert.deepEqual(await labels(page), expected.labels);
  const png = await page.screenshot({
    path: join(process.env.BRUSKO_SCREENSHOT_DIR, 'screenshot-web.png'),
    clip,
  });
  // Every canvas pixel as the picture shows it, against its surface.
  const shown = await page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const result = { size: [bitmap.width, bitmap.height] };
    for (const [i, canvas] of [...document.querySelectorAll('canvas')].entries()) {
      const box = canvas.getBoundingClientRect();
      const data = context.getImageData(box.left, box.top, canvas.width, canvas.height).data;
      let text = '';
      for (let i = 0; i < data.length; i += 4) {
        text += ((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]).toString(16).padStart(6, '0');
      }
      result[`Image${i + 1}`] = text;
    }
    return result;
  }, Buffer.from(png).toString('base64'));
  assert.deepEqual(shown.size, [clip.width, clip.height]);
  for (const name of ['Image1', 'Image2']) {
    assert.equal(await canvasPixels(page, name), expected[name].pixels, `${name} canvas`);
    assert.ok(shown[name] === expected[name].pixels, `${name} as the picture shows it`);
  }
  assert.deepEqual(errors, []);
  await close();
});
