// The boxes inside the page: the about box's places, what a box keeps from the game under it,
// and the menu bar worked by the mouse and by the keyboard.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  canvasPixels,
  closeGameOver,
  dropsToGameOver,
  labels,
  openGame,
  oracle,
  play,
  start,
} from './harness.mjs';

let session;
before(async () => {
  session = await start();
});
after(async () => {
  await session.stop();
});

const frameOf = (page, name) =>
  page.evaluate((windowName) => {
    const box = document
      .querySelector(`.window[data-name="${windowName}"]`)
      .getBoundingClientRect();
    return [box.left, box.top, box.width, box.height].map((v) => Math.round(v * devicePixelRatio));
  }, name);

for (const scale of [1, 2]) {
  test(
    `the about box opens centred, moves by its caption and reopens where it was left, ` +
      `devicePixelRatio ${scale}`,
    async () => {
      const { context, page } = await openGame(session.browser, { scale });
      await page.click('.menu-title:has-text("Справка")');
      await page.click('.menu-item:has-text("О программе")');
      const about = page.locator('.window[data-name="Form2"]');
      await about.waitFor();
      const main = await frameOf(page, 'Form1');
      const first = await frameOf(page, 'Form2');
      // Centred on the main window, halves truncated toward zero.
      assert.deepEqual(first.slice(0, 2), [
        main[0] + Math.trunc((main[2] - first[2]) / 2),
        main[1] + Math.trunc((main[3] - first[3]) / 2),
      ]);
      assert.deepEqual(first.slice(2), [279 * scale, 217 * scale]);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'ОК');
      await page.keyboard.press('Escape');
      assert.equal(await about.isVisible(), true, 'Escape does nothing');

      const caption = await about.locator('.caption-text').boundingBox();
      await page.mouse.move(caption.x + 10, caption.y + 5);
      await page.mouse.down();
      await page.mouse.move(caption.x + 10 - 37, caption.y + 5 + 23, { steps: 3 });
      await page.mouse.up();
      await page.keyboard.press('Enter');
      assert.equal(await about.isVisible(), false, 'Enter presses ОК');

      await page.click('.menu-title:has-text("Справка")');
      await page.click('.menu-item:has-text("О программе")');
      const second = await frameOf(page, 'Form2');
      assert.deepEqual(second.slice(0, 2), [first[0] - 37 * scale, first[1] + 23 * scale]);
      await page.click('.window[data-name="Form2"] button:text-is("ОК")');
      assert.equal(await about.isVisible(), false);
      await context.close();
    },
  );
}

test('under the about box a running game goes on and takes no keys or menu commands', async () => {
  const seed = 9;
  const { context, page } = await openGame(session.browser, { seed });
  await page.keyboard.press('Alt+KeyC'); // Alt+С on a Russian keyboard
  await page.keyboard.press('Enter');
  await page.locator('.window[data-name="Form2"]').waitFor();
  await play(page, 'LLDT');
  await page.keyboard.press('F2');
  assert.equal(await page.locator('.message').count(), 0, 'F2 under the about box');
  await page.click('.menu-title:has-text("Игра")', { force: true });
  assert.equal(await page.locator('.menu-list:visible').count(), 0, 'the menu under the box');
  await play(page, 'UTT');
  await page.keyboard.press('Enter');
  const expected = oracle(seed, 'TTT');
  assert.deepEqual(await labels(page), expected.labels);
  assert.equal(await canvasPixels(page, 'Image1'), expected.Image1.pixels);
  await context.close();
});

test('a game can end under the about box, and "Game Over!" opens over it', async () => {
  const seed = 5;
  const drops = dropsToGameOver(seed, 'T');
  const { context, page } = await openGame(session.browser, { seed });
  await play(page, 'S'.repeat(drops));
  await page.click('.menu-title:has-text("Справка")');
  await page.click('.menu-item:has-text("О программе")');
  await play(page, 'T');
  await closeGameOver(page, assert);
  assert.equal(await page.locator('.window[data-name="Form2"]').isVisible(), true);
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('.window[data-name="Form2"]').isVisible(), false);
  await context.close();
});

test('the New question by the keyboard: Yes is the default, No keeps a paused game paused', async () => {
  const seed = 4;
  const { context, page } = await openGame(session.browser, { seed });
  await play(page, 'LTP');
  await page.keyboard.press('F2');
  const message = page.locator('.message');
  assert.match(await message.innerText(), /Вы действительно хотите начать новую игру\?/);
  assert.equal(await message.locator('.caption-text').innerText(), 'Бруско');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Да');
  await page.keyboard.press('Escape');
  assert.equal(await message.count(), 1, 'Escape does not answer it');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  assert.deepEqual(await labels(page), ['Очки: 0', 'Скорость: 1', 'Пауза!']);
  await play(page, 'TT');
  assert.equal(await canvasPixels(page, 'Image1'), oracle(seed, 'LTPN').Image1.pixels);

  // Alt+И opens Игра at Новая: the menu by its access keys.
  await page.keyboard.press('Alt+KeyB');
  assert.equal(await page.locator('.menu-item.active').innerText(), 'Новая\nF2');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  assert.deepEqual(await labels(page), ['Очки: 0', 'Скорость: 1', '']);
  assert.equal(await canvasPixels(page, 'Image1'), oracle(seed, 'LTPY').Image1.pixels);
  await context.close();
});
