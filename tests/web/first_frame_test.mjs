// The main window's first frame, which the site's index.html holds as markup: it is drawn
// before the module has started, at the scale of the screen it is on, the module takes it over
// without changing what is drawn or where, a
// later game's window that the module builds itself is the same markup, and a click made
// before the module was ready waits and is then handled as one click.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  buttonStates,
  devices,
  largestDifference,
  main,
  openers,
  waitReady,
  windowOf,
  withBrowser,
} from './harness.mjs';

const desktopScreen = { viewport: { width: 1600, height: 1000 } };

// A fresh page whose module is held back: its .wasm is answered only on `release()`.
async function pageHeldBack(browser, origin, screen = desktopScreen) {
  const context = await browser.newContext(screen);
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  page.on('pageerror', (error) => errors.push(String(error)));
  let release;
  const released = new Promise((resolve) => (release = resolve));
  await page.route('**/kvarcelot.wasm', async (route) => {
    await released;
    await route.continue();
  });
  // The held response keeps the load event back, so the page is taken once it is read.
  await page.goto(`${origin}/`, { waitUntil: 'domcontentloaded' });
  await page.locator(windowOf('Form1')).waitFor({ state: 'visible' });
  await page.evaluate(() => document.fonts.ready);
  const started = () => page.evaluate(() => document.documentElement.dataset.ready === 'true');
  assert.equal(await started(), false, 'the module is held back');
  return { page, errors, started, release, close: () => context.close() };
}

// What the desktop holds, as markup, and the control that has the focus.
function desktopOf(page) {
  return page.evaluate(() => ({
    markup: document.querySelector('[data-desktop]').outerHTML,
    focused: document.activeElement?.dataset.control ?? null,
  }));
}

// How every element of the desktop, and the line above it, is drawn: its box on the page and
// every computed style.
function looksOf(page) {
  return page.evaluate(() => {
    const drawn = '[data-desktop], [data-desktop] *, [data-turn-hint]';
    return [...document.querySelectorAll(drawn)].map((element) => {
      const style = getComputedStyle(element);
      const { x, y, width, height } = element.getBoundingClientRect();
      return { box: { x, y, width, height }, style: [...style].map((p) => style[p]).join(';') };
    });
  });
}

async function mainWindowPicture(page) {
  return page.screenshot({ clip: await page.locator(windowOf('Form1')).boundingBox() });
}

// Chromium's software raster may shade a rounded corner's edge pixels a step apart when it paints
// the same thing again; a real change of a colour, a text or the focus ring differs far more.
const rasterNoise = 8;

// The windows from the back to the front, each with whether it is the active one and the
// control of it that has the focus, and the main window's buttons.
function playState(page) {
  return Promise.all([
    page.$$eval('[data-window]:not([hidden])', (windows) =>
      windows
        .sort((a, b) => Number(getComputedStyle(a).zIndex) - Number(getComputedStyle(b).zIndex))
        .map((window) => ({
          name: window.dataset.window,
          active: window.hasAttribute('data-active'),
          focused: window.contains(document.activeElement)
            ? (document.activeElement.dataset.control ?? document.activeElement.tagName)
            : null,
        })),
    ),
    buttonStates(page),
  ]);
}

test('the first frame', async (t) => {
  await withBrowser(async (browser, origin) => {
    // On a phone the frame is already drawn at the scale the module keeps, with the line that
    // asks to turn the phone where it is held upright.
    const screens = {
      desktop: desktopScreen,
      'phone held sideways': devices['phone held sideways'],
      'phone held upright': devices['phone held upright'],
    };
    for (const [screenName, screen] of Object.entries(screens)) {
      await t.test(`${screenName}: drawn before the module starts, taken over unchanged`, async () => {
        const held = await pageHeldBack(browser, origin, screen);
        const { page } = held;
        const before = await desktopOf(page);
        const looksBefore = await looksOf(page);
        const drawnBefore = await mainWindowPicture(page);
        assert.ok(before.focused, 'the first frame has a control focused');
        held.release();
        await waitReady(page);
        assert.deepEqual(await desktopOf(page), before, 'the same markup and focus once taken over');
        assert.deepEqual(await looksOf(page), looksBefore, 'every element placed and styled alike');
        const difference = largestDifference(drawnBefore, await mainWindowPicture(page));
        assert.ok(difference <= rasterNoise, `drawn alike: a colour differs by ${difference}`);
        // A new game's window is built by the module from the same markup.
        await page.locator(`${windowOf('Form1')} [data-close]`).click();
        await page.locator('[data-restart]').click();
        await page.locator(windowOf('Form1')).waitFor();
        const rebuilt = await desktopOf(page);
        assert.equal(rebuilt.markup, before.markup, 'a new game builds the same markup');
        assert.equal(rebuilt.focused, before.focused, 'with the focus on the same control');
        assert.deepEqual(held.errors, []);
        await held.close();
      });
    }

    await t.test('takes a click made before the module was ready, once', async () => {
      // What one click on the opener of "Помощь" does on a page that is ready.
      const opener = openers.Form4;
      const ready = await pageHeldBack(browser, origin);
      ready.release();
      await waitReady(ready.page);
      await main(ready.page, opener).click();
      await ready.page.locator(windowOf('Form4')).waitFor({ state: 'visible' });
      const expected = await playState(ready.page);
      await ready.page.locator(`${windowOf('Form4')} [data-close]`).click();
      const expectedAfterClose = await playState(ready.page);
      await ready.close();

      const held = await pageHeldBack(browser, origin);
      const { page } = held;
      await main(page, opener).click();
      assert.equal(await held.started(), false, 'clicked before the module was ready');
      assert.equal(await page.locator(windowOf('Form4')).count(), 0, 'nothing happened yet');
      held.release();
      await waitReady(page);
      await page.locator(windowOf('Form4')).waitFor({ state: 'visible', timeout: 5000 });
      assert.equal(await page.locator('[data-window]').count(), 2, 'one window opened');
      assert.deepEqual(await playState(page), expected, 'as the same click on a ready page');
      // The main window kept the focus the click gave the opener, as on a ready page.
      await page.locator(`${windowOf('Form4')} [data-close]`).click();
      assert.deepEqual(await playState(page), expectedAfterClose, 'after its window closed');
      assert.deepEqual(held.errors, []);
      await held.close();
    });
  });
});
