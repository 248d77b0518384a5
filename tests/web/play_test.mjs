// The quiz played in the page: a whole pass by the mouse, a level by the keyboard alone, and a
// catalogue window opened again within a level. Every expected total comes from the core's
// level scores; the best pick of a category is the row that adds most.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  appeared,
  becameEnabled,
  bestRow,
  buttonStates,
  changedButton,
  box,
  categoriesOf,
  main,
  openGame,
  openers,
  press,
  readDesigns,
  readScores,
  startLevel,
  tabTo,
  tickInWindow,
  total,
  windowOf,
  withBrowser,
  controlSelector,
} from './harness.mjs';

const designs = readDesigns();
const scores = readScores();
const catalogues = ['Form2', 'Form3'];
const bestPicks = (level, windowName) =>
  categoriesOf(designs.get(windowName)).map((category) => [
    category,
    bestRow(scores.levels[level - 1].scores, category),
  ]);
const sumOf = (level, picks) =>
  picks.reduce((sum, [category, row]) => sum + scores.levels[level - 1].scores[`${category}.${row}`], 0);

// The main window's caption, as its aria-label, its title bar and the page's title show it.
async function assertCaption(page, caption) {
  assert.equal(await page.title(), caption, 'the page title follows the main window');
  assert.equal(await page.locator(windowOf('Form1')).getAttribute('aria-label'), caption);
}

test('playing in the page', async (t) => {
  await withBrowser(async (browser, origin) => {
    await t.test('a whole pass of five levels with the best picks, by the mouse', async () => {
      const game = await openGame(browser, origin);
      const { page } = game;
      await assertCaption(page, designs.get('Form1').caption);
      let before = await press(page, 'Command1');
      let expected = 0;
      for (const level of scores.levels) {
        await startLevel(page, before);
        await assertCaption(page, level.prompt);
        for (const windowName of catalogues) {
          const picks = bestPicks(level.level, windowName);
          await tickInWindow(page, windowName, picks);
          expected += sumOf(level.level, picks);
        }
        assert.equal(await total(page), expected, `the total after level ${level.level}`);
        before = await press(page, 'Command2');
      }
      assert.equal(expected, 1000 * scores.levels.length, 'the best picks score 1000 a level');
      // The last "Сделано!" ("Играть снова") clears the total for the next pass.
      await press(page, 'Command1');
      assert.equal(await main(page, 'Label4').textContent(), '0');
      assert.deepEqual(game.record.errors, [], 'no console errors during the pass');
      await game.close();
    });

    await t.test('a level by the keyboard alone: Tab, Space and Enter, Escape closes', async () => {
      const game = await openGame(browser, origin);
      const { page } = game;
      const level = scores.levels[0];
      // The level's own buttons are found as the mouse pass finds them, then reached by Tab.
      const keyPress = async (controlName, key) => {
        await tabTo(page, controlSelector('Form1', controlName));
        await page.keyboard.press(key);
      };
      const atStart = await buttonStates(page);
      await keyPress('Command1', 'Enter');
      const levelButton = await changedButton(page, atStart, becameEnabled);
      const selected = await buttonStates(page);
      await keyPress(levelButton, 'Space');
      await keyPress(await changedButton(page, selected, appeared), 'Enter');
      let expected = 0;
      for (const windowName of catalogues) {
        await keyPress(openers[windowName], 'Enter');
        await page.locator(windowOf(windowName)).waitFor();
        for (const [category, row] of bestPicks(level.level, windowName)) {
          await tabTo(page, controlSelector(windowName, `box ${category}.${row}`));
          await page.keyboard.press('Space');
          expected += level.scores[`${category}.${row}`];
          assert.equal(await total(page), expected, `the total after ticking ${category}.${row}`);
        }
        await page.keyboard.press('Escape');
        await page.locator(windowOf(windowName)).waitFor({ state: 'detached' });
      }
      assert.equal(expected, 1000);
      await keyPress('Command2', 'Enter');
      assert.equal(await main(page, 'Command2').isVisible(), false, '"Сделано!" was pressed');
      await game.close();
    });

    await t.test('a catalogue window opened again holds only its default scores', async () => {
      const game = await openGame(browser, origin);
      const { page } = game;
      await startLevel(page, await press(page, 'Command1'));
      const level = scores.levels[0].scores;
      for (const windowName of catalogues) {
        // Opened and closed once after the level's selection: its level scores are gone.
        await tickInWindow(page, windowName, []);
        // Where a category has an item with a default score, that item; elsewhere the row
        // that the level would score highest.
        const picks = categoriesOf(designs.get(windowName)).map((category) => {
          const row = bestRow(scores.defaults, category);
          return [category, scores.defaults[`${category}.${row}`] > 0 ? row : bestRow(level, category)];
        });
        await main(page, openers[windowName]).click();
        for (const [category, row] of picks) {
          const was = await total(page);
          await box(page, windowName, category, row).click();
          assert.equal(
            (await total(page)) - was,
            scores.defaults[`${category}.${row}`],
            `${windowName} opened again: ticking ${category}.${row}`,
          );
          assert.equal(await box(page, windowName, category, row).isEnabled(), false, 'its category locks');
        }
        await page.locator(`${windowOf(windowName)} [data-close]`).click();
      }
      assert.ok(Object.values(scores.defaults).some((score) => score > 0), 'a default score was ticked');
      await game.close();
    });
  });
});
