// The page audited by Lighthouse, on a desktop and on a phone as Lighthouse emulates them, in
// the browser the other tests drive: no failing audit of accessibility, best practices or
// search engines, but for two that the windows' designs decide. The designed colours of a
// few texts fall short of 4.5:1 until the reader asks for more contrast, when they pass; on
// the phone the windows' designed 11-pixel text is what Lighthouse calls illegible (the
// page's own lines are not). The manifest and the service worker make the page installable,
// as the browser checks it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { designs, eventually, findChromium, serveSite, siteDir } from './harness.mjs';

const { default: lighthouse } = await import('lighthouse');
const chromeLauncher = await import('chrome-launcher');
const { default: puppeteer } = await import('puppeteer-core');
const { default: desktopConfig } = await import('lighthouse/core/config/desktop-config.js');

const categories = ['accessibility', 'best-practices', 'seo'];

// A browser of its own for each run, so that no run leaves anything to the next.
async function withChrome(body) {
  const chrome = await chromeLauncher.launch({
    chromePath: findChromium(),
    chromeFlags: [
      '--headless=new',
      // Chromium refuses to start as root with its sandbox on.
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
      '--disable-gpu',
      '--no-first-run',
    ],
  });
  const browser = await puppeteer.connect({ browserURL: `http://127.0.0.1:${chrome.port}` });
  try {
    return await body(browser);
  } finally {
    await browser.disconnect();
    await chrome.kill();
  }
}

// The audits of the three categories that fail, by id, with what each says of where.
async function failingAudits(url, { formFactor, contrast }) {
  return withChrome(async (browser) => {
    const page = await browser.newPage();
    const session = await page.createCDPSession();
    await session.send('Emulation.setEmulatedMedia', {
      features: [{ name: 'prefers-contrast', value: contrast }],
    });
    const { lhr } = await lighthouse(
      url,
      { output: 'json', logLevel: 'error', onlyCategories: categories },
      formFactor === 'desktop' ? desktopConfig : undefined,
      page,
    );
    assert.deepEqual(lhr.runtimeError ?? null, null, 'Lighthouse ran');
    const failing = {};
    for (const id of categories)
      for (const { id: audit } of lhr.categories[id].auditRefs) {
        const result = lhr.audits[audit];
        if (result.score !== null && result.score < 1) failing[audit] = result.details?.items ?? [];
      }
    return failing;
  });
}

test('Lighthouse', async (t) => {
  const server = await serveSite();
  const url = `${server.origin}/`;
  try {
    for (const formFactor of ['desktop', 'mobile']) {
      await t.test(`${formFactor}: only the designed colours fall short`, async () => {
        const failing = await failingAudits(url, { formFactor, contrast: 'no-preference' });
        const { 'color-contrast': contrast, 'font-size': fontSize, ...others } = failing;
        assert.deepEqual(others, {}, 'no other audit fails');
        assert.ok(contrast, 'the designed colours are measured');
        for (const item of contrast)
          assert.match(item.node.snippet, /data-contrast-backing/, 'a text with its own backing');
        if (formFactor === 'desktop') assert.equal(fontSize, undefined);
        // On a phone the illegible text is the windows' designed text alone.
        for (const item of fontSize ?? [])
          if (item.selector?.snippet)
            assert.match(
              item.selector.snippet,
              /data-kind=|data-caption|data-list|role="option"/,
              `${item.selector.snippet} is a window's`,
            );
      });

      await t.test(`${formFactor}: with more contrast asked for, the colours pass`, async () => {
        const failing = await failingAudits(url, { formFactor, contrast: 'more' });
        delete failing['font-size'];
        assert.deepEqual(failing, {}, 'no audit fails');
      });
    }

    await t.test('the browser finds the page installable', async () => {
      await withChrome(async (browser) => {
        const page = await browser.newPage();
        await page.goto(url);
        await page.evaluate(() => navigator.serviceWorker.ready);
        await eventually(
          () => page.evaluate(() => navigator.serviceWorker.controller !== null),
          () => 'the service worker takes the page',
        );
        const session = await page.createCDPSession();
        const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, [], 'nothing stands in the way of installing');
        const manifest = await (await fetch(new URL('manifest.webmanifest', url))).json();
        assert.equal(manifest.name, designs.get('Form1').caption, 'named by the game title');
        assert.ok(manifest.short_name && manifest.name.endsWith(manifest.short_name));
        assert.equal(manifest.lang, 'ru');
        assert.equal(manifest.display, 'standalone');
        const wanted = [
          ['192x192', 'any'],
          ['512x512', 'any'],
          ['512x512', 'maskable'],
        ];
        for (const [size, purpose] of wanted)
          assert.ok(
            manifest.icons.some((icon) => icon.sizes === size && icon.purpose === purpose),
            `an icon of ${size} for ${purpose}`,
          );
        // Each icon is as large as the manifest says.
        for (const icon of manifest.icons) {
          const png = readFileSync(path.join(siteDir, icon.src));
          const drawn = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
          assert.equal(drawn, icon.sizes, `${icon.src} is ${icon.sizes}`);
        }
      });
    });
  } finally {
    await server.close();
  }
});
