// The page on poor networks and none: a slow first load shows that the game is loading and
// never a line about what the browser lacks; after one visit the game loads and plays with the
// network cut, pictures included, from the site's service worker; a new build of the site is
// taken whole by the next load, while a page of the old build still open keeps its own files.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { parseArgs } from 'node:util';
import {
  appeared,
  box,
  categoriesOf,
  changedButton,
  catalogueWindows,
  designs,
  eventually,
  main,
  openers,
  press,
  readScores,
  selectLevel,
  serveSite,
  siteDir,
  total,
  waitReady,
  windowOf,
  withBrowser,
} from './harness.mjs';

const { values: options } = parseArgs({
  options: { cmake: { type: 'string' }, 'worker-script': { type: 'string' } },
  strict: false,
});
const scores = readScores();

// What the page shows in each frame it draws while it loads, from its first: whether a line
// about what the game needs is seen, whether the loading line is, and the loading progress.
function recordFrames() {
  window.loadFrames = [];
  const seen = (element) => element !== null && element.checkVisibility();
  const record = () => {
    const progress = document.querySelector('[data-loading-line] progress');
    window.loadFrames.push({
      fallback: [...document.querySelectorAll('[data-fallback]')].some(seen),
      loading: seen(document.querySelector('[data-loading-line]')),
      progress: progress && progress.max > 1 ? progress.value / progress.max : null,
      ready: document.documentElement.dataset.ready === 'true',
    });
    if (!document.documentElement.dataset.ready) requestAnimationFrame(record);
  };
  requestAnimationFrame(record);
}

async function emulateNetwork(page, conditions) {
  const session = await page.context().newCDPSession(page);
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', {
    offline: false,
    latency: 0,
    downloadThroughput: -1,
    uploadThroughput: -1,
    ...conditions,
  });
}

// The page's own service worker controls it, with its whole build cached.
async function waitControlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await eventually(
    () => page.evaluate(() => navigator.serviceWorker.controller !== null),
    () => 'the service worker takes the page',
  );
}

// A level played far enough to show its picture and count a tick.
async function playALevel(page) {
  const selected = await selectLevel(page, await press(page, 'Command1'));
  const picture = page.locator(`${windowOf('Form1')} [data-client] img:not([hidden])`);
  await eventually(
    () => picture.evaluate((image) => image.complete && image.naturalWidth > 0),
    () => 'the level picture is shown',
  );
  await main(page, await changedButton(page, selected, appeared)).click();
  const [windowName] = catalogueWindows;
  await main(page, openers[windowName]).click();
  const [category] = categoriesOf(designs.get(windowName));
  await box(page, windowName, category, 1).click();
  assert.equal(await total(page), scores.levels[0].scores[`${category}.1`]);
}

// What the page's own requests get for each of the site's files, as digests.
const servedDigests = (page, files) =>
  page.evaluate(async (all) => {
    const digests = {};
    for (const file of all) {
      const bytes = await (await fetch(file)).arrayBuffer();
      const hash = await crypto.subtle.digest('SHA-256', bytes);
      const bytesOf = [...new Uint8Array(hash)];
      digests[file] = bytesOf.map((b) => b.toString(16).padStart(2, '0')).join('');
    }
    return digests;
  }, files);

const digestOf = (file) => createHash('sha256').update(readFileSync(file)).digest('hex');

// The files the service worker keeps, as it lists them.
function workerFiles(folder) {
  const worker = readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
  const list = /const files = \[([^\]]*)\]/.exec(worker)[1];
  return [...list.matchAll(/"([^"]+)"/g)].map((match) => match[1]);
}

// Another build of the site: the page, its style sheet and a picture changed, and the service
// worker written again by the build's own step, with the list of files it keeps.
function newBuild() {
  const folder = mkdtempSync(path.join(tmpdir(), 'kvarcelot-site-'));
  cpSync(siteDir, folder, { recursive: true });
  const files = workerFiles(siteDir);
  const page = path.join(folder, 'index.html');
  writeFileSync(page, readFileSync(page, 'utf8').replace('<head>', '<head>\n<!-- build 2 -->'));
  appendFileSync(path.join(folder, 'page.css'), '\n/* build 2 */\n');
  // Bytes after a JPEG's end are no part of its picture.
  appendFileSync(path.join(folder, 'pictures', 'level1.jpg'), Buffer.from('build 2'));
  const list = path.join(folder, 'files.txt');
  writeFileSync(list, files.join('\n') + '\n');
  const script = options['worker-script'];
  execFileSync(options.cmake || 'cmake', [
    `-DTEMPLATE=${path.join(path.dirname(script), 'service_worker.js.in')}`,
    `-DSITE=${folder}`,
    `-DLIST=${list}`,
    `-DOUTPUT=${path.join(folder, 'service-worker.js')}`,
    '-P',
    script,
  ]);
  rmSync(list);
  return { folder, files };
}

const buildOf = (folder) =>
  /const build = "([^"]+)"/.exec(readFileSync(path.join(folder, 'service-worker.js'), 'utf8'))[1];

// Opens the game with the network cut after one visit, from the server's `origin`.
async function playOffline(browser, origin, server) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  await waitReady(page);
  await waitControlled(page);
  await emulateNetwork(page, { offline: true });
  server.cut(true);
  try {
    await page.reload();
    await waitReady(page);
    await playALevel(page);
    return page;
  } finally {
    server.cut(false);
  }
}

test('the page on poor networks and none', async (t) => {
  await withBrowser(async (browser, origin, server) => {
    await t.test('a slow first load says that the game loads, never what it lacks', async () => {
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.addInitScript(recordFrames);
      // 400 kbit/s each way and 400 ms round trips.
      const bytesPerSecond = 400000 / 8;
      await emulateNetwork(page, {
        latency: 400,
        downloadThroughput: bytesPerSecond,
        uploadThroughput: bytesPerSecond,
      });
      await page.goto(`${origin}/`, { waitUntil: 'commit' });
      await waitReady(page);
      const frames = await page.evaluate(() => window.loadFrames);
      const before = frames.filter((frame) => !frame.ready);
      assert.ok(before.length > 0, 'frames were drawn before the game was up');
      assert.deepEqual(
        frames.filter((frame) => frame.fallback),
        [],
        'no line about JavaScript or WebAssembly',
      );
      assert.deepEqual(
        before.filter((frame) => !frame.loading),
        [],
        'the loading line in every frame before the game',
      );
      const progress = before.map((frame) => frame.progress).filter((value) => value !== null);
      assert.ok(
        progress.some((value) => value > 0 && value < 1),
        `the module's progress is shown as it comes: ${JSON.stringify(progress)}`,
      );
      assert.equal(await page.locator('[data-loading-line]').isVisible(), false, 'gone');
      assert.equal(
        await page.evaluate(() => document.documentElement.dataset.loading),
        undefined,
        'the page is no longer marked as loading',
      );
      await context.close();
    });

    await t.test('after one visit the game loads and plays with the network cut', async () => {
      const page = await playOffline(browser, origin, server);
      server.cut(true);
      try {
        // Each of the site's files comes as it was built.
        const files = workerFiles(siteDir);
        const served = await servedDigests(page, files);
        for (const file of files)
          assert.equal(served[file], digestOf(path.join(siteDir, file)), `${file} from the cache`);
      } finally {
        server.cut(false);
      }
      await page.context().close();
    });

    await t.test('from a folder of a host, the site plays offline just the same', async () => {
      const hosted = await serveSite({ folder: '/games/kvarcelot/' });
      try {
        const page = await playOffline(browser, hosted.origin, hosted);
        const scope = await page.evaluate(async () => (await navigator.serviceWorker.ready).scope);
        assert.equal(scope, `${hosted.origin}/`, "the worker keeps to the site's folder");
        await page.context().close();
      } finally {
        await hosted.close();
      }
    });

    await t.test('without WebAssembly, or with a module that fails, it says which', async () => {
      const cases = [
        {
          name: 'no WebAssembly',
          prepare: (page) => page.addInitScript(() => delete globalThis.WebAssembly),
        },
        {
          name: 'a module that fails to load',
          prepare: (page) =>
            page.route('**/kvarcelot.wasm', (route) => route.fulfill({ status: 404, body: '' })),
        },
      ];
      const lines = [];
      for (const { name, prepare } of cases) {
        // A routed page goes without the service worker, whose cache would answer instead.
        const context = await browser.newContext({ serviceWorkers: 'block' });
        const page = await context.newPage();
        page.on('console', () => {});
        await prepare(page);
        await page.goto(`${origin}/`);
        const fallback = page.locator('[data-fallback]');
        await fallback.waitFor();
        assert.equal(await fallback.count(), 1, `${name}: one line`);
        const line = (await fallback.innerText()).trim();
        assert.match(line, /WebAssembly/, `${name}: the line is about WebAssembly`);
        assert.equal(await page.locator('[data-loading-line]').isVisible(), false, `${name}`);
        assert.equal(await page.locator('[data-window]').count(), 0, `${name}: no windows`);
        lines.push(line);
        await context.close();
      }
      assert.equal(new Set(lines).size, lines.length, 'each case has its own line');
    });

    await t.test('the next load takes a new build whole; an old page keeps its own', async () => {
      const first = await browser.newContext();
      const old = await first.newPage();
      await old.goto(`${origin}/`);
      await waitReady(old);
      await waitControlled(old);
      const { folder, files } = newBuild();
      assert.notEqual(buildOf(folder), buildOf(siteDir), 'the new build has a name of its own');
      server.serve(folder);
      try {
        // A second page of the same browser opens the new build, every file of it.
        const fresh = await first.newPage();
        await fresh.goto(`${origin}/`);
        await waitReady(fresh);
        assert.match(await fresh.content(), /<!-- build 2 -->/, 'the new page itself');
        const now = await servedDigests(fresh, files);
        for (const file of files)
          assert.equal(now[file], digestOf(path.join(folder, file)), `${file} of the new build`);
        await playALevel(fresh);
        // The page opened before keeps the files of its own build, the picture it has not
        // fetched yet included, though the new build's worker now serves it.
        await playALevel(old);
        const kept = await servedDigests(old, files);
        for (const file of files)
          assert.equal(kept[file], digestOf(path.join(siteDir, file)), `${file} of the old build`);
        // The new build's worker waits while the old one has pages open, and the old one goes
        // on serving: a worker that took over at once could end the old one in the middle of
        // opening a page, whose load would then never end.
        const waiting = () =>
          old.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            return registration.waiting?.state ?? null;
          });
        await eventually(
          async () => (await waiting()) === 'installed',
          () => 'the new worker waits',
        );
        // Reloaded, the old page takes the new build too.
        await old.reload();
        await waitReady(old);
        assert.match(await old.content(), /<!-- build 2 -->/, 'the old page reloaded');
      } finally {
        server.serve(siteDir);
        rmSync(folder, { recursive: true, force: true });
      }
      await first.close();
    });
  });
});
