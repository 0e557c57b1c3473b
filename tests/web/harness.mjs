// What every browser test and benchmark shares: the page served on 127.0.0.1 and Debian's
// Chromium driven headless, with no connection anywhere else.
import { spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';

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

// Serves the files of folder, and those of the folders in also under their prefixes,
// compressed with gzip where asked and the browser takes it; resolves to the server and its
// address.
export async function serve(folder, { compress = false, also = {} } = {}) {
  // Compressed once, as a server keeps them, so that no load waits for the compressing.
  const compressed = new Map();
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    let root = folder;
    for (const [prefix, other] of Object.entries(also)) {
      if (path.startsWith(prefix)) {
        root = other;
        path = path.slice(prefix.length - 1);
      }
    }
    const file = join(root, normalize(path.endsWith('/') ? `${path}index.html` : path));
    try {
      let body = await readFile(file);
      const headers = {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
      };
      if (compress && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        if (!compressed.has(file)) {
          compressed.set(file, gzipSync(body, { level: 9 }));
        }
        body = compressed.get(file);
        headers['Content-Encoding'] = 'gzip';
      }
      response.writeHead(200, headers);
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

// Debian's Firefox ESR, driven by puppeteer-core over WebDriver BiDi with a fresh profile.
export const firefoxPath = process.env.BRUSKO_FIREFOX ?? '/usr/bin/firefox-esr';
function launchFirefox() {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: firefoxPath,
    headless: true,
    extraPrefsFirefox: {
      'app.update.enabled': false,
      'browser.shell.checkDefaultBrowser': false,
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
    },
  });
}

// The browser the tests of a file run in: BRUSKO_BROWSER, Chromium unless it says firefox.
export const browserName = process.env.BRUSKO_BROWSER === 'firefox' ? 'firefox' : 'chromium';

// The folder the build assembles the page in, given to every test by CTest.
export const pageFolder = process.env.BRUSKO_PAGE_DIR ?? process.argv[2];
// The page's modules as the build hands them to esbuild, beside the program's own module:
// served under script/ for the tests that start a program of their own.
export const scriptFolder = process.env.BRUSKO_PAGE_SCRIPT_DIR;

// The page says it has started with a ready event on the document: every page the tests
// open keeps a promise of it, page.evaluate(() => window.pageStarted).
const awaitReady = () => {
  window.pageStarted = new Promise((resolve) => {
    document.addEventListener('ready', () => resolve(true));
  });
};
export const started = (page) => page.evaluate(() => window.pageStarted);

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

// The drop timer's clock in the test's hands: the page's intervals run only when the test
// lets time pass (runClock), in the order they fall due, so keys and ticks come in the order
// the test gives them. The same in every browser.
const heldClock = () => {
  let now = 0;
  let next = 1;
  const intervals = new Map();
  window.setInterval = (callback, period) => {
    intervals.set(next, { callback, period, due: now + period });
    return next++;
  };
  window.clearInterval = (id) => intervals.delete(id);
  window.runClock = (milliseconds) => {
    const end = now + milliseconds;
    for (;;) {
      const due = [...intervals.values()].filter((i) => i.due <= end);
      if (due.length === 0) {
        break;
      }
      const first = due.reduce((a, b) => (b.due < a.due ? b : a));
      now = first.due;
      first.due += first.period;
      first.callback();
    }
    now = end;
  };
};

// A fresh browser context's page in the session's browser, at a size and density, touch
// emulated where asked (Chromium only), with init run in every document before its scripts.
export async function openPage(
  session,
  { scale = 1, width = 800, height = 600, touch = false, init = [] } = {},
) {
  const errors = [];
  let page;
  let close;
  const scripts = [awaitReady, ...init];
  if (session.name === 'firefox') {
    const context = await session.browser.createBrowserContext();
    page = await context.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: scale });
    for (const script of scripts) {
      await page.evaluateOnNewDocument(script);
    }
    close = () => context.close();
  } else {
    const context = await session.browser.newContext({
      deviceScaleFactor: scale,
      viewport: { width, height },
      hasTouch: touch,
      isMobile: touch,
    });
    for (const script of scripts) {
      await context.addInitScript(script);
    }
    page = await context.newPage();
    close = () => context.close();
  }
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') {
      errors.push(message.text());
    }
  });
  return { page, errors, close };
}

// A page of the game with a seed, its drop timer's clock held (heldClock).
export async function openGame(session, { seed = 1, query = '', init = null, ...options } = {}) {
  const scripts = [heldClock, ...(init === null ? [] : [init])];
  const opened = await openPage(session, { ...options, init: scripts });
  await opened.page.goto(`${session.url}?seed=${seed}${query}`);
  await started(opened.page);
  return opened;
}

// Lets the page's clock run on (see heldClock).
export const runClock = (page, milliseconds) =>
  page.evaluate((ms) => window.runClock(ms), milliseconds);

let served = null;
export async function start(name = browserName) {
  served = await serve(pageFolder, { also: scriptFolder ? { '/script/': scriptFolder } : {} });
  const browser = await (name === 'firefox' ? launchFirefox() : launch());
  return {
    browser,
    name,
    url: served.url,
    stop: async () => {
      await browser.close();
      served.server.close();
    },
  };
}

// The windows as assistive technology knows them: the main window is the application, the
// boxes dialogs named by their captions. Its canvases, the well and the next figure, by the
// names the windowless game gives their surfaces.
export const mainWindow = '[role="application"]';
export const aboutBox = '[role="dialog"][aria-label="О программе"]';
export const canvasIndex = { Image1: 0, Image2: 1 };

const keys = {
  L: 'ArrowLeft',
  R: 'ArrowRight',
  U: 'ArrowUp',
  D: 'ArrowDown',
  S: ' ', // Space, as every driver names it
  P: 'Pause',
};
// The middle of the element that matches selector and shows text (the first that matches,
// where text is null), in CSS pixels; null where there is none on show.
export const centreOf = (page, selector, text = null) =>
  page.evaluate(
    ([s, t]) => {
      // Flex items break a text into lines: the words are compared without their spaces.
      const bare = (text) => text.replace(/\s+/g, '');
      const node = [...document.querySelectorAll(s)].find(
        (n) => n.getClientRects().length > 0 && (t === null || bare(n.innerText) === bare(t)),
      );
      const box = node?.getBoundingClientRect();
      return box === undefined ? null : { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    },
    [selector, text],
  );

// Clicks where a person would see the element: whatever lies on top there takes the click.
export async function clickText(page, selector, text = null) {
  const at = await centreOf(page, selector, text);
  if (at === null) {
    throw new Error(`nothing on show matches ${selector} ${text ?? ''}`);
  }
  await page.mouse.click(at.x, at.y);
}

// A key pressed with a modifier held, as the same physical keys in every driver.
export async function chord(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
}

// How many elements match, and the text of the first, as the page shows them.
export const count = (page, selector) =>
  page.evaluate(
    (s) => [...document.querySelectorAll(s)].filter((n) => n.getClientRects().length > 0).length,
    selector,
  );
export const textOf = (page, selector) =>
  page.evaluate((s) => document.querySelector(s)?.innerText ?? null, selector);
export const focused = (page) => page.evaluate(() => document.activeElement.textContent);

// Plays the oracle's letters in the page: keys, ticks of the 500 ms interval, and the New
// question answered by its buttons.
export async function play(page, events) {
  for (const event of events) {
    if (keys[event]) {
      await page.keyboard.press(keys[event]);
    } else if (event === 'T') {
      await runClock(page, 500);
    } else if (event === 'Y' || event === 'N') {
      await page.keyboard.press('F2');
      await clickText(page, '.message button', event === 'Y' ? 'Да' : 'Нет');
    } else if (event === 'O') {
      await clickText(page, '.message button', 'ОК');
    }
  }
}

// A canvas's pixels as the oracle prints them: six hexadecimal digits RRGGBB each.
export function canvasPixels(page, name) {
  return page.evaluate(
    ([main, index]) => {
      const canvas = document.querySelectorAll(`${main} canvas`)[index];
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let text = '';
      for (let i = 0; i < data.length; i += 4) {
        text += ((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]).toString(16).padStart(6, '0');
      }
      return text;
    },
    [mainWindow, canvasIndex[name]],
  );
}

// What the screen shows of a canvas, decoded by the browser: device pixels as RRGGBB.
export async function screenPixels(page, name) {
  const canvas = (await page.$$(`${mainWindow} canvas`))[canvasIndex[name]];
  const png = Buffer.from(await canvas.screenshot());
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

// The main window's three labels, the score, the speed and the pause, in their order.
export const labels = (page) =>
  page.evaluate(
    (main) => [...document.querySelectorAll(`${main} .client .label`)].map((n) => n.textContent),
    mainWindow,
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
  await page.waitForSelector('.message');
  assert.match(await textOf(page, '.message'), /Game Over!/);
  assert.equal(await focused(page), 'ОК');
  await page.keyboard.press('Enter');
  assert.equal(await count(page, '.message'), 0);
}
