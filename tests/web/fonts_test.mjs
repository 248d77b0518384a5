// The faces the page bundles are cut to the characters of the quiz's texts when the site is
// built. Every character the windows draw in them must be in both faces: the windows' texts as
// the designs give them, the level tasks, and what the page draws while a whole pass is played,
// every field's list opened.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  appeared,
  becameEnabled,
  buttonStates,
  catalogueWindows,
  changedButton,
  designs,
  main,
  openGame,
  openers,
  press,
  readScores,
  siteDir,
  windowOf,
  withBrowser,
} from './harness.mjs';

const scores = readScores();

// The faces the page fetches for its first frame, by the site's own index.html.
const faceFiles = [
  ...readFileSync(path.join(siteDir, 'index.html'), 'utf8').matchAll(
    /<link rel="preload" href="([^"]+\.woff2)" as="font"/g,
  ),
].map((match) => path.join(siteDir, match[1]));

// The code points a face maps to a glyph, read by the font tools the build cuts it with.
function charactersOf(file) {
  const python = existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
  const program =
    'import json, sys\nfrom fontTools.ttLib import TTFont\n' +
    'print(json.dumps(sorted(TTFont(sys.argv[1]).getBestCmap())))';
  return new Set(JSON.parse(execFileSync(python, ['-c', program, file], { encoding: 'utf8' })));
}

// The texts of every window shown, as drawn: hidden controls leave none.
const drawnTexts = (page) =>
  page.$$eval('[data-window]:not([hidden]), [data-list]:not([hidden])', (elements) =>
    elements.map((element) => element.innerText),
  );

// Opens every drop-down field of a window in turn and returns the lines of each list.
async function listLinesOf(page, windowName) {
  const lines = [];
  const fields = await page.locator(`${windowOf(windowName)} [data-kind="field"]`).all();
  for (const field of fields) {
    await field.click();
    lines.push(...(await drawnTexts(page)));
    await page.keyboard.press('Escape');
  }
  return lines;
}

// A whole pass of five levels, each selected and started; in the first, every secondary window
// opened with each of its lists.
async function textsOfAPass(page) {
  const texts = await drawnTexts(page);
  let before = await press(page, 'Command1');
  for (const { level } of scores.levels) {
    const selected = await press(page, await changedButton(page, before, becameEnabled));
    texts.push(...(await drawnTexts(page)));
    await main(page, await changedButton(page, selected, appeared)).click();
    texts.push(...(await drawnTexts(page)));
    if (level === 1) {
      for (const windowName of Object.keys(openers)) {
        await main(page, openers[windowName]).click();
        await page.locator(windowOf(windowName)).waitFor();
        texts.push(...(await drawnTexts(page)), ...(await listLinesOf(page, windowName)));
        await page.locator(`${windowOf(windowName)} [data-close]`).click();
      }
    }
    before = await buttonStates(page);
    await main(page, 'Command2').click();
  }
  return texts;
}

test('the bundled faces hold every character the quiz draws', async () => {
  assert.equal(faceFiles.length, 2, 'the regular and the bold face');
  assert.ok(catalogueWindows.length > 0);
  await withBrowser(async (browser, origin) => {
    const game = await openGame(browser, origin);
    const texts = await textsOfAPass(game.page);
    await game.close();
    // What the designs and the core give, whether or not this pass showed it: every window's
    // caption and its controls' captions, the level tasks, and the total, which is any number
    // of decimal digits.
    for (const window of designs.values())
      texts.push(window.caption, ...window.controls.map((control) => control.caption));
    texts.push(...scores.levels.map((level) => level.prompt));
    texts.push([...Array(10).keys()].join(''));
    const needed = new Set([...texts.join('')].filter((character) => character >= ' '));
    for (const file of faceFiles) {
      const held = charactersOf(file);
      const missing = [...needed].filter((character) => !held.has(character.codePointAt(0)));
      assert.deepEqual(missing, [], `${path.basename(file)} lacks characters the quiz draws`);
    }
  });
});
