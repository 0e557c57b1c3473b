// What wakes the page in three seconds of a running, a paused and a finished game, in
// headless Chromium: the callbacks of its timers, animation frames and posted messages, as
// the page's own script sees them, and the script and layout work Chromium counts for it.
// node bench/web/idle.mjs PAGE_FOLDER
import { launch, serve } from '../../tests/web/harness.mjs';

const pageFolder = process.argv[2];
const settleMs = 100;
const quietMs = 3000;

// Set before the page's own script runs, so that every callback it hands the browser is
// counted as it is called back.
const counter = () => {
  window.wakeUps = { timeout: 0, interval: 0, frame: 0, message: 0 };
  const wrap = (name, kind) => {
    const original = window[name];
    window[name] = function (callback, ...rest) {
      if (typeof callback !== 'function') {
        return original.call(this, callback, ...rest);
      }
      return original.call(
        this,
        function (...args) {
          window.wakeUps[kind] += 1;
          return callback.apply(this, args);
        },
        ...rest,
      );
    };
  };
  wrap('setTimeout', 'timeout');
  wrap('setInterval', 'interval');
  wrap('requestAnimationFrame', 'frame');
  window.addEventListener(
    'message',
    () => {
      window.wakeUps.message += 1;
    },
    { capture: true },
  );
  window.started = new Promise((resolve) => {
    document.addEventListener('ready', () => resolve(true));
  });
};

const { server, url } = await serve(pageFolder);
const browser = await launch();

// The wake-ups over quietMs, and what Chromium's own counters grew by meanwhile.
async function watch(page, cdp) {
  const metrics = async () =>
    Object.fromEntries(
      (await cdp.send('Performance.getMetrics')).metrics.map(({ name, value }) => [name, value]),
    );
  await page.waitForTimeout(settleMs);
  await page.evaluate(() => {
    for (const kind of Object.keys(window.wakeUps)) {
      window.wakeUps[kind] = 0;
    }
  });
  const before = await metrics();
  await page.waitForTimeout(quietMs);
  const after = await metrics();
  const wakeUps = await page.evaluate(() => window.wakeUps);
  return {
    ...wakeUps,
    scriptMs: (after.ScriptDuration - before.ScriptDuration) * 1000,
    layouts: after.LayoutCount - before.LayoutCount,
    styles: after.RecalcStyleCount - before.RecalcStyleCount,
  };
}

async function measure(ending) {
  const context = await browser.newContext();
  await context.addInitScript(counter);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  await page.goto(`${url}?seed=3`);
  await page.evaluate(() => window.started);
  await page.waitForTimeout(1000);
  if (ending === 'paused') {
    await page.keyboard.press('Pause');
  } else if (ending === 'finished') {
    // Space after Space until "Game Over!" opens; its ОК has the focus, Enter closes it.
    for (let drops = 0; drops < 500 && (await page.$('.message')) === null; ++drops) {
      await page.keyboard.press(' ');
    }
    if ((await page.$('.message')) === null) {
      throw new Error('the game did not end');
    }
    await page.keyboard.press('Enter');
  }
  const counts = await watch(page, cdp);
  await context.close();
  return counts;
}

console.log(`counts over ${quietMs} ms, after ${settleMs} ms to settle`);
console.log(
  '| Game     | timeouts | intervals | animation frames | messages | script, ms | layouts | style recalcs |',
);
console.log(
  '|----------|---------:|----------:|-----------------:|---------:|-----------:|--------:|--------------:|',
);
for (const ending of ['running', 'paused', 'finished']) {
  const c = await measure(ending);
  console.log(
    `| ${ending.padEnd(8)} | ${String(c.timeout).padStart(8)} | ${String(c.interval).padStart(9)} | ` +
      `${String(c.frame).padStart(16)} | ${String(c.message).padStart(8)} | ` +
      `${c.scriptMs.toFixed(2).padStart(10)} | ${String(c.layouts).padStart(7)} | ` +
      `${String(c.styles).padStart(13)} |`,
  );
}

await browser.close();
server.close();
