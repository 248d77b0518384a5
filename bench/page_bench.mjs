// The web edition's benchmark: the page's load, the opening of the two catalogue windows, its
// memory before and after many openings, and the bytes of its first load, each taken in a fresh
// browser context `--runs` times (21 unless told) and printed as one table of medians with their
// minimum and maximum. It measures and asserts nothing about speed; it fails only when the page
// cannot be played or reports an error. bench/README.md says how each figure is taken.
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
  return {
    ready,
    drawn,
    moduleFetched: module.responseEnd,
    fetched: entries.map((entry) => ({
      path: new URL(entry.name).pathname,
      raw: entry.decodedBodySize,
      served: entry.transferSize,
    })),
  };
}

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

function row(label, unit, values, decimals) {
  const { median, min, max } = summarise(values);
  const number = (value) => value.toFixed(decimals).padStart(10);
  const padded = label + ' '.repeat(Math.max(0, labelWidth - [...label].length));
  lines.push(`  ${padded} ${unit.padEnd(5)} ${number(median)} ${number(min)} ${number(max)}`);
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

function printTable(results, browserVersion) {
  const { viewport } = results[0];
  const all = (figure) => results.map(figure);
  const kiB = (bytes) => bytes / 1024;
  lines.push(
    `Kvarcelot page benchmark: ${siteDir} served on the loopback address with gzip, ` +
      `headless Chromium ${browserVersion}, ${viewport.width}x${viewport.height}, ` +
      `${results.length} runs per figure, each in a fresh browser context`,
    `  ${' '.repeat(labelWidth)} ${''.padEnd(5)} ${'median'.padStart(10)} ` +
      `${'min'.padStart(10)} ${'max'.padStart(10)}`,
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

await withBrowser(
  async (browser, origin) => {
    console.error(`page_bench: one unmeasured run, then ${runs} ...`);
    await measureRun(browser, origin);
    const results = [];
    for (let run = 0; run < runs; ++run) results.push(await measureRun(browser, origin));
    printTable(results, browser.version());
  },
  { compress: true },
);
