// The web edition's benchmark: the page's load against a yardstick page, the opening of the two
// catalogue windows, its memory before and after many openings, and the bytes of its first
// load, each taken in a fresh browser context `--runs` times (21 unless told) and printed as
// one table of medians with their minimum and maximum. The yardstick is the same main window's
// DOM saved from the built page with its scripts removed, on the same CSS, fonts and server;
// page and yardstick are loaded in pairs, one after the other, and each pair gives one ratio.
// It measures and asserts nothing about speed; it fails only when the page cannot be played or
// reports an error. bench/README.md says how each figure is taken.
//
//   node bench/page_bench.mjs --site=build/web --design-dump=PATH [--runs N]
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { brotliCompressSync, constants as zlib } from 'node:zlib';
import {
  categoriesOf,
  designs,
  isCompressible,
  itemOf,
  main,
  openGame,
  openers,
  press,
  siteDir,
  startLevel,
  waitReady,
  windowOf,
  withBrowser,
} from '../tests/web/harness.mjs';

const { values: options } = parseArgs({
  options: {
    runs: { type: 'string', default: '21' },
    site: { type: 'string' },
    'design-dump': { type: 'string' },
  },
});
const runs = Number(options.runs);
if (!Number.isInteger(runs) || runs < 1) {
  console.error(`page_bench: --runs takes a whole number from 1, not "${options.runs}"`);
  process.exit(2);
}

// Rounds of opening and closing both catalogue windows between the two memory readings.
const rounds = 50;

// The catalogue windows, the largest first, with what they hold.
const catalogues = [...designs.values()]
  .filter((design) => categoriesOf(design).length > 0)
  .map((design) => {
    const items = design.controls.map((control) => control.name).filter(itemOf);
    return {
      name: design.name,
      caption: design.caption,
      boxes: items.filter((name) => name.startsWith('box ')).length,
      fields: items.filter((name) => name.startsWith('field ')).length,
    };
  })
  .sort((a, b) => b.boxes + b.fields - (a.boxes + a.fields));

// ---- Inside the page ---------------------------------------------------------------------

// Runs in the page before its own scripts. It notes the moment the page marks itself ready and
// the end of the frame after it, and arms a measurement of one opening: from a capture listener
// on the window (ahead of the page's own on the document) that notes the click, to the window in
// the page and shown, then laid out (forced at once), then the end of the next frame.
function installWatchers() {
  // The end of the next frame: its animation callbacks, style, layout and paint run before a
  // task posted from a callback.
  const afterNextFrame = (done) =>
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => done(performance.now());
      channel.port2.postMessage(null);
    });
  const bench = {};
  // The first contentful paint, as the browser reports it.
  bench.firstPaint = new Promise((resolve) => {
    new PerformanceObserver((list) => {
      const entry = list.getEntriesByName('first-contentful-paint')[0];
      if (entry) resolve(entry.startTime);
    }).observe({ type: 'paint', buffered: true });
  });
  // The module's memory, from the instance the page's loader makes: its size shows what the
  // C++ side holds, which the JS heap does not count.
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = async function (...args) {
      const result = await original.apply(this, args);
      const { exports } = result.instance ?? result;
      bench.memory = Object.values(exports).find((value) => value instanceof WebAssembly.Memory);
      return result;
    };
  }
  bench.loaded = new Promise((resolve) => {
    const observer = new MutationObserver(() => {
      if (document.documentElement?.dataset.ready !== 'true') return;
      observer.disconnect();
      const ready = performance.now();
      afterNextFrame((drawn) => resolve({ ready, drawn }));
    });
    const watched = { subtree: true, attributes: true, attributeFilter: ['data-ready'] };
    observer.observe(document, watched);
  });
  bench.armOpening = (name) => {
    const selector = `[data-window="${name}"]`;
    bench.opening = new Promise((resolve) => {
      let clicked;
      addEventListener('click', () => (clicked = performance.now()), { capture: true, once: true });
      const observer = new MutationObserver(() => {
        const window = document.querySelector(selector);
        if (clicked === undefined || !window || window.hidden) return;
        observer.disconnect();
        const built = performance.now();
        window.getBoundingClientRect();
        const laidOut = performance.now();
        afterNextFrame((drawn) =>
          resolve({ built: built - clicked, laidOut: laidOut - clicked, drawn: drawn - clicked }),
        );
      });
      // Only what shows the window: a new window among the desktop's children, or the hidden
      // one losing its attribute.
      observer.observe(document.querySelector('[data-desktop]'), { childList: true });
      const hidden = document.querySelector(selector);
      if (hidden) observer.observe(hidden, { attributes: true, attributeFilter: ['hidden'] });
    });
  };
  globalThis.pageBench = bench;
}

// Once the page has loaded and its fonts are in: the moments of the load and what it fetched.
async function loadFigures() {
  const { ready, drawn } = await globalThis.pageBench.loaded;
  if (document.readyState !== 'complete')
    await new Promise((resolve) => addEventListener('load', resolve, { once: true }));
  await document.fonts.ready;
  const entries = [
    ...performance.getEntriesByType('navigation'),
    ...performance.getEntriesByType('resource'),
  ];
  const module = entries.find((entry) => new URL(entry.name).pathname.endsWith('.wasm'));
  // What a first frame does without: a service worker's script, pictures and icons.
  const worker = (await navigator.serviceWorker?.getRegistration())?.active?.scriptURL;
  const extraneous = (entry) =>
    entry.name === worker || /\.(png|jpe?g|gif|webp|svg|ico)$/.test(new URL(entry.name).pathname);
  return {
    firstPaint: await globalThis.pageBench.firstPaint,
    ready,
    drawn,
    moduleFetched: module.responseEnd,
    fetched: entries.map((entry) => ({
      path: new URL(entry.name).pathname,
      raw: entry.decodedBodySize,
      served: entry.transferSize,
      body: entry.encodedBodySize,
      forFirstFrame: !extraneous(entry),
    })),
  };
}

// ---- The yardstick -----------------------------------------------------------------------

// Runs in the page before its own scripts: notes the faces a script adds, which a page that
// gets its faces from its module rather than from its style sheet does.
function noteAddedFaces() {
  const faces = [];
  const Face = globalThis.FontFace;
  globalThis.FontFace = function (family, source, descriptors = {}) {
    faces.push({ family, source, weight: descriptors.weight ?? 'normal' });
    return new Face(family, source, descriptors);
  };
  globalThis.FontFace.prototype = Face.prototype;
  globalThis.addedFaces = faces;
}

// The yardstick page: the built page's document once its main window is ready, without its
// scripts, its policy (which would refuse the saved style attributes) and the module's early
// fetch; the faces a script added are named in a style element instead.
async function makeYardstick(browser, origin) {
  const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
  const page = await context.newPage();
  await page.addInitScript(noteAddedFaces);
  await page.goto(`${origin}/`);
  await waitReady(page);
  await page.evaluate(() => document.fonts.ready);
  const { html, faces } = await page.evaluate(() => ({
    html: document.documentElement.outerHTML,
    faces: globalThis.addedFaces,
  }));
  await context.close();
  const style = faces
    .map(
      ({ family, source, weight }) =>
        `@font-face{font-family:"${family}";src:${source};font-weight:${weight}}`,
    )
    .join('');
  return (
    '<!DOCTYPE html>\n' +
    html
      .replace(/<script\b[^>]*>[\s\S]*?<\/script>/g, '')
      .replace(/<meta http-equiv="Content-Security-Policy"[^>]*>/, '')
      .replace(/<link rel="preload" href="[^"]*" as="fetch"[^>]*>/, '')
      .replace('</head>', style ? `<style>${style}</style></head>` : '</head>')
  );
}

// One load of `urlPath` in a fresh context, the same for the page and the yardstick: the
// watchers added and the console heard, nothing else. Returns what `figures` reads in it.
async function loadOnce(browser, origin, urlPath, figures) {
  const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  page.on('pageerror', (error) => errors.push(String(error)));
  try {
    await page.addInitScript(installWatchers);
    await page.goto(`${origin}${urlPath}`);
    const result = await page.evaluate(figures);
    if (errors.length > 0) throw new Error(`${urlPath} reported: ${errors.join('; ')}`);
    return result;
  } finally {
    await context.close();
  }
}

// The yardstick's first contentful paint.
const measureYardstick = (browser, origin) =>
  loadOnce(browser, origin, yardstickPath, async () => {
    await document.fonts.ready;
    return globalThis.pageBench.firstPaint;
  });
const yardstickPath = '/yardstick.html';

// Every node of the document, text and comments included, and the module's memory.
function readPage() {
  const walker = document.createTreeWalker(document, NodeFilter.SHOW_ALL);
  let documentNodes = 1;
  while (walker.nextNode()) ++documentNodes;
  return { documentNodes, moduleBytes: globalThis.pageBench.memory.buffer.byteLength };
}

// ---- From outside ------------------------------------------------------------------------

// The heap and the nodes after full garbage collections: two, since after one the nodes of a
// closed window were now and then still alive (one run in 21).
async function readMemory(page, devtools) {
  const { documentNodes, moduleBytes } = await page.evaluate(readPage);
  for (let collection = 0; collection < 2; ++collection)
    await devtools.send('HeapProfiler.collectGarbage');
  const heap = await devtools.send('Runtime.getHeapUsage');
  const { metrics } = await devtools.send('Performance.getMetrics');
  const metric = (name) => metrics.find((entry) => entry.name === name).value;
  return {
    heapKiB: heap.usedSize / 1024,
    moduleKiB: moduleBytes / 1024,
    liveNodes: metric('Nodes'),
    documentNodes,
    listeners: metric('JSEventListeners'),
  };
}

const centre = (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });

// Opens a catalogue window by a mouse click on its opener; with `timed`, returns the times the
// page noted.
async function open(page, window, timed) {
  if (timed) await page.evaluate((name) => globalThis.pageBench.armOpening(name), window.name);
  await page.mouse.click(window.opener.x, window.opener.y);
  if (timed) {
    let timer;
    const late = new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error(`${window.name} did not open in 5 s`)), 5000);
    });
    const times = page.evaluate(() => globalThis.pageBench.opening);
    return Promise.race([times, late]).finally(() => clearTimeout(timer));
  }
  await page.locator(windowOf(window.name)).waitFor({ state: 'visible' });
  return null;
}

// Closes it by a click on its close box, which stands in the same place every time.
async function close(page, window) {
  const selector = windowOf(window.name);
  window.closeBox ??= centre(await page.locator(`${selector} [data-close]`).boundingBox());
  await page.mouse.click(window.closeBox.x, window.closeBox.y);
  await page.locator(selector).waitFor({ state: 'detached' });
}

// One load of the page in a fresh browser context: its first paint, its main window ready and
// what it fetched.
const measureLoad = (browser, origin) => loadOnce(browser, origin, '/', loadFigures);

// One pair: the page and the yardstick loaded one after the other, `pageFirst` or not.
async function measurePair(browser, origin, pageFirst) {
  if (pageFirst) {
    const page = await measureLoad(browser, origin);
    return { page, yardstick: await measureYardstick(browser, origin) };
  }
  const yardstick = await measureYardstick(browser, origin);
  return { page: await measureLoad(browser, origin), yardstick };
}

// One run in a fresh browser context: the load, level 1 started, each catalogue window opened
// as the level's selection built it and then as a new window, the memory, the rounds, the
// memory again, and each window opened once more.
async function measureRun(browser, origin) {
  const game = await openGame(browser, origin, (page) => page.addInitScript(installWatchers));
  const { page, record } = game;
  try {
    const run = { load: await page.evaluate(loadFigures), windows: {} };
    run.viewport = page.viewportSize();
    const devtools = await page.context().newCDPSession(page);
    await devtools.send('Performance.enable');
    run.memoryAtLoad = await readMemory(page, devtools);

    await startLevel(page, await press(page, 'Command1'));
    const windows = catalogues.map((catalogue) => ({ ...catalogue }));
    for (const window of windows)
      window.opener = centre(await main(page, openers[window.name]).boundingBox());
    for (const window of windows) {
      const shown = await open(page, window, true);
      await close(page, window);
      const built = await open(page, window, true);
      await close(page, window);
      run.windows[window.name] = { shown, built };
    }
    run.memoryBefore = await readMemory(page, devtools);
    for (let round = 0; round < rounds; ++round)
      for (const window of windows) {
        await open(page, window, false);
        await close(page, window);
      }
    run.memoryAfter = await readMemory(page, devtools);
    for (const window of windows) {
      run.windows[window.name].again = await open(page, window, true);
      await close(page, window);
    }
    if (record.errors.length > 0) throw new Error(`the page reported: ${record.errors.join('; ')}`);
    return run;
  } finally {
    await game.close();
  }
}

// ---- The table ---------------------------------------------------------------------------

function summarise(values) {
  if (values.length === 0 || !values.every(Number.isFinite))
    throw new Error(`a figure without a number: ${values}`);
  const sorted = [...values].sort((a, b) => a - b);
  const n = sorted.length;
  const median = n % 2 === 1 ? sorted[(n - 1) / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  return { median, min: sorted[0], max: sorted[n - 1] };
}

const labelWidth = 56;
const lines = [];

function heading(text) {
  lines.push('', text);
}

function row(label, unit, values, decimals, goal = '') {
  const { median, min, max } = summarise(values);
  const number = (value) => value.toFixed(decimals).padStart(10);
  const padded = label + ' '.repeat(Math.max(0, labelWidth - [...label].length));
  const figures = `${number(median)} ${number(min)} ${number(max)}`;
  lines.push(`  ${padded} ${unit.padEnd(5)} ${figures}${goal ? `  ${goal.padStart(8)}` : ''}`);
}

// The size of a file of the site as a host that sends brotli would send it.
const brotliSizes = new Map();
function brotliSize(urlPath) {
  if (!brotliSizes.has(urlPath)) {
    let file = path.join(siteDir, decodeURIComponent(urlPath));
    if (urlPath.endsWith('/')) file = path.join(file, 'index.html');
    const bytes = readFileSync(file);
    const quality = { params: { [zlib.BROTLI_PARAM_QUALITY]: zlib.BROTLI_MAX_QUALITY } };
    const size = isCompressible(file) ? brotliCompressSync(bytes, quality).length : bytes.length;
    brotliSizes.set(urlPath, size);
  }
  return brotliSizes.get(urlPath);
}

function printTable(pairs, results, browserVersion) {
  const { viewport } = results[0];
  const all = (figure) => results.map(figure);
  const kiB = (bytes) => bytes / 1024;
  lines.push(
    `Kvarcelot page benchmark: ${siteDir} served on the loopback address with gzip, ` +
      `headless Chromium ${browserVersion}, ${viewport.width}x${viewport.height}, ` +
      `${results.length} runs per figure, each in a fresh browser context`,
    `  ${' '.repeat(labelWidth)} ${''.padEnd(5)} ${'median'.padStart(10)} ` +
      `${'min'.padStart(10)} ${'max'.padStart(10)}  ${'goal'.padStart(8)}`,
  );

  heading(
    `Against the yardstick (the main window's DOM saved from the page, no scripts, the same ` +
      `CSS, fonts and server): ${pairs.length} pairs loaded one after the other, each load in a ` +
      `fresh context, a ratio per pair`,
  );
  const ofPairs = (figure) => pairs.map(figure);
  const paint = (pair) => pair.yardstick;
  row(
    "first contentful paint ÷ the yardstick's",
    '×',
    ofPairs((pair) => pair.page.firstPaint / paint(pair)),
    2,
    '≤ 1.10',
  );
  row("  the page's first contentful paint", 'ms', ofPairs((pair) => pair.page.firstPaint), 1);
  row("  the yardstick's", 'ms', ofPairs(paint), 1);
  row(
    "main window ready ÷ the yardstick's first paint",
    '×',
    ofPairs((pair) => pair.page.ready / paint(pair)),
    2,
    '≤ 1.20',
  );
  row('  the main window ready', 'ms', ofPairs((pair) => pair.page.ready), 1);
  // What the first frame needed over the wire: every response of the first load but a service
  // worker's, the pictures' and the icons'.
  const firstFrame = (load, size) =>
    load.fetched.filter((entry) => entry.forFirstFrame).reduce((sum, e) => sum + size(e), 0);
  const isFont = (entry) => entry.path.endsWith('.woff2');
  row(
    'bytes to the first frame, gzip as served (bodies)',
    'KiB',
    ofPairs((pair) => kiB(firstFrame(pair.page, (entry) => entry.body))),
    1,
    '≤ 90',
  );
  row(
    '  of which the fonts',
    'KiB',
    ofPairs((pair) => kiB(firstFrame(pair.page, (entry) => (isFont(entry) ? entry.body : 0)))),
    1,
  );
  row(
    '  with brotli instead (computed)',
    'KiB',
    ofPairs((pair) => kiB(firstFrame(pair.page, (entry) => brotliSize(entry.path)))),
    1,
  );

  heading('Load: navigation start to the main window built and ready (the clock of the page)');
  row('main window ready', 'ms', all((run) => run.load.ready), 1);
  row('  of which until the module was fetched', 'ms', all((run) => run.load.moduleFetched), 1);
  row('  and the end of the next frame', 'ms', all((run) => run.load.drawn), 1);

  heading('Opening a catalogue window: from the click on its opener (level 1 started)');
  for (const catalogue of catalogues) {
    lines.push(`  ${catalogue.caption} (${catalogue.boxes} boxes, ${catalogue.fields} fields)`);
    const cases = [
      ['shown', 'first press: built hidden by the selection, shown'],
      ['built', 'a new window built on the click'],
      ['again', `the same after ${rounds} rounds`],
    ];
    for (const [key, label] of cases) {
      const timed = (figure) => all((run) => run.windows[catalogue.name][key][figure]);
      row(`    ${label}`, 'ms', timed('built'), 1);
      row('      and laid out', 'ms', timed('laidOut'), 1);
      row('      and the end of the next frame', 'ms', timed('drawn'), 1);
    }
  }

  heading(
    `Memory after a forced garbage collection: at load; level 1 started and each catalogue ` +
      `window opened twice; after ${rounds} more rounds of opening and closing both`,
  );
  const memory = [
    ['JS heap used', 'KiB', 'heapKiB', 1],
    ['WebAssembly memory of the module', 'KiB', 'moduleKiB', 0],
    ['live DOM nodes in the renderer', '', 'liveNodes', 0],
    ['nodes in the document', '', 'documentNodes', 0],
    ['JS event listeners', '', 'listeners', 0],
  ];
  for (const [label, unit, key, decimals] of memory) {
    lines.push(`  ${label}`);
    row('    at load', unit, all((run) => run.memoryAtLoad[key]), decimals);
    const before = all((run) => run.memoryBefore[key]);
    row('    level started, each window opened twice', unit, before, decimals);
    row(`    after ${rounds} more rounds`, unit, all((run) => run.memoryAfter[key]), decimals);
    row(
      `    growth over the ${rounds} rounds`,
      unit,
      all((run) => run.memoryAfter[key] - run.memoryBefore[key]),
      decimals,
    );
  }

  heading('First load: every response until the page was ready, its fonts in and `load` fired');
  const sum = (run, size) => run.load.fetched.reduce((total, entry) => total + size(entry), 0);
  row('responses', '', all((run) => run.load.fetched.length), 0);
  row('raw: the files as they are', 'KiB', all((run) => kiB(sum(run, (entry) => entry.raw))), 1);
  const served = all((run) => kiB(sum(run, (entry) => entry.served)));
  row('as served: gzip, with headers', 'KiB', served, 1);
  const brotli = all((run) => kiB(sum(run, (entry) => brotliSize(entry.path))));
  row('with brotli instead (computed)', 'KiB', brotli, 1);

  console.log(lines.join('\n'));
}

// ---- The run -----------------------------------------------------------------------------

const extra = new Map();
await withBrowser(
  async (browser, origin) => {
    extra.set(yardstickPath, await makeYardstick(browser, origin));
    console.error(`page_bench: one unmeasured pair and run, then ${runs} of each ...`);
    await measurePair(browser, origin, true);
    await measureRun(browser, origin);
    // The page goes first in every other pair, so that neither side always has the other's
    // wake behind it.
    const pairs = [];
    for (let pair = 0; pair < runs; ++pair)
      pairs.push(await measurePair(browser, origin, pair % 2 === 0));
    const results = [];
    for (let run = 0; run < runs; ++run) results.push(await measureRun(browser, origin));
    printTable(pairs, results, browser.version());
  },
  { compress: true, extra },
);
