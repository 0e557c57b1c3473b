// The page as a whole: its size, Выход, the offline start of an installed app, and the
// screenshot for the README.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { labels, openGame, pageFolder, play, serve, start } from './harness.mjs';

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
  const { context, page } = await openGame(session.browser, { seed: 2 });
  await page.keyboard.press('Alt+KeyB');
  await page.keyboard.press('ArrowUp'); // round past the separator to Выход
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('.window').count(), 0);
  assert.equal(await page.locator('.closed p').innerText(), 'Игра закрыта.');
  const again = page.locator('.closed button');
  assert.equal(await again.innerText(), 'Начать новую игру');
  await page.clock.runFor(5000);
  await again.click();
  await page.waitForSelector('body[data-zoom]');
  assert.deepEqual(await labels(page), ['Очки: 0', 'Скорость: 1', '']);
  await context.close();
});

test('the close box of the window does what Выход does, without a question', async () => {
  const { context, page } = await openGame(session.browser);
  await page.click('.window[data-name="Form1"] .caption-close');
  assert.equal(await page.locator('.closed').count(), 1);
  await context.close();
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

test('a screenshot of the page in play', async () => {
  const { context, page } = await openGame(session.browser, { seed: 21, width: 520, height: 420 });
  await play(page, 'LLLSRRSUSRRRRSLUSTTTTUTTT');
  await page.evaluate(() => {
    const main = document.querySelector('.window[data-name="Form1"]');
    main.style.left = '20px';
    main.style.top = '20px';
  });
  await page.screenshot({
    path: join(process.env.BRUSKO_SCREENSHOT_DIR, 'screenshot-web.png'),
    clip: { x: 0, y: 0, width: 301, height: 405 },
  });
  await context.close();
});
