// The three browser engines the page is played in, each driven through its own WebDriver behind
// one small interface: Chromium over the DevTools protocol and Firefox ESR over WebDriver BiDi
// (both through puppeteer-core), WebKitGTK's MiniBrowser through WebKitWebDriver, a plain W3C
// WebDriver spoken to over HTTP here, on an X display of its own (Xvfb).
//
// launchEngine(name) gives { name, touches, narrowest, newTab(view), close() }; a tab gives
// { goto(url), evaluate(fn, ...args), view(), setView(view), click(x, y), down(x, y),
//   move(x, y), up(x, y), key(key, modifiers), touch: { tap, drag } or null, screenshot(),
//   close() }, where a view is { width, height, touch } in CSS pixels and a key is named as
// KeyboardEvent.key names it ("Tab", "Escape", " ", "ArrowDown", "F6"). A view with `touch`
// is a touch screen's where the engine can make one: Chromium's emulation, which `touches`
// says; in Firefox a browser of its own with coarse pointers and no touches; in WebKitGTK
// neither. `narrowest` is the least width of a view the engine allows.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import os from 'node:os';
import path from 'node:path';

export const engineNames = ['chromium', 'firefox', 'webkit'];

const executables = {
  chromium: process.env.KVARCELOT_CHROMIUM || '/usr/bin/chromium',
  firefox: process.env.KVARCELOT_FIREFOX || '/usr/bin/firefox-esr',
  webkitDriver: process.env.KVARCELOT_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver',
  miniBrowser:
    process.env.KVARCELOT_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
};

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

export async function launchEngine(name) {
  if (name === 'chromium' || name === 'firefox') return launchPuppeteer(name);
  if (name === 'webkit') return launchWebKit();
  throw new Error(`no engine "${name}" (known: ${engineNames.join(', ')})`);
}

// ---- Chromium and Firefox through puppeteer-core ------------------------------------------

async function launchPuppeteer(name) {
  const { default: puppeteer } = await import('puppeteer-core').catch(() => {
    console.error('puppeteer-core is missing: run "npm ci" in tests/web ("make test" does)');
    process.exit(1);
  });
  const firefox = name === 'firefox';
  const launch = (prefs = {}) =>
    puppeteer.launch({
      browser: firefox ? 'firefox' : 'chrome',
      executablePath: executables[name],
      headless: true,
      // A command the browser never answers fails rather than stalling the test.
      protocolTimeout: 30000,
      args: firefox
        ? []
        : [
            // Chromium refuses to start as root with its sandbox on.
            ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
            '--disable-gpu',
            '--no-first-run',
            '--disable-background-networking',
          ],
      ...(firefox
        ? { extraPrefsFirefox: { 'browser.sessionstore.resume_from_crash': false, ...prefs } }
        : {}),
    });
  const browser = await launch();
  // Firefox emulates no touch screen for a page, but a browser of its own can be told that its
  // pointers are coarse, as a tablet's are: its pages then follow their rules for fingers,
  // though it sends no touches.
  let fingerBrowser = null;
  const coarsePointers = { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 };
  return {
    name,
    touches: !firefox,
    narrowest: 0,
    // Firefox never gives the keyboard focus to the first tab: every tab is a new one.
    async newTab(view) {
      const coarse = firefox && view.touch;
      if (coarse) fingerBrowser ??= await launch(coarsePointers);
      const page = await (coarse ? fingerBrowser : browser).newPage();
      const tab = puppeteerTab(page, firefox);
      await tab.setView(view);
      return tab;
    },
    async close() {
      await fingerBrowser?.close();
      await browser.close();
    },
  };
}

function puppeteerTab(page, firefox) {
  let session = null;
  const cdp = async () => (session ??= await page.createCDPSession());
  const touchPoint = ({ x, y }) => [{ x, y, radiusX: 15, radiusY: 15, force: 1, id: 1 }];
  const touchEvent = async (type, points) =>
    (await cdp()).send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    // Once the document is read: a response held back may keep the load event back.
    goto: (url) => page.goto(url, { waitUntil: 'domcontentloaded' }),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    view: () => page.evaluate(() => ({ width: innerWidth, height: innerHeight })),
    async setView({ width, height, touch = false }) {
      await page.setViewport({
        width,
        height,
        deviceScaleFactor: 1,
        isMobile: touch && !firefox,
        hasTouch: touch && !firefox,
      });
    },
    click: (x, y) => page.mouse.click(x, y),
    async down(x, y) {
      await page.mouse.move(x, y);
      await page.mouse.down();
    },
    move: (x, y) => page.mouse.move(x, y, { steps: 5 }),
    async up(x, y) {
      await page.mouse.move(x, y);
      await page.mouse.up();
    },
    async key(key, { shift = false, alt = false } = {}) {
      if (shift) await page.keyboard.down('Shift');
      if (alt) await page.keyboard.down('Alt');
      await page.keyboard.press(key);
      if (alt) await page.keyboard.up('Alt');
      if (shift) await page.keyboard.up('Shift');
    },
    touch: firefox
      ? null
      : {
          async tap(point) {
            await touchEvent('touchStart', touchPoint(point));
            await touchEvent('touchEnd', []);
          },
          async drag(from, to, steps = 10) {
            await touchEvent('touchStart', touchPoint(from));
            for (let step = 1; step <= steps; ++step)
              await touchEvent(
                'touchMove',
                touchPoint({
                  x: from.x + ((to.x - from.x) * step) / steps,
                  y: from.y + ((to.y - from.y) * step) / steps,
                }),
              );
            // A finger lifted while it moves flings; one at rest does not.
            await pause(200);
            await touchEvent('touchEnd', []);
          },
        },
    screenshot: async () => Buffer.from(await page.screenshot({ type: 'png' })),
    close: () => page.close(),
  };
}

// ---- WebKitGTK through WebKitWebDriver -----------------------------------------------------

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// An X server of its own on a display it chooses itself, so that tests side by side never meet.
async function startXvfb() {
  const xvfb = spawn(
    'Xvfb',
    ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
    {
      stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    },
  );
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it told its display`)));
  });
  return { display, stop: () => xvfb.kill() };
}

// WebDriver's names of the keys the tests press.
const webDriverKeys = {
  Tab: '\uE004',
  Enter: '\uE007',
  Escape: '\uE00C',
  ' ': ' ',
  ArrowUp: '\uE013',
  ArrowDown: '\uE015',
  F4: '\uE034',
  F6: '\uE036',
  Shift: '\uE008',
  Alt: '\uE00A',
};

async function launchWebKit() {
  const x = await startXvfb();
  const port = await freePort();
  const profile = mkdtempSync(path.join(os.tmpdir(), 'kvarcelot-webkit-'));
  const driver = spawn(executables.webkitDriver, [`--port=${port}`, '--host=127.0.0.1'], {
    stdio: 'ignore',
    env: {
      ...process.env,
      DISPLAY: x.display,
      HOME: profile,
      XDG_CACHE_HOME: profile,
      XDG_DATA_HOME: profile,
      XDG_CONFIG_HOME: profile,
    },
  });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, where, body) => {
    // A command the driver never answers fails with its name rather than stalling the test.
    const response = await fetch(base + where, {
      signal: AbortSignal.timeout(30000),
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    }).catch((error) => {
      throw new Error(`WebDriver ${method} ${where}: ${error.message}`);
    });
    const answer = await response.json();
    if (!response.ok)
      throw new Error(
        `WebDriver ${method} ${where}: ${answer.value?.error} ${answer.value?.message}`,
      );
    return answer.value;
  };
  for (let waited = 0; ; waited += 100) {
    try {
      await call('GET', '/status');
      break;
    } catch (error) {
      if (waited > 10000) throw new Error(`WebKitWebDriver does not answer: ${error}`);
      await pause(100);
    }
  }
  const sessions = [];
  return {
    name: 'webkit',
    touches: false,
    narrowest: 447,
    // Each tab is a session of its own, a browser of its own as a new visitor's; the driver
    // holds one at a time.
    async newTab(view) {
      const { sessionId } = await call('POST', '/session', {
        capabilities: {
          alwaysMatch: {
            'webkitgtk:browserOptions': { binary: executables.miniBrowser, args: ['--automation'] },
          },
        },
      });
      sessions.push(sessionId);
      const tab = webKitTab(
        (method, where, body) => call(method, `/session/${sessionId}${where}`, body),
        async () => {
          sessions.splice(sessions.indexOf(sessionId), 1);
          await call('DELETE', `/session/${sessionId}`);
        },
      );
      await tab.setView(view);
      return tab;
    },
    async close() {
      for (const id of sessions) await call('DELETE', `/session/${id}`).catch(() => {});
      driver.kill();
      x.stop();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

function webKitTab(call, close) {
  // A function run in the page with its arguments; its promise, if it gives one, is awaited.
  const evaluate = async (fn, ...args) => {
    const script =
      'const done = arguments[arguments.length - 1];' +
      `Promise.resolve().then(() => (${fn}).apply(null, Array.from(arguments).slice(0, -1)))` +
      '.then((value) => done({ value }),' +
      ' (error) => done({ error: String((error && error.stack) || error) }));';
    const result = await call('POST', '/execute/async', { script, args });
    if (result.error !== undefined) throw new Error(`in the page: ${result.error}`);
    return result.value;
  };
  // On a loaded machine the driver has been seen to answer an action sequence with "unknown
  // error" and no message (once in a full run on two cores, never alone). Whether the input
  // arrived is what the test's next step checks, so such an answer is noted and taken as done.
  const actions = async (type, id, steps, parameters) => {
    try {
      return await call('POST', '/actions', {
        actions: [{ type, id, ...(parameters ? { parameters } : {}), actions: steps }],
      });
    } catch (error) {
      if (!/\/actions: unknown error\s*$/.test(error.message)) throw error;
      console.log(`# ${error.message.trim()}: taken as done, the next step checks it`);
      return null;
    }
  };
  const mouse = (steps) => actions('pointer', 'mouse', steps, { pointerType: 'mouse' });
  const at = (x, y) => ({ type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 });
  return {
    goto: (url) => call('POST', '/url', { url }),
    evaluate,
    view: () => evaluate(() => ({ width: innerWidth, height: innerHeight })),
    // The window is set so that its view has the size; a window is no narrower than the
    // engine allows.
    async setView({ width, height }) {
      // The window's frame is known only once the window has taken a size, and the page hears
      // of a new size a moment later: set, wait for the view to settle, correct by what the
      // frame took, until the view has the size.
      let target = { width, height };
      for (let tries = 0; tries < 5; ++tries) {
        await call('POST', '/window/rect', target);
        let inner = await evaluate(() => ({ width: innerWidth, height: innerHeight }));
        for (let waited = 0; waited < 40; ++waited) {
          await pause(50);
          const now = await evaluate(() => ({ width: innerWidth, height: innerHeight }));
          const settled = now.width === inner.width && now.height === inner.height;
          inner = now;
          if (settled && waited > 0) break;
        }
        if (inner.height === height && inner.width >= width) return;
        const outer = await call('GET', '/window/rect');
        target = {
          width: Math.max(width, width + outer.width - inner.width),
          height: height + outer.height - inner.height,
        };
      }
    },
    click: (x, y) =>
      mouse([at(x, y), { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]),
    down: (x, y) => mouse([at(x, y), { type: 'pointerDown', button: 0 }]),
    move: (x, y) => mouse([{ ...at(x, y), duration: 100 }]),
    up: (x, y) => mouse([at(x, y), { type: 'pointerUp', button: 0 }]),
    async key(key, { shift = false, alt = false } = {}) {
      const held = [...(shift ? ['Shift'] : []), ...(alt ? ['Alt'] : [])].map(
        (k) => webDriverKeys[k],
      );
      const value = webDriverKeys[key] ?? key;
      await actions('key', 'keyboard', [
        ...held.map((k) => ({ type: 'keyDown', value: k })),
        { type: 'keyDown', value },
        { type: 'keyUp', value },
        ...held.reverse().map((k) => ({ type: 'keyUp', value: k })),
      ]);
      await call('DELETE', '/actions');
    },
    touch: null,
    screenshot: async () => Buffer.from(await call('GET', '/screenshot'), 'base64'),
    close,
  };
}
