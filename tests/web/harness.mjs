// What the browser tests share: the site served from a small static server of their own, the
// system's Chromium driven through the DevTools protocol (real mouse, key and touch events), the
// window designs and the level scores read from the native tools, the page's test hooks, and
// the phone and tablet the page is emulated on.
import { execFileSync } from 'node:child_process';
import {
  accessSync,
  constants,
  createReadStream,
  existsSync,
  readFileSync,
  statSync,
} from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { gzipSync, inflateSync } from 'node:zlib';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string' },
    'design-dump': { type: 'string' },
    'level-scores': { type: 'string' },
  },
  strict: false,
});

export const siteDir = path.resolve(options.site || '');

// Every test needs the built site: without it they all stop at once, with one line that says
// what to do.
if (!options.site || !existsSync(path.join(siteDir, 'index.html'))) {
  console.error(`the web site is missing: no ${siteDir}/index.html; "make web-build" builds it`);
  process.exit(1);
}

// The system's Chromium: KVARCELOT_CHROMIUM, or chromium on the PATH.
export function findChromium() {
  if (process.env.KVARCELOT_CHROMIUM) return process.env.KVARCELOT_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(path.join(folder, name), constants.X_OK);
        return path.join(folder, name);
      } catch {}
    }
  }
  console.error('no chromium on the PATH: "scripts/install-deps web" installs it');
  process.exit(1);
}

// The five windows as the designs lay them out, in CSS pixels, by name; read once.
function readDesigns() {
  const dump = JSON.parse(execFileSync(options['design-dump'], { encoding: 'utf8' }));
  return new Map(dump.windows.map((window) => [window.name, window]));
}
export const designs = readDesigns();

// What each item adds when ticked: per level, and in a newly opened window.
export function readScores() {
  return JSON.parse(execFileSync(options['level-scores'], { encoding: 'utf8' }));
}

// The categories a catalogue window holds, read from its design's boxes ("box C.R").
export function categoriesOf(design) {
  const categories = new Set();
  for (const control of design.controls) {
    const item = itemOf(control.name);
    if (item && control.name.startsWith('box ')) categories.add(item.category);
  }
  return [...categories].sort((a, b) => a - b);
}

// The windows that hold catalogue categories, in the designs' order.
export const catalogueWindows = [...designs.values()]
  .filter((design) => categoriesOf(design).length > 0)
  .map((design) => design.name);

export function itemOf(name) {
  const match = /^(?:box|field) (\d+)\.(\d+)$/.exec(name);
  return match && { category: Number(match[1]), row: Number(match[2]) };
}

// The row of a category whose tick adds most to the total.
export function bestRow(scores, category) {
  let best = 1;
  for (let row = 2; scores[`${category}.${row}`] !== undefined; ++row)
    if (scores[`${category}.${row}`] > scores[`${category}.${best}`]) best = row;
  return best;
}

const mimeTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// What a static host compresses: text and the module; pictures and fonts are compressed already.
export function isCompressible(file) {
  const type = mimeTypes[path.extname(file)] || '';
  return type.startsWith('text/') || type === 'application/wasm' || type === 'application/json';
}

// Serves the site on a free port of the loopback address, with each file's length, as a
// static host does. With `compress`, a browser that accepts gzip gets the compressible files
// gzipped; each file is compressed once, when it is first asked for, so that the compression
// costs no time later. The site is at `folder` of the server, its root unless told; nothing
// else is. `extra` maps further paths of the site to their contents (a page the benchmark
// makes), served alike; it may be filled while the server runs. `serve(folder)` puts another
// build of the site in its place, and `cut(true)` drops every connection, as a lost network
// does, until `cut(false)`. `hold(path)` keeps the answers for a path of the site back until the
// function it gives is called.
export async function serveSite({ compress = false, folder = '/', extra = new Map() } = {}) {
  const gzipped = new Map();
  const held = new Map();
  let root = siteDir;
  let offline = false;
  const server = createServer(async (request, response) => {
    if (offline) {
      request.socket.destroy();
      return;
    }
    const requested = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    await held.get(requested.slice(folder.length - 1));
    if (!requested.startsWith(folder)) {
      response.writeHead(404).end();
      return;
    }
    const urlPath = requested.slice(folder.length - 1);
    let file = path.join(root, urlPath);
    if (!file.startsWith(root)) file = root;
    if (existsSync(file) && statSync(file).isDirectory()) file = path.join(file, 'index.html');
    if (!extra.has(urlPath) && !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    const read = () => (extra.has(urlPath) ? Buffer.from(extra.get(urlPath)) : readFileSync(file));
    const headers = { 'Content-Type': mimeTypes[path.extname(file)] || 'application/octet-stream' };
    const accepted = request.headers['accept-encoding'] || '';
    if (compress && isCompressible(file) && /\bgzip\b/.test(accepted)) {
      if (!gzipped.has(file)) gzipped.set(file, gzipSync(read()));
      response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' });
      response.end(gzipped.get(file));
      return;
    }
    if (extra.has(urlPath)) {
      const content = read();
      response.writeHead(200, { ...headers, 'Content-Length': content.length });
      response.end(content);
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Length': statSync(file).size });
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}${folder.slice(0, -1)}`;
  return {
    origin,
    serve: (folder) => {
      root = path.resolve(folder);
      gzipped.clear();
    },
    hold: (urlPath) => {
      let release;
      held.set(urlPath, new Promise((resolve) => (release = resolve)));
      return () => {
        held.delete(urlPath);
        release();
      };
    },
    cut: (cut) => {
      offline = cut;
      if (cut) server.closeAllConnections();
    },
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

export async function launchBrowser() {
  const { chromium } = await import('playwright-core').catch(() => {
    console.error('playwright-core is missing: run "npm ci" in tests/web ("make test" does)');
    process.exit(1);
  });
  return chromium.launch({
    executablePath: findChromium(),
    args: [
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--disable-gpu',
    ],
  });
}

// Waits for what the page does a moment after an input (a request, a console line): polls
// `condition` until it holds, and fails with `what()` after five seconds.
export async function eventually(condition, what) {
  for (let waited = 0; !(await condition()); waited += 50) {
    if (waited >= 5000) throw new Error(`still waiting after 5 s: ${what()}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// A fresh page with the game loaded, recording its requests and console errors. `prepare` runs
// on the page before it loads (to route requests, for example); `options` adds to the options
// of the browser context (a routed page blocks the site's service worker, whose cache would
// answer for the network).
export async function openGame(browser, origin, prepare, options = {}) {
  const context = await browser.newContext({ viewport: { width: 1600, height: 1000 }, ...options });
  const page = await context.newPage();
  const record = { requests: [], errors: [], messages: [] };
  page.on('request', (request) => record.requests.push(request.url()));
  page.on('console', (message) => {
    record.messages.push(message.text());
    const { url } = message.location();
    if (message.type() === 'error') record.errors.push(`${message.text()} ${url || ''}`.trim());
  });
  page.on('pageerror', (error) => record.errors.push(String(error)));
  if (prepare) await prepare(page);
  await page.goto(`${origin}/`);
  await waitReady(page);
  return { page, record, close: () => context.close() };
}

export async function waitReady(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', null, {
    timeout: 20000,
  });
}

// ---- The page's hooks --------------------------------------------------------------------

export const windowOf = (name) => `[data-window="${name}"]`;

// The element of a design's control inside its window.
export function controlSelector(windowName, controlName) {
  const item = itemOf(controlName);
  if (item) {
    const part = controlName.startsWith('box ') ? 'box' : 'field';
    const itemName = `${item.category}.${item.row}`;
    return `${windowOf(windowName)} [data-item="${itemName}"][data-part="${part}"]`;
  }
  const heading = /^heading (\d+)$/.exec(controlName);
  if (heading) return `${windowOf(windowName)} [data-heading="${heading[1]}"]`;
  return `${windowOf(windowName)} [data-control="${controlName}"]`;
}

export const main = (page, controlName) => page.locator(controlSelector('Form1', controlName));
export const box = (page, windowName, category, row) =>
  page.locator(controlSelector(windowName, `box ${category}.${row}`));

export async function total(page) {
  return Number(await main(page, 'Label4').textContent());
}

// The buttons of the main window that lead into a level are found by what the quiz changes:
// the next level's button is the one button that becomes enabled, its "Начать" button the one
// button that appears.
export async function buttonStates(page) {
  return page.$$eval(`${windowOf('Form1')} button[data-control]`, (buttons) =>
    buttons.map((button) => ({
      name: button.dataset.control,
      shown: button.checkVisibility(),
      enabled: !button.disabled,
    })),
  );
}

// Presses a main-window button by the mouse; returns the buttons' states just before.
export async function press(page, controlName) {
  const before = await buttonStates(page);
  await main(page, controlName).click();
  return before;
}

// The one button of the main window that is now shown and enabled and was not, in the way
// `change` says.
export async function changedButton(page, before, change) {
  const after = await buttonStates(page);
  const changed = after.filter((state) => {
    const was = before.find((b) => b.name === state.name);
    return state.shown && state.enabled && change(was);
  });
  if (changed.length !== 1)
    throw new Error(`expected one button that ${change.name}, found ${JSON.stringify(changed)}`);
  return changed[0].name;
}
export const becameEnabled = (was) => !was.enabled;
export const appeared = (was) => !was.shown;

// Which main-window button opens which secondary window, as the designs say.
export const openers = Object.fromEntries(
  [...designs.values()]
    .filter((window) => window.openedBy)
    .map((window) => [window.name, window.openedBy]),
);

// Selects the level whose button the last press (of "НАЧТЬ ИГРУ" or "Сделано!") enabled, by
// the mouse; `before` holds the buttons' states from before that press. Returns the states from
// before the selection.
export async function selectLevel(page, before) {
  return press(page, await changedButton(page, before, becameEnabled));
}

// Selects that level and presses its "Начать".
export async function startLevel(page, before) {
  const selected = await selectLevel(page, before);
  await main(page, await changedButton(page, selected, appeared)).click();
}

// Presses Tab until the element that `selector` names has the focus.
export async function tabTo(page, selector) {
  const focused = () =>
    page.evaluate((wanted) => document.activeElement?.matches(wanted) ?? false, selector);
  for (let presses = 0; presses < 400; ++presses) {
    if (await focused()) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached ${selector}`);
}

// Reaches a main-window button by Tab and presses it with `key`, as a keyboard player does.
export async function pressByKey(page, controlName, key) {
  await tabTo(page, controlSelector('Form1', controlName));
  await page.keyboard.press(key);
}

// The focus in a window, by the designed names of its focus order: the control that has it
// (null when none of them has), and the one Tab would move it to from `after`: the next shown
// and enabled now, round the order.
export async function focusInOrder(page, design, after) {
  const order = design.focusOrder;
  const selectors = order.map((name) => controlSelector(design.name, name));
  const { takes, focused } = await page.evaluate(
    (all) => ({
      takes: all.map((selector) => {
        const element = document.querySelector(selector);
        return element.checkVisibility() && !element.disabled;
      }),
      focused: all.findIndex((selector) => document.activeElement.matches(selector)),
    }),
    selectors,
  );
  const at = order.indexOf(after);
  const steps = order.findIndex((_, i) => takes[(at + 1 + i) % order.length]);
  return {
    focused: focused < 0 ? null : order[focused],
    next: steps < 0 ? null : order[(at + 1 + steps) % order.length],
  };
}

// Opens a catalogue window, ticks the given rows by the mouse and closes it by its close box.
export async function tickInWindow(page, windowName, rows) {
  await main(page, openers[windowName]).click();
  for (const [category, row] of rows) await box(page, windowName, category, row).click();
  await page.locator(`${windowOf(windowName)} [data-close]`).click();
  await page.locator(windowOf(windowName)).waitFor({ state: 'detached' });
}

// Runs `body` with a browser, the served site's origin and its server, closing both whatever
// happens; `site` says how the site is served (serveSite).
export async function withBrowser(body, site) {
  const server = await serveSite(site);
  const browser = await launchBrowser();
  try {
    await body(browser, server.origin, server);
  } finally {
    await browser.close();
    await server.close();
  }
}

// ---- Screenshots -------------------------------------------------------------------------

// The pixels of a screenshot, as Chromium writes it (8-bit RGB or RGBA PNG, not interlaced):
// { width, height, at(x, y) } with at giving [r, g, b].
export function decodePng(png) {
  let offset = 8;
  const idat = [];
  let width = 0;
  let height = 0;
  let channels = 0;
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('latin1', offset + 4, offset + 8);
    const data = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      const [depth, colourType, , , interlace] = data.subarray(8, 13);
      channels = { 2: 3, 6: 4 }[colourType];
      if (depth !== 8 || !channels || interlace !== 0)
        throw new Error(`a PNG of depth ${depth}, colours ${colourType}, interlace ${interlace}`);
    } else if (type === 'IDAT') idat.push(data);
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? out[i - channels] : 0;
      const upLeft = i >= channels ? up[i - channels] : 0;
      const paeth = () => {
        const p = left + up[i] - upLeft;
        const [a, b, c] = [Math.abs(p - left), Math.abs(p - up[i]), Math.abs(p - upLeft)];
        return a <= b && a <= c ? left : b <= c ? up[i] : upLeft;
      };
      const predicted = [0, left, up[i], (left + up[i]) >> 1, filter === 4 ? paeth() : 0][filter];
      out[i] = (line[i] + predicted) & 0xff;
    }
  }
  const at = (x, y) => {
    const start = (y * width + x) * channels;
    return [...pixels.subarray(start, start + 3)];
  };
  return { width, height, at };
}

// The largest difference of one colour channel between two screenshots of the same size.
export function largestDifference(first, second) {
  const [a, b] = [decodePng(first), decodePng(second)];
  if (a.width !== b.width || a.height !== b.height) return 255;
  let largest = 0;
  for (let y = 0; y < a.height; ++y)
    for (let x = 0; x < a.width; ++x) {
      const [p, q] = [a.at(x, y), b.at(x, y)];
      for (let c = 0; c < 3; ++c) largest = Math.max(largest, Math.abs(p[c] - q[c]));
    }
  return largest;
}

// ---- Devices and touch -------------------------------------------------------------------

// The screens the page is played on besides a desktop's: each a browser context's options.
export const devices = {
  'phone held sideways': {
    viewport: { width: 844, height: 390 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
  },
  'phone held upright': {
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
  },
  tablet: {
    viewport: { width: 768, height: 1024 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  },
};

// How long a finger rests at the end of a drag before it lifts, in milliseconds.
const restBeforeLifting = 200;

// A finger's contact: wide enough that the browser's touch adjustment has neighbours to choose
// from, as on a real screen.
export const fingerRadius = 15;

// Touches through the DevTools protocol, which the page receives as trusted touch and pointer
// events, with the browser's own tap and touch adjustment. Points are in the page's pixels.
// The protocol answers before the page has seen the end of a touch: each gesture waits until
// the page has counted its last event (a tap's click, a drag's or press's pointer up), so that
// the next one starts a sequence of its own.
export async function touchScreen(page) {
  const session = await page.context().newCDPSession(page);
  const touch = (type, points) =>
    session.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const finger = ({ x, y }) => [
    { x, y, radiusX: fingerRadius, radiusY: fingerRadius, force: 1, id: 1 },
  ];
  const ends = ['click', 'pointerup', 'pointercancel'];
  await page.evaluate((types) => {
    window.touchEnds = Object.fromEntries(types.map((type) => [type, 0]));
    for (const type of types) addEventListener(type, () => ++window.touchEnds[type], true);
  }, ends);
  const counts = () => page.evaluate(() => ({ ...window.touchEnds }));
  const ended = async (before, types, what) =>
    eventually(
      async () => {
        const now = await counts();
        return types.some((type) => now[type] > before[type]);
      },
      () => `the page sees the end of ${what}`,
    );
  return {
    async tap(point) {
      const before = await counts();
      await touch('touchStart', finger(point));
      await touch('touchEnd', []);
      await ended(before, ['click', 'pointercancel'], 'a tap');
    },
    // Down at `from`, along to `to` in steps, and up there.
    async drag(from, to, steps = 10) {
      const before = await counts();
      await touch('touchStart', finger(from));
      for (let step = 1; step <= steps; ++step)
        await touch(
          'touchMove',
          finger({
            x: from.x + ((to.x - from.x) * step) / steps,
            y: from.y + ((to.y - from.y) * step) / steps,
          }),
        );
      // The finger rests before it lifts, as it does at the end of a drag: one lifted while
      // moving flings, and the browser takes the next touch as the fling's stop, not a tap.
      await new Promise((resolve) => setTimeout(resolve, restBeforeLifting));
      await touch('touchEnd', []);
      await ended(before, ['pointerup', 'pointercancel'], 'a drag');
    },
    // Two taps in quick succession, as a finger double-taps: the second is no click.
    async doubleTap(point) {
      const before = await counts();
      for (let tap = 0; tap < 2; ++tap) {
        await touch('touchStart', finger(point));
        await touch('touchEnd', []);
      }
      await eventually(
        async () => (await counts()).pointerup >= before.pointerup + 2,
        () => 'the page sees both taps',
      );
    },
    // Down at `point` for `held` milliseconds: a long press.
    async press(point, held) {
      const before = await counts();
      await touch('touchStart', finger(point));
      await new Promise((resolve) => setTimeout(resolve, held));
      await touch('touchEnd', []);
      await ended(before, ['pointerup', 'pointercancel'], 'a press');
    },
  };
}

// A point of the element that `selector` names where a touch there hits it, nearest its
// middle: its centre unless something else lies over that. The page is first scrolled as
// little as brings the element into view, as a player pans to it.
export async function pointOf(page, selector) {
  const point = await page.evaluate((wanted) => {
    const element = document.querySelector(wanted);
    if (!element) return null;
    element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const box = element.getBoundingClientRect();
    const hits = (x, y) => element.contains(document.elementFromPoint(x, y));
    const centre = { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    if (hits(centre.x, centre.y)) return centre;
    for (let y = 1; y < 10; ++y)
      for (let x = 1; x < 10; ++x) {
        const at = { x: box.left + (box.width * x) / 10, y: box.top + (box.height * y) / 10 };
        if (hits(at.x, at.y)) return at;
      }
    return null;
  }, selector);
  if (!point) throw new Error(`no point of ${selector} can be touched`);
  return point;
}
