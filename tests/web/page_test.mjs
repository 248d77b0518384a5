// The page as a whole: what it loads and from where, the line it shows without scripts or
// WebAssembly, the end of the game when the main window closes and the new game after it, and
// a picture that fails to load.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  appeared,
  box,
  changedButton,
  categoriesOf,
  eventually,
  main,
  openGame,
  openers,
  press,
  readDesigns,
  readScores,
  selectLevel,
  startLevel,
  total,
  windowOf,
  withBrowser,
} from './harness.mjs';

const designs = readDesigns();
const scores = readScores();

test('the page', async (t) => {
  await withBrowser(async (browser, origin) => {
    await t.test('loads nothing from another origin, and no picture before a level', async () => {
      const game = await openGame(browser, origin);
      const { page, record } = game;
      const policy = await page
        .locator('meta[http-equiv="Content-Security-Policy"]')
        .getAttribute('content');
      const directives = Object.fromEntries(
        policy.split(';').map((directive) => {
          const [name, ...sources] = directive.trim().split(/\s+/);
          return [name, sources.join(' ')];
        }),
      );
      assert.equal(directives['default-src'], "'self'");
      assert.equal(directives['script-src'], "'self' 'wasm-unsafe-eval'");
      for (const kind of ['.wasm', '.woff2'])
        assert.ok(record.requests.some((url) => url.endsWith(kind)), `a ${kind} was fetched`);
      assert.deepEqual(record.requests.filter((url) => url.includes('/pictures/')), []);
      // A level brings its picture, from the page's own folder too.
      await startLevel(page, await press(page, 'Command1'));
      const isPicture = (url) => url.includes('/pictures/');
      await eventually(() => record.requests.some(isPicture), () => 'the level picture');
      assert.deepEqual(record.requests.filter((url) => new URL(url).origin !== origin), []);
      assert.deepEqual(record.errors, []);
      await game.close();
    });

    await t.test('closing the main window ends the game; a new game starts afresh', async () => {
      const game = await openGame(browser, origin);
      const { page } = game;
      await startLevel(page, await press(page, 'Command1'));
      await main(page, openers.Form2).click();
      await main(page, openers.Form4).click();
      // "Помощь" covers most of the main window; a click on the main window's title bar,
      // above the other's, brings it to the front.
      const titleBar = page.locator(`${windowOf('Form1')} [data-titlebar]`);
      await titleBar.click({ position: { x: 60, y: 2 } });
      await page.locator(`${windowOf('Form1')} [data-close]`).click();
      assert.equal(await page.locator('[data-window]').count(), 0, 'every window is gone');
      const restart = page.locator('[data-restart]');
      assert.ok(await restart.isVisible(), 'the button of a new game');
      assert.notEqual((await page.locator('body').innerText()).trim(), '', 'a line says so');
      await restart.click();
      await page.locator(windowOf('Form1')).waitFor();
      assert.equal(await page.locator('[data-window]').count(), 1, 'the main window alone');
      assert.equal(await page.title(), designs.get('Form1').caption);
      // The new game is at its start: the title shown, "НАЧТЬ ИГРУ" leads into level 1.
      const title = designs.get('Form1').controls.find((control) => control.name === 'Label1');
      assert.equal(await main(page, 'Label1').isVisible(), title.visible);
      await startLevel(page, await press(page, 'Command1'));
      assert.equal(await page.title(), scores.levels[0].prompt);
      assert.equal(await total(page), 0);
      await game.close();
    });

    await t.test('no text in the windows can be selected, as none on the desktop can', async () => {
      const game = await openGame(browser, origin);
      const { page } = game;
      // A triple click selects a paragraph, a drag from one end of a label to the other its
      // text, Ctrl+A the whole page.
      const drag = async (element) => {
        const place = await element.boundingBox();
        await page.mouse.move(place.x + 2, place.y + place.height / 2);
        await page.mouse.down();
        await page.mouse.move(place.x + place.width - 2, place.y + place.height / 2, { steps: 5 });
        await page.mouse.up();
      };
      const gestures = {
        'triple click': (element) => element.click({ clickCount: 3 }),
        drag,
        'Ctrl+A': () => page.keyboard.press('Control+a'),
      };
      const cases = [
        { window: 'Form1', control: 'Label1', gesture: 'drag' },
        { window: 'Form1', control: 'Label5', gesture: 'triple click' },
        { window: 'Form1', control: 'Label1', gesture: 'Ctrl+A' },
        { window: 'Form4', control: 'helpText', gesture: 'triple click' },
        { window: 'Form4', control: 'helpText', gesture: 'drag' },
        { window: 'Form5', control: 'aboutText', gesture: 'triple click' },
      ];
      for (const { window, control, gesture } of cases) {
        // A secondary window is opened for its cases and closed after them.
        const opened = page.locator('[data-window]:not([data-window="Form1"])');
        if (window !== 'Form1' && (await page.locator(windowOf(window)).count()) === 0) {
          if ((await opened.count()) > 0) await opened.locator('[data-close]').click();
          await main(page, openers[window]).click();
        }
        const element = page.locator(`${windowOf(window)} [data-control="${control}"]`);
        await gestures[gesture](element);
        const selected = await page.evaluate(() => getSelection().toString());
        assert.equal(selected, '', `${window} ${control}, ${gesture}: nothing is selected`);
        await page.evaluate(() => getSelection().removeAllRanges());
      }
      await game.close();
    });

    await t.test('without scripts or WebAssembly, one line says what the game needs', async () => {
      const cases = [
        { name: 'scripts off', options: { javaScriptEnabled: false } },
        { name: 'no WebAssembly', prepare: () => delete globalThis.WebAssembly },
      ];
      for (const { name, options, prepare } of cases) {
        const context = await browser.newContext(options);
        const page = await context.newPage();
        if (prepare) await page.addInitScript(prepare);
        await page.goto(`${origin}/`);
        const fallback = page.locator('[data-fallback]');
        assert.equal(await fallback.count(), 1, name);
        assert.ok(await fallback.isVisible(), `${name}: the line is shown`);
        assert.notEqual((await fallback.innerText()).trim(), '', `${name}: the line says so`);
        assert.equal(await page.locator('[data-window]').count(), 0, `${name}: no windows`);
        await context.close();
      }
    });

    await t.test('a picture that fails to load leaves the game going', async () => {
      const game = await openGame(browser, origin, (page) =>
        page.route('**/pictures/*', (route) => route.fulfill({ status: 404, body: '' })),
      );
      const { page, record } = game;
      const selected = await selectLevel(page, await press(page, 'Command1'));
      const isPicture = (url) => url.includes('/pictures/');
      await eventually(
        () => record.requests.some(isPicture),
        () => 'the level asks for its picture',
      );
      const failed = record.requests.find(isPicture).split('/').pop();
      // The failure is told when the picture's load has ended, a moment after the request.
      await eventually(
        () => record.messages.some((text) => text.includes(failed)),
        () => `the console names ${failed}: ${JSON.stringify(record.messages)}`,
      );
      const pictures = await page.$$eval(`${windowOf('Form1')} [data-client] img`, (images) =>
        images
          .filter((image) => image.checkVisibility())
          .map((image) => ({ ended: image.complete, width: image.naturalWidth })),
      );
      assert.deepEqual(pictures, [{ ended: true, width: 0 }], "the picture's box stays empty");
      await main(page, await changedButton(page, selected, appeared)).click();
      await main(page, openers.Form2).click();
      const [category] = categoriesOf(designs.get('Form2'));
      await box(page, 'Form2', category, 1).click();
      assert.equal(await total(page), scores.levels[0].scores[`${category}.1`]);
      await game.close();
    });
  });
});
