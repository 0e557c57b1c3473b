// Time to the first frame of the game page against a bare page with the same elements and
// empty canvases, each loaded cold in a fresh browser context, alternately, over loopback and
// again over a connection Chromium emulates: 40 ms round trip, 20 Mbit/s each way. Both are
// served compressed with gzip, as a web server serves them.
// A third page, the bare one fetching what the game page fetches before its first frame
// (its script and WebAssembly, fetched but not run), shows how much of the difference is
// the fetching alone.
// Also: whether a key's change reaches the canvas within the animation frame it came in.
// node bench/web/first-frame.mjs PAGE_FOLDER [RUNS]
import { copyFile, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, serve } from '../../tests/web/harness.mjs';

const pageFolder = process.argv[2];
const runs = Number(process.argv[3] ?? 20);

// The page and the bare page side by side, from one server.
const folder = await mkdtemp(join(tmpdir(), 'brusko-bench-'));
for (const file of await readdir(pageFolder)) {
  await copyFile(join(pageFolder, file), join(folder, file));
}
const bareHtml = await readFile(join(dirname(fileURLToPath(import.meta.url)), 'bare.html'), 'utf8');
await writeFile(join(folder, 'bare.html'), bareHtml);
// What the game page's head fetches, its script preloaded rather than run.
const gameHead = await readFile(join(pageFolder, 'index.html'), 'utf8');
const fetches = gameHead
  .match(/<link rel="(?:module)?preload"[^>]*>|<script[^>]*>[\s\S]*?<\/script>/g)
  .map((tag) =>
    tag.replace(/<script type="module" src="([^"]*)"><\/script>/, (_, src) => {
      return `<link rel="modulepreload" href="${src}">`;
    }),
  );
await writeFile(
  join(folder, 'fetching.html'),
  bareHtml.replace('<link rel="stylesheet"', `${fetches.join('\n')}\n<link rel="stylesheet"`),
);
const { server, url } = await serve(folder, { compress: true });
const browser = await launch();

// The connections the pages are timed over: Chromium's own emulation of a slower one adds
// the round trip to every request and shares the bandwidth among those under way.
const connections = [
  { name: 'loopback', conditions: null },
  {
    name: '40 ms round trip, 20 Mbit/s',
    conditions: {
      offline: false,
      latency: 40,
      downloadThroughput: (20e6 / 8) | 0,
      uploadThroughput: (20e6 / 8) | 0,
    },
  },
];

// The first animation frame that shows the page as it is meant to look: its elements there,
// its texts in the served face, its pictures loaded, and on the game page the program
// started, which the page announces by its ready event (the program paints the canvases as
// it starts). With it, how many files the page had fetched by then, itself included.
const probe = () => {
  let ready = false;
  document.addEventListener('ready', () => {
    ready = true;
  });
  window.firstFrame = new Promise((resolve) => {
    const frame = (time) => {
      if (
        (ready || document.documentElement.dataset.bare !== undefined) &&
        document.body !== null &&
        document.querySelector('canvas') !== null &&
        [...document.images].every((image) => image.complete) &&
        document.fonts.check('12px "Liberation Sans"')
      ) {
        const files = performance
          .getEntriesByType('resource')
          .filter((entry) => entry.responseEnd <= time).length;
        resolve({ time, files: files + 1 });
      } else {
        requestAnimationFrame(frame);
      }
    };
    requestAnimationFrame(frame);
  });
};

async function firstFrame(path, conditions) {
  const context = await browser.newContext();
  await context.addInitScript(probe);
  const page = await context.newPage();
  if (conditions !== null) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', conditions);
  }
  // Not to the load event: the first frame is what is timed.
  await page.goto(url + path, { waitUntil: 'commit' });
  const frame = await page.evaluate(() => window.firstFrame);
  await context.close();
  return frame;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

await firstFrame('', null); // the browser's own first start is counted for none
for (const { name, conditions } of connections) {
  const times = { game: [], bare: [], fetching: [] };
  const files = {};
  for (let i = 0; i < runs; ++i) {
    for (const [page, path] of [
      ['game', ''],
      ['bare', 'bare.html'],
      ['fetching', 'fetching.html'],
    ]) {
      const frame = await firstFrame(path, conditions);
      times[page].push(frame.time);
      files[page] = Math.max(files[page] ?? 0, frame.files);
    }
  }
  const ms = (page) => `${median(times[page]).toFixed(1)} ms`;
  const ratio = (page) => (median(times[page]) / median(times.bare)).toFixed(2);
  console.log(
    `first frame over ${name}, median of ${runs}: game ${ms('game')}, bare ${ms('bare')}, ` +
      `ratio ${ratio('game')} (goal: at most 1.2); the bare page fetching the game's files ` +
      `${ms('fetching')}, ratio ${ratio('fetching')}; files fetched by the first frame: ` +
      `game ${files.game}, bare ${files.bare}`,
  );
}

// A key's change: the canvas is read before and after the page handles each key, in the
// same task; a change made there is in the next frame the browser paints.
const context = await browser.newContext();
await context.addInitScript(() => {
  window.started = new Promise((resolve) => {
    document.addEventListener('ready', () => resolve(true));
  });
});
const page = await context.newPage();
await page.goto(`${url}?seed=3`);
await page.evaluate(() => window.started);
await page.evaluate(() => {
  const canvas = document.querySelector('canvas');
  const context2d = canvas.getContext('2d');
  const read = () => context2d.getImageData(0, 0, canvas.width, canvas.height).data.join();
  window.keys = { handled: 0, changedInTask: 0, micros: [] };
  let before = '';
  let start = 0;
  document.addEventListener(
    'keydown',
    () => {
      before = read();
      start = performance.now();
    },
    { capture: true },
  );
  window.addEventListener('keydown', () => {
    const elapsed = performance.now() - start;
    window.keys.handled += 1;
    if (read() !== before) {
      window.keys.changedInTask += 1;
      window.keys.micros.push(elapsed * 1000);
    }
  });
});
for (let i = 0; i < 40; ++i) {
  await page.keyboard.press(i % 2 === 0 ? 'ArrowLeft' : 'ArrowRight');
}
const keys = await page.evaluate(() => window.keys);
console.log(
  `keys: ${keys.changedInTask} of ${keys.handled} changed the canvas before the ` +
    `frame they came in was painted; handling one took a median of ` +
    `${median(keys.micros).toFixed(0)} µs (goal: every key within its frame)`,
);
await context.close();

await browser.close();
server.close();
await rm(folder, { recursive: true });
