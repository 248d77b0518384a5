// The quiz played in the page: a whole pass by the mouse, a level by the keyboard alone, and a
// catalogue window opened again within a level. Every expected total comes from the core's
// level scores; the best pick of a category is the row that adds most.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  appeared,
  becameEnabled,
  bestRow,
  box,
  buttonStates,
  catalogueWindows,
  categoriesOf,
  changedButton,
  controlSelector,
  designs,
  focusInOrder,
  main,
  openGame,
  openers,
  press,
  pressByKey,
  readScores,
  startLevel,
  tabTo,
  tickInWindow,
  total,
  windowOf,
  withBrowser,
} from './harness.mjs';

const scores = readScores();

// The best row of each of a window's categories, with what it adds in the level.
function bestPicks(level, windowName) {
  return categoriesOf(designs.get(windowName)).map((category) => {
    const row = bestRow(level.scores, category);
    return { category, row, adds: level.scores[`${category}.${row}`] };
  });
}
const sumOf = (picks) => picks.reduce((sum, pick) => sum + pick.adds, 0);
const rowsOf = (picks) => picks.map((pick) => [pick.category, pick.row]);

// Where the focus goes when the control that has it is hidden or locked: on along the window's
// designed order to the first control shown and enabled now, as on the desktop.
async function assertFocusPassedOn(page, windowName, pressed) {
  const { focused, next } = await focusInOrder(page, designs.get(windowName), pressed);
  assert.ok(next, `${windowName}: a control takes the focus after ${pressed}`);
  const what = `${windowName}: the focus after ${pressed}`;
  assert.equal(focused ?? 'nothing in the window', next, what);
}

// What a screen reader is told of the total: the main window's one polite live region says
// what the number is, with the caption that stands beside the total, last (after a tick, the
// box ticked comes first).
async function assertTotalTold(page, expected) {
  const regions = page.locator(`${windowOf('Form1')} [aria-live="polite"]`);
  assert.equal(await regions.count(), 1, 'one polite live region');
  const caption = designs.get('Form1').controls.find((control) => control.name === 'Label3');
  const told = await regions.textContent();
  assert.ok(told.endsWith(`${caption.caption} ${expected}`), `the total told: ${told}`);
}

// The main window's caption, as its label and the page's title carry it.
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
        for (const windowName of catalogueWindows) {
          const picks = bestPicks(level, windowName);
          await tickInWindow(page, windowName, rowsOf(picks));
          expected += sumOf(picks);
        }
        assert.equal(await total(page), expected, `the total after level ${level.level}`);
        await assertTotalTold(page, expected);
        before = await press(page, 'Command2');
      }
      // The last "Сделано!" ("Играть снова") cleared the total for the next pass.
      await startLevel(page, await press(page, 'Command1'));
      assert.equal(await total(page), 0, 'the next pass starts from nothing');
      assert.deepEqual(game.record.errors, [], 'no console errors during the pass');
      await game.close();
    });

    await t.test('a level by the keyboard alone: Tab, Space, Enter, Alt+Down, Escape', async () => {
      const game = await openGame(browser, origin);
      const { page } = game;
      const [level] = scores.levels;
      // The level's own buttons are found as by the mouse, then reached by Tab.
      const atStart = await buttonStates(page);
      await pressByKey(page, 'Command1', 'Enter');
      const levelButton = await changedButton(page, atStart, becameEnabled);
      const selected = await buttonStates(page);
      await pressByKey(page, levelButton, 'Space');
      await pressByKey(page, await changedButton(page, selected, appeared), 'Enter');
      let expected = 0;
      for (const windowName of catalogueWindows) {
        await pressByKey(page, openers[windowName], 'Enter');
        await page.locator(windowOf(windowName)).waitFor();
        // Escape closes an open list first, and leaves the window.
        const [first] = bestPicks(level, windowName);
        const field = controlSelector(windowName, `field ${first.category}.${first.row}`);
        await tabTo(page, field);
        await page.keyboard.press('Alt+ArrowDown');
        assert.equal(await page.locator(field).getAttribute('aria-expanded'), 'true', 'list open');
        await page.keyboard.press('Escape');
        assert.equal(await page.locator(field).getAttribute('aria-expanded'), 'false');
        assert.equal(await page.locator(windowOf(windowName)).count(), 1, 'window kept');
        for (const { category, row, adds } of bestPicks(level, windowName)) {
          await tabTo(page, controlSelector(windowName, `box ${category}.${row}`));
          await page.keyboard.press('Space');
          await assertFocusPassedOn(page, windowName, `box ${category}.${row}`);
          expected += adds;
          assert.equal(await total(page), expected, `the total after ticking ${category}.${row}`);
          await assertTotalTold(page, expected);
        }
        // Escape closes a window only with nothing else held, as on the desktop.
        for (const chord of ['Shift+Escape', 'Control+Escape', 'Alt+Escape']) {
          await page.keyboard.press(chord);
          assert.equal(await page.locator(windowOf(windowName)).count(), 1, `${chord} keeps it`);
        }
        await page.keyboard.press('Escape');
        await page.locator(windowOf(windowName)).waitFor({ state: 'detached' });
      }
      const nextPresses = await buttonStates(page);
      await pressByKey(page, 'Command2', 'Enter');
      assert.equal(await main(page, 'Command2').isVisible(), false, '"Сделано!" was pressed');
      await changedButton(page, nextPresses, becameEnabled);
      await game.close();
    });

    await t.test('a button that hides itself passes the focus on, in every level', async () => {
      const game = await openGame(browser, origin);
      const { page } = game;
      let before = await buttonStates(page);
      await pressByKey(page, 'Command1', 'Enter');
      for (const { level } of scores.levels) {
        const levelButton = await changedButton(page, before, becameEnabled);
        const selected = await buttonStates(page);
        await pressByKey(page, levelButton, 'Space');
        const start = await changedButton(page, selected, appeared);
        await pressByKey(page, start, level % 2 ? 'Enter' : 'Space');
        await assertFocusPassedOn(page, 'Form1', start);
        before = await buttonStates(page);
        // "Сделано!", and after the last level "Играть снова".
        await pressByKey(page, 'Command2', level % 2 ? 'Space' : 'Enter');
        await assertFocusPassedOn(page, 'Form1', 'Command2');
      }
      await game.close();
    });

    await t.test('a catalogue window opened again holds only its default scores', async () => {
      const game = await openGame(browser, origin);
      const { page } = game;
      await startLevel(page, await press(page, 'Command1'));
      const [level] = scores.levels;
      for (const windowName of catalogueWindows) {
        // Opened and closed once after the level's selection: its level scores are gone.
        await tickInWindow(page, windowName, []);
        // In each category the item with a default score if there is one, else the row the
        // level would score highest.
        const picks = bestPicks(level, windowName).map(({ category, row }) => {
          const byDefault = bestRow(scores.defaults, category);
          return [category, scores.defaults[`${category}.${byDefault}`] > 0 ? byDefault : row];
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
          assert.equal(await box(page, windowName, category, row).isEnabled(), false, 'locked');
          // A click on a locked box, were one let through, is refused and its tick put back.
          const lockedRow = row === 1 ? 2 : 1;
          const before = await total(page);
          await box(page, windowName, category, lockedRow).evaluate((element) => {
            element.disabled = false;
            element.click();
            element.disabled = true;
          });
          assert.equal(
            await box(page, windowName, category, lockedRow).isChecked(),
            false,
            `${windowName}: the tick on the locked ${category}.${lockedRow} put back`,
          );
          assert.equal(await total(page), before, `${windowName}: a refused tick adds nothing`);
        }
        await page.locator(`${windowOf(windowName)} [data-close]`).click();
      }
      assert.ok(Object.values(scores.defaults).some((score) => score > 0), 'a default ticked');
      await game.close();
    });
  });
});
