// The page in one browser engine (--engine=chromium, firefox or webkit), through that engine's
// own WebDriver (engines.mjs): the same checks in each, with real mouse and key input. The
// desktop's scale against the one worked out here from the view's size, at phone, tablet and
// desktop sizes and as the screen turns, with everything that reads it (the drawn desktop, the
// loading line, the touch targets); every window laid out as designed; a whole level by the
// mouse and one by the keyboard; windows moved and resized by the mouse; a product's long text
// cut before its field's arrow; the turn hint whole; and the game played offline after one
// visit. Where an engine cannot do something (WebKitGTK has no touch screen and no window
// narrower than 447 pixels), the test says so and checks what it can.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { parseArgs } from 'node:util';
import { engineNames, launchEngine } from './engines.mjs';
import {
  appeared,
  becameEnabled,
  bestRow,
  catalogueWindows,
  categoriesOf,
  controlSelector,
  decodePng,
  designs,
  openers,
  readScores,
  serveSite,
  windowOf,
} from './harness.mjs';
import { assertRect, assertShownControl, measureWindow, touchReachOf } from './page_measures.mjs';

const { values: options } = parseArgs({ options: { engine: { type: 'string' } }, strict: false });
const engineName = options.engine;
if (!engineNames.includes(engineName)) {
  console.error(`--engine= one of ${engineNames.join(', ')}`);
  process.exit(2);
}

const scores = readScores();
const [firstLevel] = scores.levels;
const desktopView = { width: 1600, height: 1000 };
const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// ---- The page, through the engine's tab -----------------------------------------------------

// Polls `condition` in the page (with `arg`) until it gives something true, and returns that;
// fails with `what` after five seconds.
async function until(tab, condition, arg, what) {
  for (let waited = 0; ; waited += 50) {
    const result = await tab.evaluate(condition, arg);
    if (result) return result;
    if (waited >= 5000) throw new Error(`still waiting after 5 s: ${what}`);
    await pause(50);
  }
}

const isReady = () => document.documentElement.dataset.ready === 'true';

// The tabs open now, closed after each test whatever became of it.
const openTabs = new Set();

// A tab that a test has done with.
async function closeTab(tab) {
  await tab.close();
  openTabs.delete(tab);
}

// A new tab with the game loaded, in a view of `view`'s size, counting the page's errors.
async function openGame(engine, origin, view = desktopView) {
  const tab = await engine.newTab(view);
  openTabs.add(tab);
  await tab.goto(`${origin}/`);
  await until(tab, isReady, null, 'the game is ready');
  await tab.evaluate(() => {
    window.pageErrors = [];
    addEventListener('error', (event) => window.pageErrors.push(String(event.message)));
    addEventListener('unhandledrejection', (event) => window.pageErrors.push(String(event.reason)));
  });
  return tab;
}

const pageErrors = (tab) => tab.evaluate(() => window.pageErrors);

// A point of the element that `selector` names where a press hits it, nearest its middle,
// once the page is scrolled as little as brings it into view.
async function pointOf(tab, selector) {
  const point = await tab.evaluate((wanted) => {
    const element = document.querySelector(wanted);
    if (!element) return null;
    element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const box = element.getBoundingClientRect();
    const hits = (x, y) => element.contains(document.elementFromPoint(x, y));
    for (const [fx, fy] of [
      [0.5, 0.5],
      [0.3, 0.5],
      [0.7, 0.5],
      [0.5, 0.3],
      [0.5, 0.7],
    ]) {
      const at = {
        x: Math.round(box.left + box.width * fx),
        y: Math.round(box.top + box.height * fy),
      };
      if (hits(at.x, at.y)) return at;
    }
    return null;
  }, selector);
  if (!point) throw new Error(`no point of ${selector} can be pressed`);
  return point;
}

async function clickOn(tab, selector) {
  const { x, y } = await pointOf(tab, selector);
  await tab.click(x, y);
}

// Closes a window by its close box, and waits until it has gone.
async function closeWindow(tab, windowName, what) {
  await clickOn(tab, `${windowOf(windowName)} [data-close]`);
  await until(tab, (selector) => !document.querySelector(selector), windowOf(windowName), what);
}

const main = (name) => controlSelector('Form1', name);

const buttonStates = (tab) =>
  tab.evaluate(
    (selector) =>
      [...document.querySelectorAll(selector)].map((button) => ({
        name: button.dataset.control,
        shown: button.checkVisibility(),
        enabled: !button.disabled,
      })),
    `${windowOf('Form1')} button[data-control]`,
  );

// The one main-window button that is now shown and enabled and was not, in the way `change`
// says; waited for, since an engine may hand the input on a moment later.
async function changedButton(tab, before, change) {
  for (let waited = 0; ; waited += 50) {
    const after = await buttonStates(tab);
    const changed = after.filter((state) => {
      const was = before.find((b) => b.name === state.name);
      return state.shown && state.enabled && change(was);
    });
    if (changed.length === 1) return changed[0].name;
    if (waited >= 5000)
      throw new Error(`no one button that ${change.name}: ${JSON.stringify(changed)}`);
    await pause(50);
  }
}

async function press(tab, name) {
  const before = await buttonStates(tab);
  await clickOn(tab, main(name));
  return before;
}

const total = (tab) =>
  tab.evaluate((selector) => Number(document.querySelector(selector).textContent), main('Label4'));

async function waitTotal(tab, expected, what) {
  await until(
    tab,
    ({ selector, expected }) => Number(document.querySelector(selector).textContent) === expected,
    { selector: main('Label4'), expected },
    `${what}: the total ${expected}`,
  );
}

const isFocused = (tab, selector) =>
  tab.evaluate((wanted) => document.activeElement?.matches(wanted) ?? false, selector);

const exists = (tab, selector) =>
  tab.evaluate((wanted) => !!document.querySelector(wanted), selector);

// Presses Tab until the element that `selector` names has the focus.
async function tabTo(tab, selector) {
  for (let presses = 0; presses < 200; ++presses) {
    if (await isFocused(tab, selector)) return;
    await tab.key('Tab');
  }
  throw new Error(`Tab never reached ${selector}`);
}

// The best row of each of a window's categories, with what it adds in the level.
function bestPicks(level, windowName) {
  return categoriesOf(designs.get(windowName)).map((category) => {
    const row = bestRow(level.scores, category);
    return { category, row, adds: level.scores[`${category}.${row}`] };
  });
}

async function startFirstLevel(tab) {
  const atStart = await press(tab, 'Command1');
  const selected = await press(tab, await changedButton(tab, atStart, becameEnabled));
  await clickOn(tab, main(await changedButton(tab, selected, appeared)));
}

// A window's place and size as laid out, in the desktop's own pixels.
const layoutOf = (tab, name) =>
  tab.evaluate((selector) => {
    const element = document.querySelector(selector);
    return {
      left: element.offsetLeft,
      top: element.offsetTop,
      width: element.offsetWidth,
      height: element.offsetHeight,
    };
  }, windowOf(name));

// Whether a window lies wholly inside the page's view, as drawn.
const inView = (tab, name) =>
  tab.evaluate((selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    const { clientWidth, clientHeight } = document.documentElement;
    return (
      box.left >= -0.5 &&
      box.top >= -0.5 &&
      box.right <= clientWidth + 0.5 &&
      box.bottom <= clientHeight + 0.5
    );
  }, windowOf(name));

const drawnScale = (tab) =>
  tab.evaluate(() => {
    const desktop = document.querySelector('[data-desktop]');
    return desktop.getBoundingClientRect().width / desktop.offsetWidth;
  });

// ---- The scale ----------------------------------------------------------------------------

// What the page shows of its scale at the view it has now, and what it should be: the largest
// at which the main and catalogue windows, frames included, fit the view, below the turn hint
// where the hint is shown, and never above 1.
const scaleNow = (tab, windows) =>
  tab.evaluate((names) => {
    const root = getComputedStyle(document.documentElement);
    const frame = parseFloat(root.getPropertyValue('--frame-width'));
    const titleBar = parseFloat(root.getPropertyValue('--titlebar-height'));
    let widest = 0;
    let tallest = 0;
    for (const { width, height } of names) {
      widest = Math.max(widest, width + 2 * frame);
      tallest = Math.max(tallest, height + titleBar + 2 * frame);
    }
    const hint = document.querySelector('[data-turn-hint]');
    const hintShown = getComputedStyle(hint).display !== 'none';
    const hintHeight = hintShown ? hint.offsetHeight : 0;
    const { clientWidth, clientHeight } = document.documentElement;
    const desktop = document.querySelector('[data-desktop]');
    const line = document.querySelector('[data-loading-line]');
    const main = document.querySelector('[data-window="Form1"]');
    return {
      view: { width: clientWidth, height: clientHeight },
      expected: Math.min(1, clientWidth / widest, (clientHeight - hintHeight) / tallest),
      scale: parseFloat(getComputedStyle(desktop).getPropertyValue('--scale')),
      lineScale: parseFloat(getComputedStyle(line).getPropertyValue('--scale')),
      drawn: desktop.getBoundingClientRect().width / desktop.offsetWidth,
      lineTop: parseFloat(getComputedStyle(line).top),
      // Where the loading line belongs: under the main window's first frame, as drawn.
      mainBottom:
        hintHeight +
        ((main.offsetTop + main.offsetHeight) * desktop.getBoundingClientRect().width) /
          desktop.offsetWidth,
      hintShown,
      hintWhole:
        !hintShown ||
        (hint.scrollWidth <= hint.clientWidth && hint.clientHeight === hint.offsetHeight),
      hintFont: getComputedStyle(hint).fontFamily,
    };
  }, windows);

const scaledWindows = ['Form1', ...catalogueWindows].map((name) => designs.get(name).client);

// The sizes phones, a tablet and desktops show the page at, each with whether the page asks
// for the screen to be turned there.
const viewSizes = [
  [844, 390, false],
  [390, 844, true],
  [932, 430, false],
  [667, 375, false],
  [768, 1024, false],
  [1024, 768, false],
  [1280, 800, false],
];

// ---- The touch targets --------------------------------------------------------------------

// The rules for a finger's pointer, taken in by an engine that has no touch screen to emulate:
// their media query is widened to every pointer.
const takeFingerRules = (tab) =>
  tab.evaluate(() => {
    let taken = 0;
    for (const sheet of document.styleSheets)
      for (const rule of sheet.cssRules)
        if (rule instanceof CSSMediaRule && /any-pointer:\s*coarse/.test(rule.conditionText)) {
          rule.media.mediaText = 'all';
          ++taken;
        }
    return taken;
  });

// How far around the middle of what `selector` names a press still hits it (touchReachOf).
const targetOf = (tab, selector) => touchReachOf(tab, selector, { furthest: 200 });

const touchTarget = 24;

async function checkTouchTargets(tab, windowName, what) {
  const scale = await drawnScale(tab);
  const rowPitch = await tab.evaluate(() =>
    parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--row-pitch')),
  );
  const close = await targetOf(tab, `${windowOf(windowName)} [data-close]`);
  // As large as a finger needs, and no larger where the box itself is smaller.
  for (const side of ['width', 'height']) {
    const wanted = Math.max(touchTarget, close.drawn[side]);
    assert.ok(
      close[side] >= touchTarget - 0.5 && close[side] <= wanted + 1.5,
      `${what}: the close box takes ${close[side]} px ${side}, wanted ${wanted}`,
    );
  }
  const boxes = await tab.evaluate(
    (selector) => [...document.querySelectorAll(selector)].map((box) => box.dataset.item),
    `${windowOf(windowName)} input[type="checkbox"][data-item]`,
  );
  for (const item of boxes.slice(0, 6)) {
    const target = await targetOf(
      tab,
      `${windowOf(windowName)} [data-item="${item}"][data-part="box"]`,
    );
    assert.ok(target.width >= touchTarget - 0.5, `${what} box ${item}: ${target.width} wide`);
    const high = Math.min(touchTarget, rowPitch * scale) - 0.5;
    assert.ok(target.height >= high, `${what} box ${item}: ${target.height} high`);
    assert.ok(target.height <= rowPitch * scale + 1, `${what} box ${item}: within its row`);
  }
  const grip = await targetOf(tab, `${windowOf(windowName)} [data-grip]`);
  // Pixels snapped where the drawn edge falls between two may add one each side.
  assert.ok(grip.width > 0 && grip.width <= touchTarget + 2, `${what}: grip ${grip.width} wide`);
}

// ---- Windows moved and resized --------------------------------------------------------------

// Resized from the corner, where the browser's own handle lies inside the frame (or the grip
// for a finger), then moved by the title bar; each by the pointer's way at the desktop's scale.
async function moveAndResize(tab, windowName, what) {
  const scale = await drawnScale(tab);
  const start = await layoutOf(tab, windowName);
  const corner = await tab.evaluate((selector) => {
    const element = document.querySelector(selector);
    const box = element.getBoundingClientRect();
    const scale = box.width / element.offsetWidth;
    const border = element.clientLeft * scale;
    return { x: Math.floor(box.right - border - 4), y: Math.floor(box.bottom - border - 4) };
  }, windowOf(windowName));
  const shrink = { x: -60, y: -30 };
  await tab.down(corner.x, corner.y);
  await tab.move(corner.x + shrink.x, corner.y + shrink.y);
  await tab.up(corner.x + shrink.x, corner.y + shrink.y);
  const resized = await layoutOf(tab, windowName);
  assert.ok(
    Math.abs(resized.width - (start.width + shrink.x / scale)) <= 2,
    `${what}: narrower by the corner, ${start.width} → ${resized.width}`,
  );
  assert.ok(
    Math.abs(resized.height - (start.height + shrink.y / scale)) <= 2,
    `${what}: lower by the corner, ${start.height} → ${resized.height}`,
  );
  assert.equal(resized.left, start.left, `${what}: the window stays where it was`);
  const from = await pointOf(tab, `${windowOf(windowName)} [data-caption]`);
  const by = { x: -30, y: 20 };
  await tab.down(from.x, from.y);
  await tab.move(from.x + by.x, from.y + by.y);
  await tab.up(from.x + by.x, from.y + by.y);
  const moved = await layoutOf(tab, windowName);
  assert.ok(Math.abs(moved.left - (start.left + by.x / scale)) <= 1.5, `${what}: moved across`);
  assert.ok(Math.abs(moved.top - (start.top + by.y / scale)) <= 1.5, `${what}: moved down`);
}

// ---- The fields' texts ------------------------------------------------------------------------

// The fields of a window whose texts reach past their content box: each with the rectangle
// of its arrow button (its right padding) in the view.
const longFields = (tab, windowName) =>
  tab.evaluate(
    (selector) => {
      const fields = [];
      for (const field of document.querySelectorAll(selector)) {
        const range = document.createRange();
        range.selectNodeContents(field);
        const text = range.getBoundingClientRect();
        const box = field.getBoundingClientRect();
        const style = getComputedStyle(field);
        const contentRight = box.right - field.clientLeft - parseFloat(style.paddingRight);
        if (text.right > contentRight + 1)
          fields.push({
            item: field.dataset.item,
            button: {
              left: Math.ceil(contentRight),
              top: Math.ceil(box.top + field.clientTop),
              right: Math.floor(box.right - field.clientLeft),
              bottom: Math.floor(box.bottom - field.clientTop),
            },
          });
      }
      return fields;
    },
    `${windowOf(windowName)} [data-kind="field"]`,
  );

// The largest difference of a colour channel between two screenshots inside `rect`.
function largestDifferenceIn(first, second, rect) {
  const [a, b] = [decodePng(first), decodePng(second)];
  let largest = 0;
  for (let y = rect.top; y < rect.bottom; ++y)
    for (let x = rect.left; x < rect.right; ++x) {
      const [p, q] = [a.at(x, y), b.at(x, y)];
      for (let c = 0; c < 3; ++c) largest = Math.max(largest, Math.abs(p[c] - q[c]));
    }
  return largest;
}

// A gradient painted again may come out a step apart (WebKit's does); a glyph's edge on the
// button's face differs by far more.
const rasterNoise = 8;

// ---- The suite ------------------------------------------------------------------------------

test(`the page in ${engineName}`, async (t) => {
  const server = await serveSite();
  const engine = await launchEngine(engineName);
  t.afterEach(async () => {
    for (const tab of openTabs) await tab.close().catch(() => {});
    openTabs.clear();
  });
  try {
    await t.test(
      'the scale worked out from the view at every size, and all that reads it',
      async () => {
        const tab = await openGame(engine, server.origin, { width: 844, height: 390 });
        await tab.evaluate(() => document.fonts.ready.then(() => true));
        for (const [width, height, hint] of viewSizes) {
          // WebKitGTK's window is no narrower than its least: the narrowest it allows stands in.
          const wide = Math.max(width, engine.narrowest);
          const least = wide > width ? ` (${wide} wide, the least the engine allows)` : '';
          const what = `${width}x${height}${least}`;
          await tab.setView({ width: wide, height });
          let shown;
          for (let waited = 0; waited < 3000; waited += 100) {
            shown = await scaleNow(tab, scaledWindows);
            if (
              Math.abs(shown.scale - shown.expected) <= 0.001 &&
              Math.abs(shown.drawn - shown.scale) <= 0.001
            )
              break;
            await pause(100);
          }
          assert.equal(shown.view.height, height, `${what}: the view's height`);
          assert.ok(
            Math.abs(shown.scale - shown.expected) <= 0.001,
            `${what}: --scale ${shown.scale}, from the view ${shown.expected}`,
          );
          assert.ok(
            Math.abs(shown.lineScale - shown.scale) <= 1e-6,
            `${what}: the loading line's scale`,
          );
          assert.ok(
            Math.abs(shown.drawn - shown.scale) <= 0.001,
            `${what}: drawn at ${shown.drawn}`,
          );
          assert.ok(
            Math.abs(shown.lineTop - shown.mainBottom) <= 1,
            `${what}: the line at ${shown.lineTop}, the main window ends at ${shown.mainBottom}`,
          );
          assert.equal(shown.hintShown, hint, `${what}: the turn hint`);
          assert.ok(
            shown.hintWhole,
            `${what}: the turn hint is one whole line in ${shown.hintFont}`,
          );
          assert.ok(await inView(tab, 'Form1'), `${what}: the main window is in view`);
        }
        assert.deepEqual(await pageErrors(tab), []);
        await closeTab(tab);
      },
    );

    await t.test('the loading line under the main window while the module loads', async () => {
      for (const [width, height] of [
        [844, 390],
        [390, 844],
        [1280, 800],
      ]) {
        // A server of its own: no worker of the site has the module from an earlier visit.
        const own = await serveSite();
        try {
          const view = { width: Math.max(width, engine.narrowest), height };
          const what = `${view.width}x${view.height}`;
          const release = own.hold('/kvarcelot.wasm');
          const tab = await engine.newTab(view);
          openTabs.add(tab);
          await tab.goto(`${own.origin}/`);
          await until(
            tab,
            (selector) => !!document.querySelector(selector)?.checkVisibility(),
            windowOf('Form1'),
            'the first frame',
          );
          const line = await tab.evaluate((selector) => {
            const line = document.querySelector('[data-loading-line]');
            const box = line.getBoundingClientRect();
            const main = document.querySelector(selector).getBoundingClientRect();
            return {
              ready: document.documentElement.dataset.ready === 'true',
              shown: line.checkVisibility(),
              top: box.top,
              bottom: box.bottom,
              under: main.bottom,
              gap: parseFloat(getComputedStyle(line).marginTop),
              viewHeight: document.documentElement.clientHeight,
            };
          }, windowOf('Form1'));
          release();
          assert.equal(line.ready, false, `${what}: the module is held back`);
          assert.ok(line.shown, `${what}: the loading line is shown`);
          assert.ok(
            Math.abs(line.top - line.gap - line.under) <= 1,
            `${what}: the line at ${line.top}, the main window's frame ends at ${line.under}`,
          );
          assert.ok(line.bottom <= line.viewHeight, `${what}: the line is in view`);
          await until(tab, isReady, null, `${what}: the game is ready once the module comes`);
          await closeTab(tab);
        } finally {
          own.cut(true);
          await own.close();
        }
      }
    });

    await t.test('every window laid out as designed', async () => {
      const tab = await openGame(engine, server.origin);
      for (const [name, design] of designs) {
        // The main window as it first opens; the others as they open in a level.
        if (name !== 'Form1') {
          await clickOn(tab, main(openers[name]));
          await until(
            tab,
            (selector) => !!document.querySelector(selector)?.checkVisibility(),
            windowOf(name),
            `${name} opens`,
          );
        }
        const shown = await measureWindow(tab, design);
        assertRect(shown.client, design.client, `${name} client area`);
        design.controls.forEach((control, index) => {
          const element = shown.controls[index];
          const what = `${name} ${control.name}`;
          assert.ok(element, `${what} is on the page`);
          if (!control.visible) return;
          assert.ok(element.visible, `${what} is shown`);
          assertShownControl(element, control, what);
        });
        if (name === 'Form1') await startFirstLevel(tab);
        else {
          await closeWindow(tab, name, `${name} closes`);
        }
      }
      await closeTab(tab);
    });

    await t.test('a level by the mouse, the total after every window', async () => {
      const tab = await openGame(engine, server.origin);
      await startFirstLevel(tab);
      let expected = 0;
      for (const windowName of catalogueWindows) {
        await clickOn(tab, main(openers[windowName]));
        for (const { category, row, adds } of bestPicks(firstLevel, windowName)) {
          await clickOn(tab, controlSelector(windowName, `box ${category}.${row}`));
          expected += adds;
          await waitTotal(tab, expected, `${windowName} ${category}.${row} ticked`);
        }
        await closeWindow(tab, windowName, 'closed');
      }
      assert.equal(await total(tab), expected);
      const before = await press(tab, 'Command2');
      await changedButton(tab, before, becameEnabled);
      assert.deepEqual(await pageErrors(tab), []);
      await closeTab(tab);
    });

    await t.test(
      'a level by the keyboard: Tab, Shift+Tab, Space, Enter, Alt+Down, F4, F6, Escape',
      async () => {
        const tab = await openGame(engine, server.origin);
        const atStart = await buttonStates(tab);
        await tabTo(tab, main('Command1'));
        await tab.key('Enter');
        const levelButton = await changedButton(tab, atStart, becameEnabled);
        const selected = await buttonStates(tab);
        await tabTo(tab, main(levelButton));
        await tab.key(' ');
        const start = await changedButton(tab, selected, appeared);
        await tabTo(tab, main(start));
        await tab.key('Enter');
        let expected = 0;
        for (const windowName of catalogueWindows) {
          await tabTo(tab, main(openers[windowName]));
          await tab.key('Enter');
          await until(
            tab,
            (selector) => !!document.querySelector(selector),
            windowOf(windowName),
            'opened',
          );
          const design = designs.get(windowName);
          const [first] = bestPicks(firstLevel, windowName);
          const field = controlSelector(windowName, `field ${first.category}.${first.row}`);
          const expanded = (tab) =>
            tab.evaluate(
              (selector) => document.querySelector(selector).getAttribute('aria-expanded'),
              field,
            );
          await tabTo(tab, field);
          // Shift+Tab goes back along the window's own order, not the browser's.
          const at = design.focusOrder.indexOf(`field ${first.category}.${first.row}`);
          const previous =
            design.focusOrder[(at + design.focusOrder.length - 1) % design.focusOrder.length];
          await tab.key('Tab', { shift: true });
          assert.ok(
            await isFocused(tab, controlSelector(windowName, previous)),
            `${windowName}: Shift+Tab from ${first.category}.${first.row} reaches ${previous}`,
          );
          await tab.key('Tab');
          assert.ok(await isFocused(tab, field), `${windowName}: Tab comes back`);
          await tab.key('ArrowDown', { alt: true });
          assert.equal(await expanded(tab), 'true', 'Alt+Down opens the list');
          await tab.key('Escape');
          assert.equal(await expanded(tab), 'false', 'Escape closes the list');
          assert.ok(await exists(tab, windowOf(windowName)), 'and leaves the window');
          await tab.key('F4');
          assert.equal(await expanded(tab), 'true', 'F4 opens the list');
          await tab.key('F4');
          assert.equal(await expanded(tab), 'false', 'F4 closes it');
          // A key the browser cannot name is known by its place, as WebKitGTK sends Shift+Tab:
          // each engine's page is told so here.
          const unnamed = (code, shiftKey = false) =>
            tab.evaluate(
              ({ code, shiftKey }) =>
                document.activeElement.dispatchEvent(
                  new KeyboardEvent('keydown', {
                    key: 'Unidentified',
                    code,
                    shiftKey,
                    bubbles: true,
                    cancelable: true,
                  }),
                ),
              { code, shiftKey },
            );
          await unnamed('F4');
          assert.equal(await expanded(tab), 'true', 'an unnamed F4 opens the list');
          await unnamed('Escape');
          assert.equal(await expanded(tab), 'false', 'an unnamed Escape closes it');
          await unnamed('Tab', true);
          assert.ok(
            await isFocused(tab, controlSelector(windowName, previous)),
            `${windowName}: an unnamed Shift+Tab reaches ${previous}`,
          );
          await tab.key('Tab');
          // F6 goes to the main window and back.
          await tab.key('F6');
          assert.equal(
            await tab.evaluate(
              () => document.activeElement.closest('[data-window]')?.dataset.window,
            ),
            'Form1',
            'F6 brings the main window to the front',
          );
          await tab.key('F6');
          assert.equal(
            await tab.evaluate(
              () => document.activeElement.closest('[data-window]')?.dataset.window,
            ),
            windowName,
            'F6 again brings the window back',
          );
          for (const { category, row, adds } of bestPicks(firstLevel, windowName)) {
            await tabTo(tab, controlSelector(windowName, `box ${category}.${row}`));
            await tab.key(' ');
            expected += adds;
            await waitTotal(tab, expected, `${windowName} ${category}.${row} ticked by Space`);
          }
          await tab.key('Escape');
          await until(
            tab,
            (selector) => !document.querySelector(selector),
            windowOf(windowName),
            'Escape closes',
          );
        }
        const before = await buttonStates(tab);
        await tabTo(tab, main('Command2'));
        await tab.key('Enter');
        await changedButton(tab, before, becameEnabled);
        assert.deepEqual(await pageErrors(tab), []);
        await closeTab(tab);
      },
    );

    await t.test(
      'windows moved by the title bar and resized from the corner by the mouse',
      async () => {
        for (const view of [desktopView, { width: 844, height: 390 }]) {
          const tab = await openGame(engine, server.origin, view);
          const [windowName] = catalogueWindows;
          await moveAndResize(tab, 'Form1', `the main window at ${view.width}x${view.height}`);
          await startFirstLevel(tab);
          await clickOn(tab, main(openers[windowName]));
          await moveAndResize(tab, windowName, `${windowName} at ${view.width}x${view.height}`);
          // The window still plays: a box in it ticks.
          const [{ category, row, adds }] = bestPicks(firstLevel, windowName);
          await clickOn(tab, controlSelector(windowName, `box ${category}.${row}`));
          await waitTotal(tab, adds, 'a tick after the resize');
          await closeTab(tab);
        }
      },
    );

    await t.test('the targets a finger gets around the small controls', async (t) => {
      const sizes = [
        { width: 844, height: 390 },
        { width: 768, height: 1024 },
      ];
      for (const size of sizes) {
        const view = { ...size, width: Math.max(size.width, engine.narrowest), touch: true };
        const tab = await openGame(engine, server.origin, view);
        const coarse = await tab.evaluate(() => matchMedia('(any-pointer: coarse)').matches);
        if (!coarse) {
          t.diagnostic(
            `${engineName} emulates no touch screen: its rules for fingers are taken in`,
          );
          assert.ok((await takeFingerRules(tab)) > 0, 'the rules for fingers are there');
        }
        const what = `${view.width}x${view.height}`;
        await checkTouchTargets(tab, 'Form1', `Form1 at ${what}`);
        await startFirstLevel(tab);
        const [windowName] = catalogueWindows;
        await clickOn(tab, main(openers[windowName]));
        await checkTouchTargets(tab, windowName, `${windowName} at ${what}`);
        // A finger ticks a box and resizes the window by its grip; where the engine sends no
        // touches, the mouse does, through the same pointer events.
        const [{ category, row, adds }] = bestPicks(firstLevel, windowName);
        const boxPoint = await pointOf(tab, controlSelector(windowName, `box ${category}.${row}`));
        const before = await layoutOf(tab, windowName);
        const grip = await pointOf(tab, `${windowOf(windowName)} [data-grip]`);
        const to = { x: grip.x - 40, y: grip.y - 20 };
        if (engine.touches && coarse) {
          await tab.touch.tap(boxPoint);
          await tab.touch.drag(grip, to);
        } else {
          t.diagnostic(`${engineName} sends no touches: the mouse presses the targets`);
          await tab.click(boxPoint.x, boxPoint.y);
          await tab.down(grip.x, grip.y);
          await tab.move(to.x, to.y);
          await tab.up(to.x, to.y);
        }
        await waitTotal(tab, adds, 'a tick on the box');
        const after = await layoutOf(tab, windowName);
        assert.ok(
          after.width < before.width && after.height < before.height,
          `${what}: resized by the grip, ${JSON.stringify(before)} → ${JSON.stringify(after)}`,
        );
        assert.deepEqual(await pageErrors(tab), []);
        await closeTab(tab);
      }
    });

    await t.test("a product's long text ends before its field's arrow", async () => {
      const tab = await openGame(engine, server.origin);
      await startFirstLevel(tab);
      let checked = 0;
      for (const windowName of catalogueWindows) {
        await clickOn(tab, main(openers[windowName]));
        await until(
          tab,
          (selector) => !!document.querySelector(selector),
          windowOf(windowName),
          'opened',
        );
        const fields = await longFields(tab, windowName);
        if (fields.length > 0) {
          // The arrow button drawn with the text and without it: the same pixels.
          const withText = await tab.screenshot();
          const texts = await tab.evaluate(
            (selectors) =>
              selectors.map((selector) => {
                const field = document.querySelector(selector);
                const text = field.textContent;
                field.textContent = '';
                return text;
              }),
            fields.map(
              (field) => `${windowOf(windowName)} [data-item="${field.item}"][data-part="field"]`,
            ),
          );
          await pause(100);
          const withoutText = await tab.screenshot();
          await tab.evaluate(
            ({ selectors, texts }) =>
              selectors.forEach((selector, i) => {
                document.querySelector(selector).textContent = texts[i];
              }),
            {
              selectors: fields.map(
                (field) => `${windowOf(windowName)} [data-item="${field.item}"][data-part="field"]`,
              ),
              texts,
            },
          );
          for (const field of fields) {
            const difference = largestDifferenceIn(withText, withoutText, field.button);
            assert.ok(
              difference <= rasterNoise,
              `${windowName} ${field.item}: the text under the arrow, a colour ${difference} apart`,
            );
            ++checked;
          }
        }
        await closeWindow(tab, windowName, 'closed');
      }
      assert.ok(checked > 0, 'some texts are longer than their fields');
      await closeTab(tab);
    });

    await t.test('played offline after one visit', async () => {
      const own = await serveSite();
      try {
        const tab = await openGame(engine, own.origin);
        await until(
          tab,
          () =>
            navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null),
          null,
          'the service worker controls the page',
        );
        own.cut(true);
        await tab.goto(`${own.origin}/`);
        await until(tab, isReady, null, 'the game is ready offline');
        await startFirstLevel(tab);
        const [windowName] = catalogueWindows;
        await clickOn(tab, main(openers[windowName]));
        const [{ category, row, adds }] = bestPicks(firstLevel, windowName);
        await clickOn(tab, controlSelector(windowName, `box ${category}.${row}`));
        await waitTotal(tab, adds, 'a tick offline');
        await closeTab(tab);
      } finally {
        // Every connection dropped, so that the server closes at once: one the browser opened
        // while the network was cut may wait on it for minutes.
        own.cut(true);
        await own.close();
      }
    });
  } finally {
    await engine.close();
    await server.close();
  }
});
