// The page on a phone and a tablet, played by touch alone: the browser's device emulation and
// real touches through the DevTools protocol, with the browser's own taps and touch
// adjustment. A level played on a phone held sideways and on a tablet, with the total after
// every tick; every window moved by its title bar and resized from its corner by a finger; the
// room that fingers get around the small controls; and a phone held upright, then turned.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  appeared,
  becameEnabled,
  bestRow,
  buttonStates,
  catalogueWindows,
  categoriesOf,
  changedButton,
  controlSelector,
  designs,
  devices,
  eventually,
  openers,
  pointOf,
  readScores,
  total,
  touchScreen,
  waitReady,
  windowOf,
  withBrowser,
} from './harness.mjs';
import { touchReachOf } from './page_measures.mjs';

const scores = readScores();
const secondaryWindows = [...designs.keys()].filter((name) => name !== 'Form1');

async function openOn(browser, origin, device) {
  const context = await browser.newContext(devices[device]);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  await page.goto(`${origin}/`);
  await waitReady(page);
  const touch = await touchScreen(page);
  const tap = async (selector) => touch.tap(await pointOf(page, selector));
  return { page, errors, touch, tap, close: () => context.close() };
}

// The scale the desktop is drawn at, and the page's view in its pixels.
const drawnScale = (page) =>
  page.evaluate(() => {
    const desktop = document.querySelector('[data-desktop]');
    return desktop.getBoundingClientRect().width / desktop.offsetWidth;
  });

// A window's place and size as laid out, in the desktop's own pixels.
const layoutOf = (page, name) =>
  page.$eval(windowOf(name), (element) => ({
    left: element.offsetLeft,
    top: element.offsetTop,
    width: element.offsetWidth,
    height: element.offsetHeight,
  }));

// Whether a window lies wholly inside the page's view, as drawn.
const inView = (page, name) =>
  page.$eval(windowOf(name), (element) => {
    const box = element.getBoundingClientRect();
    const { clientWidth, clientHeight } = document.documentElement;
    const slack = 0.5;
    return (
      box.left >= -slack &&
      box.top >= -slack &&
      box.right <= clientWidth + slack &&
      box.bottom <= clientHeight + slack
    );
  });

// Taps a main-window button and waits until the quiz has answered: some button changed.
async function tapButton(game, controlName) {
  const before = await buttonStates(game.page);
  await game.tap(controlSelector('Form1', controlName));
  const same = JSON.stringify(before);
  await eventually(
    async () => JSON.stringify(await buttonStates(game.page)) !== same,
    () => `the quiz answers a tap on ${controlName}`,
  );
  return before;
}

async function openByTap(game, windowName) {
  await game.tap(controlSelector('Form1', openers[windowName]));
  await game.page.locator(windowOf(windowName)).waitFor();
}

async function closeByTap(game, windowName) {
  await game.tap(`${windowOf(windowName)} [data-close]`);
  await game.page.locator(windowOf(windowName)).waitFor({ state: 'detached' });
}

// From the start of a game to the first level's catalogue buttons, by taps.
async function startFirstLevel(game) {
  const atStart = await tapButton(game, 'Command1');
  const selected = await tapButton(game, await changedButton(game.page, atStart, becameEnabled));
  await tapButton(game, await changedButton(game.page, selected, appeared));
}

const listOpen = (page, field) =>
  page.locator(field).getAttribute('aria-expanded').then((state) => state === 'true');

// The first level by touch alone: each catalogue window opened, a product's list opened, a
// line chosen from it or the list closed by a tap elsewhere, and the best product ticked in
// every category, the total checked after every tick; Help and About opened and closed; and
// "Сделано!" leads on to the next level.
async function playFirstLevel(game) {
  const { page } = game;
  const [level] = scores.levels;
  await startFirstLevel(game);
  let expected = 0;
  for (const windowName of catalogueWindows) {
    await openByTap(game, windowName);
    assert.ok(await inView(page, windowName), `${windowName} opens inside the view`);
    for (const [index, category] of categoriesOf(designs.get(windowName)).entries()) {
      const row = bestRow(level.scores, category);
      const field = controlSelector(windowName, `field ${category}.${row}`);
      const text = await page.locator(field).textContent();
      await game.tap(field);
      await eventually(() => listOpen(page, field), () => `${field}: its list opens`);
      assert.equal(
        await page.locator('[data-list]').getAttribute('aria-label'),
        await page.locator(field).getAttribute('aria-label'),
        'the list is named after its field',
      );
      // A line chosen closes the list; every other time a tap on the window's heading does.
      const closer =
        index % 2 === 0 ? '[data-list] [role="option"]' : `${windowOf(windowName)} [data-heading]`;
      await game.tap(closer);
      await eventually(async () => !(await listOpen(page, field)), () => `${field}: closed`);
      assert.equal(await page.locator(field).textContent(), text, 'the field keeps its text');
      const box = controlSelector(windowName, `box ${category}.${row}`);
      await game.tap(box);
      expected += level.scores[`${category}.${row}`];
      await eventually(
        async () => (await total(page)) === expected,
        () => `the total ${expected} after ticking ${category}.${row}`,
      );
      assert.ok(await page.locator(box).isChecked(), `${category}.${row} is ticked`);
    }
    await closeByTap(game, windowName);
  }
  for (const windowName of secondaryWindows.filter((name) => !catalogueWindows.includes(name))) {
    await openByTap(game, windowName);
    await closeByTap(game, windowName);
  }
  const beforeDone = await tapButton(game, 'Command2');
  await changedButton(page, beforeDone, becameEnabled);
  // Taps neither zoomed the page nor selected anything.
  assert.equal(await page.evaluate(() => visualViewport.scale), 1, 'the page is not zoomed');
  assert.equal(await page.evaluate(() => getSelection().toString()), '', 'nothing is selected');
}

// Every window moved by its title bar and resized from its corner's grip, by a finger: each
// follows the finger at the desktop's scale, and nothing else happens.
async function moveAndResizeEveryWindow(game) {
  const { page, touch } = game;
  const scale = await drawnScale(page);
  await startFirstLevel(game);
  const buttonsBefore = JSON.stringify(await buttonStates(page));
  // One at a time, so that none covers another's title bar.
  for (const windowName of designs.keys()) {
    if (windowName !== 'Form1') await openByTap(game, windowName);
    const what = `${windowName} on a ${scale.toFixed(2)} scale`;
    const start = await layoutOf(page, windowName);
    const from = await pointOf(page, `${windowOf(windowName)} [data-caption]`);
    const by = { x: -30, y: 20 };
    await touch.drag(from, { x: from.x + by.x, y: from.y + by.y });
    const moved = await layoutOf(page, windowName);
    assert.ok(Math.abs(moved.left - (start.left + by.x / scale)) <= 1, `${what}: moved across`);
    assert.ok(Math.abs(moved.top - (start.top + by.y / scale)) <= 1, `${what}: moved down`);
    // And back, which brings a window that filled the view's height into it again.
    const back = await pointOf(page, `${windowOf(windowName)} [data-caption]`);
    await touch.drag(back, { x: back.x - by.x, y: back.y - by.y });
    const returned = await layoutOf(page, windowName);
    assert.ok(Math.abs(returned.left - start.left) <= 1, `${what}: back across`);
    assert.ok(Math.abs(returned.top - start.top) <= 1, `${what}: back up`);
    const grip = await pointOf(page, `${windowOf(windowName)} [data-grip]`);
    const shrink = { x: -40, y: -30 };
    await touch.drag(grip, { x: grip.x + shrink.x, y: grip.y + shrink.y });
    const resized = await layoutOf(page, windowName);
    assert.ok(Math.abs(resized.width - (start.width + shrink.x / scale)) <= 1, `${what}: narrower`);
    assert.ok(Math.abs(resized.height - (start.height + shrink.y / scale)) <= 1, `${what}: lower`);
    assert.deepEqual([resized.left, resized.top], [returned.left, returned.top], `${what}: stays`);
    if (windowName !== 'Form1') await closeByTap(game, windowName);
  }
  assert.equal(
    JSON.stringify(await buttonStates(page)),
    buttonsBefore,
    'no drag pressed a button under it',
  );
}

// How far a touch of `selector` lands on it (touchReachOf), scrolled into view. Its target is a
// rectangle, or two, one of which holds the other's middle.
const targetOf = (page, selector) => touchReachOf(page, selector, { scroll: true, furthest: 60 });

// The controls of a window that a touch on their middle does not reach.
const controlsSelector = '[data-client] > :is(button, input, [data-kind="field"]):not([hidden])';
const coveredControls = (page, windowName) =>
  page.$$eval(
    `${windowOf(windowName)} ${controlsSelector}`,
    (controls) =>
      controls
        .filter((control) => {
          const box = control.getBoundingClientRect();
          const { clientWidth, clientHeight } = document.documentElement;
          const [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
          if (x < 0 || y < 0 || x >= clientWidth || y >= clientHeight) return false;
          const hit = document.elementFromPoint(x, y);
          // Where two controls overlap by design, the upper one is hit; a field's text is part of
          // it.
          return (
            !hit ||
            !(control.contains(hit) || hit.matches('button, input, [data-kind="field"]'))
          );
        })
        .map((control) => control.dataset.item ?? control.dataset.control),
  );

// The points of a grid over a window, as drawn in the view, that a touch would give to
// something outside it: a window in front takes every touch on it, whatever lies behind.
const touchesTakenFrom = (page, windowName) =>
  page.$eval(windowOf(windowName), (element) => {
    const box = element.getBoundingClientRect();
    const { clientWidth, clientHeight } = document.documentElement;
    const taken = [];
    for (let i = 0; i <= 24; ++i)
      for (let j = 0; j <= 16; ++j) {
        const x = box.left + ((box.width - 1) * i) / 24;
        const y = box.top + ((box.height - 1) * j) / 16;
        if (x < 0 || y < 0 || x >= clientWidth || y >= clientHeight) continue;
        const hit = document.elementFromPoint(x, y);
        if (!element.contains(hit)) taken.push(`${hit?.outerHTML.slice(0, 40)} at ${x},${y}`);
      }
    return taken;
  });

const minimum = 24;

async function checkTouchTargets(game) {
  const { page } = game;
  const scale = await drawnScale(page);
  const rowPitch = await page.evaluate(() =>
    parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--row-pitch')),
  );
  await startFirstLevel(game);
  for (const windowName of designs.keys()) {
    if (windowName !== 'Form1') await openByTap(game, windowName);
    const what = `${windowName} on a ${scale.toFixed(2)} scale`;
    // Tick boxes: 24 wide, and as high as their rows allow.
    const boxes = await page.$$eval(`${windowOf(windowName)} input[type="checkbox"]`, (all) =>
      all.map((box) =>
        box.dataset.item
          ? `[data-item="${box.dataset.item}"][data-part="box"]`
          : `[data-control="${box.dataset.control}"]`,
      ),
    );
    for (const box of boxes) {
      const target = await targetOf(page, `${windowOf(windowName)} ${box}`);
      assert.ok(target.width >= minimum, `${what} ${box}: ${target.width} wide`);
      const high = Math.min(minimum, rowPitch * scale) - 0.5;
      assert.ok(target.height >= high, `${what} ${box}: ${target.height} high`);
    }
    const close = await targetOf(page, `${windowOf(windowName)} [data-close]`);
    assert.ok(
      close.width >= minimum && close.height >= minimum,
      `${what}: close box ${JSON.stringify(close)}`,
    );
    assert.deepEqual(await coveredControls(page, windowName), [], `${what}: no control is covered`);
    if (windowName !== 'Form1')
      assert.deepEqual(await touchesTakenFrom(page, windowName), [], `${what}: in front whole`);
    // The grip reaches 24 each way unless a control stops it first.
    const grip = await targetOf(page, `${windowOf(windowName)} [data-grip]`);
    const free = await page.$eval(
      windowOf(windowName),
      (element, { reach, controls }) => {
        const box = element.getBoundingClientRect();
        return [...element.querySelectorAll(controls)]
          .map((control) => control.getBoundingClientRect())
          .every((rect) => rect.right <= box.right - reach || rect.bottom <= box.bottom - reach);
      },
      { reach: minimum, controls: controlsSelector },
    );
    const gripSize = `${what}: grip ${JSON.stringify(grip)}`;
    if (free) assert.ok(grip.width >= minimum - 0.5 && grip.height >= minimum - 0.5, gripSize);
    else assert.ok(grip.width > 0 && grip.height > 0, gripSize);
    if (windowName !== 'Form1') await closeByTap(game, windowName);
  }
}

test('playing by touch', async (t) => {
  await withBrowser(async (browser, origin) => {
    for (const device of ['phone held sideways', 'tablet']) {
      await t.test(`${device}: a level by touch alone, the total after every tick`, async () => {
        const game = await openOn(browser, origin, device);
        await playFirstLevel(game);
        assert.deepEqual(game.errors, []);
        await game.close();
      });

      await t.test(`${device}: every window moved and resized by a finger`, async () => {
        const game = await openOn(browser, origin, device);
        await moveAndResizeEveryWindow(game);
        await game.close();
      });

      await t.test(`${device}: small controls take touches around them`, async () => {
        const game = await openOn(browser, origin, device);
        await checkTouchTargets(game);
        await game.close();
      });
    }

    await t.test('the desktop scale fits the main and catalogue windows to the view', async () => {
      const cases = [
        { device: 'phone held sideways', scaled: true },
        { device: 'tablet', scaled: false },
      ];
      for (const { device, scaled } of cases) {
        const game = await openOn(browser, origin, device);
        const { page } = game;
        const scale = await drawnScale(page);
        assert.equal(scale < 1, scaled, `${device}: drawn at ${scale}`);
        await startFirstLevel(game);
        // Each of them fits; below 1 the largest of them fills the view one way.
        let fill = 0;
        for (const name of ['Form1', ...catalogueWindows]) {
          if (name !== 'Form1') await openByTap(game, name);
          assert.ok(await inView(page, name), `${device}: ${name} inside the view`);
          const { width, height } = await page.locator(windowOf(name)).boundingBox();
          const view = page.viewportSize();
          fill = Math.max(fill, width / view.width, height / view.height);
          if (name !== 'Form1') await closeByTap(game, name);
        }
        if (scaled) assert.ok(fill > 0.99, `${device}: the scale is no smaller than it must be`);
        const hint = page.locator('[data-turn-hint]');
        assert.equal(await hint.isVisible(), false, `${device}: no hint`);
        await game.close();
      }
    });

    await t.test('upright, a phone asks to be turned and plays on; turned, keeps all', async () => {
      const game = await openOn(browser, origin, 'phone held upright');
      const { page, touch } = game;
      const hint = page.locator('[data-turn-hint]');
      assert.ok(await hint.isVisible(), 'the hint is shown');
      const lines = await hint.evaluate((element) => {
        const style = getComputedStyle(element);
        const padding = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
        const inner = element.clientHeight - padding;
        return Math.round(inner / parseFloat(style.lineHeight));
      });
      assert.equal(lines, 1, 'the hint is one line');
      assert.ok((await drawnScale(page)) < 0.75, 'below three quarters');
      // The game goes on: a level started and a product ticked by taps, the main window moved.
      await startFirstLevel(game);
      const [windowName] = catalogueWindows;
      await openByTap(game, windowName);
      assert.ok(await inView(page, windowName), `${windowName} fits the width`);
      const [category] = categoriesOf(designs.get(windowName));
      const box = controlSelector(windowName, `box ${category}.1`);
      await game.tap(box);
      const expected = scores.levels[0].scores[`${category}.1`];
      await eventually(async () => (await total(page)) === expected, () => 'the tick counts');
      const mainBefore = await layoutOf(page, 'Form1');
      const from = await pointOf(page, `${windowOf('Form1')} [data-caption]`);
      await touch.drag(from, { x: from.x + 10, y: from.y + 20 });
      const mainMoved = await layoutOf(page, 'Form1');
      assert.notDeepEqual(mainMoved, mainBefore, 'the main window moves by its title bar');
      // Turned on its side: a larger scale, no hint, and the game as it was.
      const caption = await page.title();
      await page.setViewportSize(devices['phone held sideways'].viewport);
      await eventually(async () => !(await hint.isVisible()), () => 'the hint goes');
      const turned = await drawnScale(page);
      assert.ok(turned >= 0.75, `drawn at ${turned} once turned`);
      assert.ok(await page.locator(box).isChecked(), 'the tick is kept');
      assert.equal(await total(page), expected, 'the total is kept');
      assert.equal(await page.title(), caption, 'the level is kept');
      // The style sheet follows the turn at once; the windows are placed again once the page
      // hears of the new size, a moment later.
      await eventually(
        () => inView(page, windowName),
        () => `${windowName} is inside the turned view`,
      );
      await eventually(
        () => inView(page, 'Form1'),
        () => 'the main window is inside the turned view',
      );
      // And upright again.
      await page.setViewportSize(devices['phone held upright'].viewport);
      await eventually(() => hint.isVisible(), () => 'the hint comes back');
      assert.equal(await total(page), expected);
      assert.deepEqual(game.errors, []);
      await game.close();
    });

    await t.test('a double tap or a long press zooms nothing and selects nothing', async () => {
      const game = await openOn(browser, origin, 'tablet');
      const { page, touch } = game;
      for (const control of ['Label1', 'Label5', 'Command1']) {
        const point = await pointOf(page, controlSelector('Form1', control));
        await touch.doubleTap(point);
        await touch.press(point, 1000);
        assert.equal(await page.evaluate(() => visualViewport.scale), 1, `${control}: not zoomed`);
        const selected = await page.evaluate(() => getSelection().toString());
        assert.equal(selected, '', `${control}: no selection`);
      }
      await game.close();
    });
  });
});
