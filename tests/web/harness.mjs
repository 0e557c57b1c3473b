// What every browser test and benchmark shares: the page served on 127.0.0.1 and Debian's
// Chromium driven headless, with no connection anywhere else.
import { spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// Serves the files of folder; resolves to the server and its address.
export async function serve(folder) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = join(folder, normalize(path.endsWith('/') ? `${path}index.html` : path));
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export const chromiumPath = process.env.BRUSKO_CHROMIUM ?? '/usr/bin/chromium';

// Without the background-networking switches Chromium tries to reach its services, which a
// closed network refuses; Playwright gives every launch a fresh profile folder.
export function launch() {
  return chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

// The folder the build assembles the page in, given to every test by CTest.
export const pageFolder = process.env.BRUSKO_PAGE_DIR ?? process.argv[2];

// The windowless game's account of a seeded run (see Oracle.cpp).
export function oracle(seed, events) {
  const result = spawnSync(process.execPath, [process.env.BRUSKO_ORACLE, String(seed), events], {
    encoding: 'utf8',
    maxBuffer: 1 << 24,
  });
  if (result.status !== 0) {
    throw new Error(`oracle failed: ${result.stderr}`);
  }
  return JSON.parse(result.stdout);
}

// A page of the game with a seed, its clock in the test's hands: no tick comes until the
// test lets time pass, so keys and ticks come in the order the test gives them.
export async function openGame(
  browser,
  { seed = 1, scale = 1, width = 800, height = 600, query = '', init = null } = {},
) {
  const context = await browser.newContext({
    deviceScaleFactor: scale,
    viewport: { width, height },
  });
  if (init !== null) {
    await context.addInitScript(init);
  }
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  await page.goto(`${served.url}?seed=${seed}${query}`);
  await page.waitForSelector('body[data-zoom]');
  return { context, page, errors };
}

let served = null;
export async function start() {
  served = await serve(pageFolder);
  const browser = await launch();
  return {
    browser,
    url: served.url,
    stop: async () => {
      await browser.close();
      served.server.close();
    },
  };
}

const keys = {
  L: 'ArrowLeft',
  R: 'ArrowRight',
  U: 'ArrowUp',
  D: 'ArrowDown',
  S: 'Space',
  P: 'Pause',
};
// Plays the oracle's letters in the page: keys, ticks of the 500 ms interval, and the New
// question answered by its buttons.
export async function play(page, events) {
  for (const event of events) {
    if (keys[event]) {
      await page.keyboard.press(keys[event]);
    } else if (event === 'T') {
      await page.clock.runFor(500);
    } else if (event === 'Y' || event === 'N') {
      await page.keyboard.press('F2');
      await page.click(`.message button:text-is("${event === 'Y' ? 'Да' : 'Нет'}")`);
    } else if (event === 'O') {
      await page.click('.message button');
    }
  }
}

// A canvas's pixels as the oracle prints them: six hexadecimal digits RRGGBB each.
export function canvasPixels(page, name) {
  return page.evaluate((canvasName) => {
    const canvas = document.querySelector(`canvas[data-name="${canvasName}"]`);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 4) {
      text += ((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]).toString(16).padStart(6, '0');
    }
    return text;
  }, name);
}

// What the screen shows of a canvas, decoded by the browser: device pixels as RRGGBB.
export async function screenPixels(page, name) {
  const png = await page.locator(`canvas[data-name="${name}"]`).screenshot();
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const pixels = [];
    for (let i = 0; i < data.length; i += 4) {
      pixels.push((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    }
    return { width: bitmap.width, height: bitmap.height, pixels };
  }, png.toString('base64'));
}

export const labels = (page) =>
  page.evaluate(() =>
    ['Label1', 'Label2', 'Label3'].map(
      (name) =>
        document.querySelector(`.window[data-name="Form1"] [data-name="${name}"]`).textContent,
    ),
  );

// How many Space drops end the seeded game, with the events in after following the last.
export function dropsToGameOver(seed, after = '') {
  let drops = 1;
  while (!oracle(seed, `${'S'.repeat(drops)}${after}`).over) {
    ++drops;
  }
  return drops;
}

// Checks the "Game Over!" box with ОК focused, and closes it by Enter.
export async function closeGameOver(page, assert) {
  const message = page.locator('.message');
  await message.waitFor();
  assert.match(await message.innerText(), /Game Over!/);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'ОК');
  await page.keyboard.press('Enter');
  assert.equal(await message.count(), 0);
}
