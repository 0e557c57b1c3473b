// Time to the first frame of the game page against a bare page with the same elements and
// an empty canvas, each loaded cold in a fresh browser context, alternately, in one run.
// A third page, the bare one fetching what the game page fetches before its first frame
// (its scripts and WebAssembly, compiled but not run), shows how much of the difference
// is the fetching alone.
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
const gameHead = await readFile(join(pageFolder, 'index.html'), 'utf8');
const fetches = gameHead.match(/<link rel="(?:module)?preload"[^>]*>|<script>[\s\S]*?<\/script>/g);
await writeFile(
  join(folder, 'fetching.html'),
  bareHtml.replace('<link rel="stylesheet"', `${fetches.join('\n')}\n<link rel="stylesheet"`),
);
const { server, url } = await serve(folder);
const browser = await launch();

// The first animation frame that shows the page as it is meant to look: its elements there,
// its texts in the served faces, and on the game page the program started (it paints the
// canvases as it starts).
const probe = () => {
  window.firstFrame = new Promise((resolve) => {
    const frame = (time) => {
      if (
        document.body !== null &&
        document.querySelector('canvas') !== null &&
        document.fonts.check('12px "Liberation Sans"') &&
        (document.documentElement.dataset.bare !== undefined || document.body.dataset.zoom)
      ) {
        resolve(time);
      } else {
        requestAnimationFrame(frame);
      }
    };
    requestAnimationFrame(frame);
  });
};

async function firstFrame(path) {
  const context = await browser.newContext();
  await context.addInitScript(probe);
  const page = await context.newPage();
  await page.goto(url + path);
  const time = await page.evaluate(() => window.firstFrame);
  await context.close();
  return time;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const game = [];
const bare = [];
const fetching = [];
await firstFrame(''); // the browser's own first start is counted for none
for (let i = 0; i < runs; ++i) {
  game.push(await firstFrame(''));
  bare.push(await firstFrame('bare.html'));
  fetching.push(await firstFrame('fetching.html'));
}
const ratio = (times) => (median(times) / median(bare)).toFixed(2);
console.log(
  `first frame, median of ${runs}: game ${median(game).toFixed(1)} ms, ` +
    `bare ${median(bare).toFixed(1)} ms, ratio ${ratio(game)} (goal: at most 1.2); ` +
    `the bare page fetching the game's files ${median(fetching).toFixed(1)} ms, ` +
    `ratio ${ratio(fetching)}`,
);

// A key's change: the canvas is read before and after the page handles each key, in the
// same task; a change made there is in the next frame the browser paints.
const context = await browser.newContext();
const page = await context.newPage();
await page.goto(`${url}?seed=3`);
await page.waitForSelector('body[data-zoom]');
await page.evaluate(() => {
  const canvas = document.querySelector('canvas[data-name="Image1"]');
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
