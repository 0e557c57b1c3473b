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
  openGame,
  oracle,
  pageFolder,
  play,
  runClock,
  serve,
  start,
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
  await clickText(page, '.closed button');
  await page.waitForSelector('body[data-zoom]');
  assert.deepEqual(await labels(page), ['Очки: 0', 'Скорость: 1', '']);
  assert.deepEqual(errors, []);
  await close();
});

test('the close box of the window does what Выход does, without a question', async () => {
  const { close, page } = await openGame(session);
  await clickText(page, '.window[data-name="Form1"] .caption-close');
  assert.equal(await count(page, '.closed'), 1);
  await close();
});

// A second program in the page, on a page object that writes down what it is asked: the
// values the front end handed out are taken, any other is refused and changes nothing.
test('integers from the script that stand for nothing are refused, and change nothing', async () => {
  const { close, page, errors } = await openGame(session);
  const outcome = await page.evaluate(async () => {
    const { default: createBrusko } = await import('./brusko.js');
    const calls = [];
    const records = {};
    const page = new Proxy(
      {
        window: (_index, w) => {
          records[w.role] = w;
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
    const program = await createBrusko({ page });
    program._brusko_start(1, 800, 600, 3);
    const { gestures, closeCommand } = records.main;
    const tried = (call, value) => {
      const before = calls.length;
      const taken = program[call](value);
      return [call, value, taken, calls.slice(before)];
    };
    return [
      tried('_brusko_key', -1),
      tried('_brusko_key', Math.max(...Object.values(gestures)) + 1),
      tried('_brusko_command', 1000),
      tried('_brusko_command', -2),
      tried('_brusko_message_closed', 3),
      tried('_brusko_message_closed', 255),
      tried('_brusko_key', gestures.drop),
      tried('_brusko_command', closeCommand),
    ];
  });
  for (const [call, value, taken, calls] of outcome.slice(0, 6)) {
    assert.deepEqual([taken, calls], [0, []], `${call}(${value})`);
  }
  const [drop, exit] = outcome.slice(6);
  assert.equal(drop[2], 1);
  assert.ok(drop[3].includes('show'), 'a drop paints');
  assert.deepEqual(exit.slice(2), [1, ['stopTimer', 'close']]);
  assert.deepEqual(errors, []);
  await close();
});

test('the page installs as an app and, after its first visit, starts and plays offline', async () => {
  // A server of its own, to be shut down: offline then means nothing answers at all.
  const own = await serve(pageFolder);
  const context = await session.browser.newContext();
  const page = await context.newPage();
  await page.goto(own.url);
  await page.waitForSelector('body[data-zoom]');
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
  await page.waitForSelector('body[data-zoom]');
  assert.equal(await page.evaluate(async () => (await fetch('brusko.wasm')).ok), true);
  assert.deepEqual(await labels(page), ['Очки: 0', 'Скорость: 1', '']);
  await page.keyboard.press('Pause');
  assert.deepEqual(await labels(page), ['Очки: 0', 'Скорость: 1', 'Пауза!']);
  assert.equal(await page.evaluate(() => document.fonts.check('11px "MS Sans Serif"')), true);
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
  const placed = await page.evaluate(() => {
    const main = document.querySelector('.window[data-name="Form1"]');
    main.style.left = '20px';
    main.style.top = '20px';
    const box = main.getBoundingClientRect();
    return { right: box.right, bottom: box.bottom };
  });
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
    for (const canvas of document.querySelectorAll('canvas')) {
      const box = canvas.getBoundingClientRect();
      const data = context.getImageData(box.left, box.top, canvas.width, canvas.height).data;
      let text = '';
      for (let i = 0; i < data.length; i += 4) {
        text += ((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]).toString(16).padStart(6, '0');
      }
      result[canvas.dataset.name] = text;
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
