// The page as a whole: what it loads and from where, the line it shows without scripts or
// WebAssembly, the end of the game when the main window closes and the new game after it, a
// picture that fails to load, text that cannot be selected, and the page in forced colours.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  appeared,
  box,
  categoriesOf,
  changedButton,
  controlSelector,
  decodePng,
  designs,
  eventually,
  focusInOrder,
  largestDifference,
  main,
  openers,
  openGame,
  press,
  readScores,
  selectLevel,
  startLevel,
  tabTo,
  total,
  windowOf,
  withBrowser,
} from './harness.mjs';

const scores = readScores();
const controlSelectorOf = (name) => controlSelector('Form1', name);

// Two colours far enough apart to be told apart in a high-contrast theme.
const contrast = 96;

// Whether a screenshot holds two such colours: something is drawn on its background.
function showsMarks(png) {
  const { width, height, at } = decodePng(png);
  const first = at(0, 0);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x)
      if (at(x, y).some((channel, c) => Math.abs(channel - first[c]) >= contrast)) return true;
  return false;
}

// A point of the page where the element that `selector` names is the one a click hits.
async function pointOn(page, selector) {
  const point = await page.evaluate((wanted) => {
    const element = document.querySelector(wanted);
    const box = element.getBoundingClientRect();
    for (let y = 1; y < 10; ++y)
      for (let x = 1; x < 10; ++x) {
        const at = { x: box.left + (box.width * x) / 10, y: box.top + (box.height * y) / 10 };
        if (document.elementFromPoint(at.x, at.y) === element) return at;
      }
    return null;
  }, selector);
  assert.ok(point, `a click can hit ${selector}`);
  return point;
}

// The rectangle of the element that `selector` names, on the page, narrowed by `inset` on every
// side (widened where it is negative).
async function rectOf(page, selector, inset = 0) {
  const box = await page.locator(selector).first().boundingBox();
  return {
    x: box.x + inset,
    y: box.y + inset,
    width: box.width - 2 * inset,
    height: box.height - 2 * inset,
  };
}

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

    await t.test('a click on what takes no focus leaves the focus where it was', async () => {
      const game = await openGame(browser, origin);
      const { page } = game;
      // A level selected shows its picture; the main window's focus is moved on by Tab.
      const selected = await selectLevel(page, await press(page, 'Command1'));
      await tabTo(page, controlSelectorOf('Command4'));
      // Each window's control that has its focus.
      const focusOf = { Form1: 'Command4' };
      const client = (name) => `${windowOf(name)} [data-client]`;
      const clickAndCheck = async ({ what, window, target, frame }) => {
        // A window's frame is hit on its border, which nothing inside it covers.
        const point = frame
          ? await page.evaluate((wanted) => {
              const box = document.querySelector(wanted).getBoundingClientRect();
              return { x: box.left + 1, y: box.top + box.height / 2 };
            }, target)
          : await pointOn(page, target);
        await page.mouse.click(point.x, point.y);
        const design = designs.get(window);
        const { focused, next } = await focusInOrder(page, design, focusOf[window]);
        assert.equal(focused, focusOf[window], `${what} in ${window}: the focus`);
        assert.equal(
          await page.locator(`${windowOf(window)}[data-active]`).count(),
          1,
          `${what}: ${window} is in front`,
        );
        // Tab goes on from there, and Shift+Tab comes back.
        await page.keyboard.press('Tab');
        assert.equal((await focusInOrder(page, design)).focused, next, `${what}: Tab goes on`);
        await page.keyboard.press('Shift+Tab');
      };
      const inOneWindow = [
        { what: 'a label', window: 'Form1', target: controlSelectorOf('Label5') },
        { what: 'a picture', window: 'Form1', target: `${client('Form1')} img:not([hidden])` },
        { what: 'the background', window: 'Form1', target: client('Form1') },
        { what: 'a disabled button', window: 'Form1', target: controlSelectorOf('Command3') },
        { what: 'the frame', window: 'Form1', target: windowOf('Form1'), frame: true },
      ];
      for (const click of inOneWindow) await clickAndCheck(click);
      // Within the level, the main window's focus is on the button that opened the catalogue
      // window, which opens with its own on the first of its order.
      await main(page, await changedButton(page, selected, appeared)).click();
      await main(page, openers.Form2).click();
      focusOf.Form1 = openers.Form2;
      focusOf.Form2 = (await focusInOrder(page, designs.get('Form2'))).focused;
      assert.ok(focusOf.Form2, 'the catalogue window opens with a control focused');
      const betweenWindows = [
        { what: 'a label', window: 'Form1', target: controlSelectorOf('Label3') },
        { what: 'a heading', window: 'Form2', target: `${windowOf('Form2')} [data-heading]` },
        { what: 'the background', window: 'Form1', target: client('Form1') },
        { what: 'the frame', window: 'Form2', target: windowOf('Form2'), frame: true },
      ];
      for (const click of betweenWindows) await clickAndCheck(click);
      // The frame's lower right corner still resizes the window, and leaves the focus.
      const frame = await page.locator(windowOf('Form2')).boundingBox();
      await page.mouse.move(frame.x + frame.width - 8, frame.y + frame.height - 8);
      await page.mouse.down();
      await page.mouse.move(frame.x + frame.width + 52, frame.y + frame.height + 32, { steps: 4 });
      await page.mouse.up();
      const resized = await page.locator(windowOf('Form2')).boundingBox();
      assert.deepEqual([resized.width, resized.height], [frame.width + 60, frame.height + 40]);
      assert.equal((await focusInOrder(page, designs.get('Form2'))).focused, focusOf.Form2);
      await game.close();
    });

    await t.test('a window dragged past any edge of the page can be taken back', async () => {
      const game = await openGame(browser, origin);
      const { page } = game;
      // A point of the window's title bar, inside the page's view, that drags it: the title
      // bar under the pointer, not its close box; none while the bar is cut off.
      const grip = (name) =>
        page.evaluate((wanted) => {
          const bar = document.querySelector(`${wanted} [data-titlebar]`).getBoundingClientRect();
          const { clientWidth, clientHeight } = document.documentElement;
          // All of its height is in view.
          if (bar.top < 0 || bar.bottom > clientHeight) return null;
          for (let x = Math.max(bar.left, 0) + 2; x < Math.min(bar.right, clientWidth); x += 4) {
            const y = (bar.top + bar.bottom) / 2;
            const hit = document.elementFromPoint(x, y);
            if (hit?.closest(`${wanted} [data-titlebar]`) && !hit.closest('[data-close]'))
              return { x, y };
          }
          return null;
        }, windowOf(name));
      const drag = async (from, by) => {
        await page.mouse.move(from.x, from.y);
        await page.mouse.down();
        await page.mouse.move(from.x + by.x, from.y + by.y, { steps: 8 });
        await page.mouse.up();
      };
      const far = 3000;
      const cases = [
        { window: 'Form1', by: { x: -far, y: 0 } },
        { window: 'Form1', by: { x: far, y: 0 } },
        { window: 'Form1', by: { x: 0, y: far } },
        { window: 'Form1', by: { x: 0, y: -far } },
        { window: 'Form4', by: { x: -far, y: far } },
        { window: 'Form4', by: { x: far, y: -far } },
      ];
      for (const { window, by } of cases) {
        const what = `${window} dragged by ${by.x}, ${by.y}`;
        if ((await page.locator(windowOf(window)).count()) === 0)
          await main(page, openers[window]).click();
        const frame = page.locator(windowOf(window));
        const start = await frame.boundingBox();
        await drag(await grip(window), by);
        const lost = await frame.boundingBox();
        const from = await grip(window);
        assert.ok(from, `${what}: its title bar can be taken`);
        await drag(from, { x: start.x - lost.x, y: start.y - lost.y });
        assert.deepEqual(await frame.boundingBox(), start, `${what}: dragged back`);
      }
      await game.close();
    });

    await t.test('F6 and Shift+F6 go from window to window, each with its focus', async () => {
      const game = await openGame(browser, origin);
      const { page } = game;
      await startLevel(page, await press(page, 'Command1'));
      await main(page, openers.Form2).click();
      await main(page, openers.Form4).click();
      // The windows from the back to the front, and the control of each that had the focus
      // last: in the main window the button that opened the last of them.
      const stacking = () =>
        page.$$eval('[data-window]:not([hidden])', (windows) =>
          windows
            .sort((a, b) => Number(getComputedStyle(a).zIndex) - Number(getComputedStyle(b).zIndex))
            .map((window) => window.dataset.window),
        );
      const focusOf = { Form1: openers.Form4 };
      const cases = [
        { key: 'F6', front: (order) => order.at(-2) },
        { key: 'F6', front: (order) => order.at(-2) },
        { key: 'F6', front: (order) => order.at(-2) },
        { key: 'Shift+F6', front: (order) => order[0] },
        { key: 'Shift+F6', front: (order) => order[0] },
      ];
      for (const { key, front } of cases) {
        const before = await stacking();
        const leaving = before.at(-1);
        focusOf[leaving] = (await focusInOrder(page, designs.get(leaving))).focused;
        assert.ok(focusOf[leaving], `${leaving} has the focus`);
        const expected = front(before);
        await page.keyboard.press(key);
        const after = await stacking();
        assert.equal(after.at(-1), expected, `${key} from ${before}: the front window`);
        assert.equal(await page.locator(`${windowOf(expected)}[data-active]`).count(), 1);
        // What was in front went to the back, or the one at the back came forward; the others
        // keep their order.
        const rest =
          key === 'F6' ? [leaving, ...before.slice(0, -1)] : [...before.slice(1), expected];
        assert.deepEqual(after, rest, `${key} from ${before}: the stacking`);
        if (focusOf[expected])
          assert.equal(
            (await focusInOrder(page, designs.get(expected))).focused,
            focusOf[expected],
            `${key}: ${expected} has its focus back`,
          );
      }
      await game.close();
    });

    await t.test('a window asked for again comes to the front as it was', async () => {
      const game = await openGame(browser, origin);
      const { page } = game;
      await startLevel(page, await press(page, 'Command1'));
      const [category] = categoriesOf(designs.get('Form2'));
      await main(page, openers.Form2).click();
      await box(page, 'Form2', category, 1).click();
      const ticked = await total(page);
      await tabTo(page, controlSelector('Form2', `field ${category}.2`));
      // The main window comes to the front by its title bar, and its button asks for the
      // catalogue window again: the same window, its tick and its focus kept.
      const titleBar = page.locator(`${windowOf('Form1')} [data-titlebar]`);
      await titleBar.click({ position: { x: 60, y: 2 } });
      assert.equal(await page.locator(`${windowOf('Form1')}[data-active]`).count(), 1);
      await main(page, openers.Form2).click();
      assert.equal(await page.locator(`${windowOf('Form2')}[data-active]`).count(), 1, 'in front');
      assert.equal(
        (await focusInOrder(page, designs.get('Form2'))).focused,
        `field ${category}.2`,
        'its focus kept',
      );
      assert.equal(await box(page, 'Form2', category, 1).isChecked(), true, 'its tick kept');
      assert.equal(await total(page), ticked);
      assert.equal(await page.locator(windowOf('Form2')).count(), 1, 'one window');
      await game.close();
    });

    await t.test('in forced colours every kind of control and line stays visible', async () => {
      const game = await openGame(browser, origin);
      const { page } = game;
      await page.emulateMedia({ forcedColors: 'active' });
      await startLevel(page, await press(page, 'Command1'));
      await main(page, openers.Form2).click();
      // A tick locks its category: one ticked and one locked box side by side, and an open
      // category's boxes.
      const [locked, open] = categoriesOf(designs.get('Form2'));
      await box(page, 'Form2', locked, 1).click();
      const boxOf = (category, row) =>
        `${windowOf('Form2')} [data-item="${category}.${row}"][data-part="box"]`;
      const field = `${windowOf('Form2')} [data-item="${open}.1"][data-part="field"]`;
      const arrowButton = async () => {
        const button = await page.evaluate(() =>
          parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--field-button')),
        );
        const rect = await rectOf(page, field, 2);
        return { ...rect, x: rect.x + rect.width - button + 2, width: button - 4 };
      };
      // A strip of a title bar above its caption and icon.
      const titleStrip = async (name) => {
        const rect = await rectOf(page, `${windowOf(name)} [data-titlebar]`);
        return { x: rect.x + rect.width / 2 - 10, y: rect.y + 1, width: 20, height: 1 };
      };
      // Each kind shows marks on its background inside its rectangle.
      const marked = [
        { what: 'an open box', rect: () => rectOf(page, boxOf(open, 1), 1) },
        { what: 'a locked box', rect: () => rectOf(page, boxOf(locked, 2), 1) },
        { what: "a field's arrow", rect: arrowButton },
        {
          what: "the close box's cross",
          rect: () => rectOf(page, `${windowOf('Form2')} [data-close]`, 3),
        },
        { what: 'a button', rect: () => rectOf(page, controlSelectorOf('Command29')) },
        { what: 'a disabled button', rect: () => rectOf(page, controlSelectorOf('Command3')) },
        {
          what: 'a bordered label',
          rect: () => rectOf(page, `${windowOf('Form1')} [data-border]:visible`),
        },
      ];
      for (const { what, rect } of marked)
        assert.ok(showsMarks(await page.screenshot({ clip: await rect() })), `${what} is seen`);
      // Each pair is told apart.
      const pairs = [
        {
          what: 'a ticked box and a locked one',
          rects: [() => rectOf(page, boxOf(locked, 1), 1), () => rectOf(page, boxOf(locked, 2), 1)],
        },
        {
          what: 'the active title bar and an inactive one',
          rects: [() => titleStrip('Form2'), () => titleStrip('Form1')],
        },
      ];
      for (const { what, rects } of pairs) {
        const first = await page.screenshot({ clip: await rects[0]() });
        const second = await page.screenshot({ clip: await rects[1]() });
        assert.ok(largestDifference(first, second) >= contrast, `${what} differ`);
      }
      // Every line of the catalogue frames shows: hiding it changes what is seen around it.
      const lines = await page.locator(`${windowOf('Form2')} [data-kind="line"]`).all();
      assert.ok(lines.length > 0, 'the catalogue window has frame lines');
      for (const [index, line] of lines.entries()) {
        const { x, y, width, height } = await line.boundingBox();
        const clip = { x: x - 2, y: y - 2, width: width + 4, height: height + 4 };
        const shown = await page.screenshot({ clip });
        await line.evaluate((element) => (element.style.visibility = 'hidden'));
        const hidden = await page.screenshot({ clip });
        await line.evaluate((element) => (element.style.visibility = ''));
        assert.ok(largestDifference(shown, hidden) >= contrast, `frame line ${index} is seen`);
      }
      // The marked line of an open list.
      await page.locator(field).click();
      await page.keyboard.press('ArrowDown');
      const strip = async (selector) => {
        const rect = await rectOf(page, selector);
        return page.screenshot({ clip: { ...rect, height: 1 } });
      };
      const [markedLine, otherLine] = [
        await strip('[data-list] [aria-selected="true"]'),
        await strip('[data-list] [aria-selected="false"]'),
      ];
      assert.ok(largestDifference(markedLine, otherLine) >= contrast, 'the marked line is seen');
      await game.close();
    });

    await t.test('without scripts or WebAssembly, one line says what the game needs', async () => {
      const cases = [
        { name: 'scripts off', options: { javaScriptEnabled: false } },
        { name: 'no WebAssembly', prepare: () => delete globalThis.WebAssembly },
        { name: 'the module missing', missing: '**/kvarcelot.wasm' },
      ];
      for (const { name, options, prepare, missing } of cases) {
        const context = await browser.newContext(options);
        const page = await context.newPage();
        if (prepare) await page.addInitScript(prepare);
        if (missing) await page.route(missing, (route) => route.fulfill({ status: 404, body: '' }));
        await page.goto(`${origin}/`);
        const fallback = page.locator('[data-fallback]');
        assert.equal(await fallback.count(), 1, name);
        await fallback.waitFor({ state: 'visible', timeout: 5000 });
        assert.ok(await fallback.isVisible(), `${name}: the line is shown`);
        assert.notEqual((await fallback.innerText()).trim(), '', `${name}: the line says so`);
        // Without scripts the main window's first frame stays in the page unseen; where the
        // module cannot start, the loader takes it away.
        const shown = await page.$$eval(
          '[data-window]',
          (windows) => windows.filter((window) => window.checkVisibility()).length,
        );
        assert.equal(shown, 0, `${name}: no window is shown`);
        await context.close();
      }
    });

    await t.test('a picture that fails to load leaves the game going', async () => {
      const game = await openGame(
        browser,
        origin,
        (page) => page.route('**/pictures/*', (route) => route.fulfill({ status: 404, body: '' })),
        { serviceWorkers: 'block' },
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
