// What assistive technology gets of the page: axe-core in three states of the game (at the
// start; both catalogue windows open; Help and About open), on a desktop and on a phone, finds
// nothing but the few designed colours that fall short of 4.5:1, and those pass where more
// contrast is asked for; Chromium's accessibility tree names the catalogue's products by
// category, row and brand, groups them by their categories' headings, names an open list after
// its field and leaves the ornaments out; the live region tells each change of a level in the
// game's words, a field is read once and an open list lies in its window, its first line
// current; and the focus is seen wherever the keyboard takes it.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import {
  appeared,
  becameEnabled,
  buttonStates,
  catalogueWindows,
  categoriesOf,
  changedButton,
  controlSelector,
  designs,
  devices,
  main,
  openers,
  pointOf,
  press,
  readScores,
  selectLevel,
  startLevel,
  tabTo,
  touchScreen,
  waitReady,
  windowOf,
  withBrowser,
} from './harness.mjs';

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const mainDesign = designs.get('Form1');
const infoWindows = [...designs.keys()].filter(
  (name) => name !== 'Form1' && !catalogueWindows.includes(name),
);

// axe runs as a script of the page's own, which the page's policy would refuse.
async function openAudited(browser, origin, options = {}) {
  const context = await browser.newContext({ bypassCSP: true, ...options });
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  await waitReady(page);
  return { page, close: () => context.close() };
}

// The violations that axe finds with its rules as they are set by default; `rules` runs those
// alone instead.
async function axeViolations(page, rules) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: axeSource });
  return page.evaluate(async (only) => {
    const options = only ? { runOnly: { type: 'rule', values: only } } : {};
    const result = await window.axe.run(document, options);
    return result.violations.map((violation) => ({
      id: violation.id,
      nodes: violation.nodes.map((node) => node.html),
    }));
  }, rules);
}

// The three states, each reached from the one before by the mouse on a desktop and by taps on
// a phone, where a window opened covers others: the main window is brought back to the front
// by its title bar, and About is opened before Help, which covers the whole main window.
const states = [
  { name: 'at the start', steps: [] },
  {
    name: 'with both catalogue windows open',
    steps: [
      ['start', 'Command1'],
      ...catalogueWindows.flatMap((name, index) => [
        ...(index > 0 ? [['front', 'Form1']] : []),
        ['press', openers[name]],
      ]),
    ],
  },
  {
    name: 'with Help and About open',
    steps: [
      ...[...catalogueWindows].reverse().map((name) => ['close', name]),
      ...[...infoWindows].reverse().map((name) => ['press', openers[name]]),
    ],
  },
];

async function reach(page, state, act) {
  for (const [step, name] of state.steps) {
    if (step === 'start') {
      const atStart = await buttonStates(page);
      await act(controlSelector('Form1', name));
      const selected = await buttonStates(page);
      await act(controlSelector('Form1', await changedButton(page, atStart, becameEnabled)));
      await act(controlSelector('Form1', await changedButton(page, selected, appeared)));
    } else if (step === 'press') await act(controlSelector('Form1', name));
    else if (step === 'front') await act(`${windowOf(name)} [data-caption]`);
    else await act(`${windowOf(name)} [data-close]`);
  }
}

// A name as a screen reader speaks it: runs of blanks as one, none at either end (the tree
// keeps some of a name's blanks).
const spoken = (name) => name.replace(/\s+/g, ' ').trim();

// Chromium's accessibility tree, as a screen reader gets it: the nodes that are not ignored,
// each with its role, name and the roles and names below it.
async function accessibilityTree(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  // The nearest nodes below that are not ignored.
  const shownBelow = (node) =>
    (node.childIds ?? []).flatMap((id) => {
      const child = byId.get(id);
      if (!child) return [];
      return child.ignored ? shownBelow(child) : [child];
    });
  const shown = nodes
    .filter((node) => !node.ignored)
    .map((node) => ({
      role: node.role?.value,
      name: node.name?.value ?? '',
      children: shownBelow(node).map((child) => ({
        role: child.role?.value,
        name: child.name?.value ?? '',
      })),
    }));
  await session.detach();
  return shown;
}

test('what assistive technology gets', async (t) => {
  await withBrowser(async (browser, origin) => {
    for (const [device, options] of [
      ['a desktop', { viewport: { width: 1600, height: 1000 } }],
      ['a phone held sideways', devices['phone held sideways']],
    ]) {
      await t.test(`axe on ${device}: designed colours, passing with more contrast`, async () => {
        const audited = await openAudited(browser, origin, options);
        const { page } = audited;
        const touch = options.hasTouch ? await touchScreen(page) : null;
        const act = touch
          ? async (selector) => touch.tap(await pointOf(page, selector))
          : (selector) => page.locator(selector).click();
        for (const state of states) {
          await reach(page, state, act);
          const violations = await axeViolations(page);
          const others = violations.filter((violation) => violation.id !== 'color-contrast');
          assert.deepEqual(others, [], `${state.name}: no violation but of contrast`);
          for (const node of violations.flatMap((violation) => violation.nodes))
            assert.match(node, /data-contrast-backing/, `${state.name}: a designed colour`);
          await page.emulateMedia({ contrast: 'more' });
          assert.deepEqual(await axeViolations(page), [], `${state.name}, more contrast`);
          await page.emulateMedia({ contrast: 'no-preference' });
          // Where axe is asked for the size of targets too, it finds the tick boxes short, each
          // of which its field's edge overlaps by a pixel, as designed; their touch targets
          // are larger on a coarse pointer (touch_test.mjs). Nothing else is short.
          const short = (await axeViolations(page, ['target-size'])).flatMap((v) => v.nodes);
          for (const node of short)
            assert.match(node, /^<(input type="checkbox"|div data-kind="field")/, state.name);
        }
        await audited.close();
      });
    }

    await t.test('the tree names and groups the products, and leaves ornaments out', async () => {
      const audited = await openAudited(browser, origin);
      const { page } = audited;
      let tree = await accessibilityTree(page);
      assert.equal(tree.filter((node) => node.role === 'main').length, 1, 'one main landmark');
      const headings = tree.filter((node) => node.role === 'heading');
      assert.deepEqual(
        headings.map((node) => node.name),
        [mainDesign.caption],
        'one heading, the game',
      );
      const ornaments = mainDesign.controls.filter((control) => control.decorative);
      assert.ok(ornaments.length > 0, 'the designs have ornaments');
      for (const ornament of ornaments) {
        const named = tree.filter((node) => node.name === ornament.accessibleName);
        assert.deepEqual(named, [], `${ornament.name} is not in the tree`);
      }
      await startLevel(page, await press(page, 'Command1'));
      for (const name of catalogueWindows) {
        await main(page, openers[name]).click();
        const design = designs.get(name);
        const field = design.controls.find((control) => control.kind === 'combobox');
        // The page names a product's field as its box (the desktop by its brand, for now).
        const nameOf = (control) =>
          design.controls.find((other) => other.name === control.name.replace(/^field /, 'box '))
            .accessibleName;
        await page.locator(controlSelector(name, field.name)).click();
        tree = await accessibilityTree(page);
        const list = tree.find((node) => node.role === 'listbox');
        const listName = spoken(list?.name ?? '');
        assert.equal(listName, spoken(nameOf(field)), `${name}: the list is its field's`);
        await page.keyboard.press('Escape');
        tree = await accessibilityTree(page);
        for (const category of categoriesOf(design)) {
          const heading = design.controls.find((control) => control.name === `heading ${category}`);
          const group = tree.find((node) => node.role === 'group' && node.name === heading.caption);
          assert.ok(group, `${name}: a group named ${heading.caption}`);
          // The band's boxes and fields, each named as the designs name it, in the group.
          const rows = design.controls.filter((control) =>
            new RegExp(`^(box|field) ${category}\\.`).test(control.name),
          );
          for (const control of rows) {
            const role = control.kind === 'checkbox' ? 'checkbox' : 'combobox';
            assert.ok(
              group.children.some(
                (child) =>
                  child.role === role && spoken(child.name) === spoken(nameOf(control)),
              ),
              `${name}: ${control.name} is named "${nameOf(control)}" in its group`,
            );
          }
        }
        await page.locator(`${windowOf(name)} [data-close]`).click();
      }
      await audited.close();
    });

    await t.test('the live region tells what changes; fields and lists are read once', async () => {
      const audited = await openAudited(browser, origin);
      const { page } = audited;
      const [level] = readScores().levels;
      const caption = (name) => mainDesign.controls.find((control) => control.name === name);
      const told = () => page.locator(`${windowOf('Form1')} [aria-live="polite"]`).textContent();
      const points = (sum) => `${caption('Label3').caption} ${sum}`;
      // The game starting opens level 1's button; choosing it shows the task; starting it shows
      // the total.
      let before = await press(page, 'Command1');
      const levelButton = await changedButton(page, before, becameEnabled);
      assert.equal(await told(), caption(levelButton).caption, 'the game started');
      before = await press(page, levelButton);
      assert.equal(await told(), level.prompt, 'the level chosen');
      await main(page, await changedButton(page, before, appeared)).click();
      assert.equal(await told(), points(0), 'the level started');
      // A tick: the box's name, then the new total, as the focus moves on.
      const design = designs.get(catalogueWindows[0]);
      await main(page, openers[design.name]).click();
      let sum = 0;
      for (const category of categoriesOf(design).slice(0, 2)) {
        const boxName = `box ${category}.4`;
        await page.locator(controlSelector(design.name, boxName)).click();
        sum += level.scores[`${category}.4`];
        const named = design.controls.find((control) => control.name === boxName);
        assert.equal(await told(), `${named.accessibleName}. ${points(sum)}`, `${boxName} told`);
      }
      // A field is named once, by its category, row and product, with no value that says its
      // product again; its open list lies in the field's window, its first line current.
      const session = await page.context().newCDPSession(page);
      const fieldName = `field ${categoriesOf(design)[2]}.1`;
      const field = page.locator(controlSelector(design.name, fieldName));
      await field.focus();
      await page.keyboard.press('Alt+ArrowDown');
      const { nodes } = await session.send('Accessibility.getFullAXTree');
      const byId = new Map(nodes.map((node) => [node.nodeId, node]));
      const expected = design.controls.find((control) => control.name === fieldName);
      const combo = nodes.find((node) => !node.ignored && node.role?.value === 'combobox' &&
        spoken(node.name?.value ?? '') === spoken(expected.accessibleName));
      assert.ok(combo, `${fieldName} is named ${expected.accessibleName}`);
      assert.ok(!(combo.value?.value ?? '').includes(expected.caption.trim()),
        `${fieldName} has no value that repeats its product: ${JSON.stringify(combo.value)}`);
      const texts = [];
      const collect = (node) => {
        for (const id of node.childIds ?? []) {
          const child = byId.get(id);
          if (!child) continue;
          if (!child.ignored && child.role?.value === 'StaticText') texts.push(child.name?.value);
          collect(child);
        }
      };
      collect(combo);
      assert.deepEqual(texts, [], `${fieldName}: no text below its name`);
      const list = nodes.find((node) => !node.ignored && node.role?.value === 'listbox');
      assert.ok(list, 'the list is open');
      const ancestors = [];
      for (let node = list; node; node = byId.get(node.parentId)) ancestors.push(node);
      assert.ok(
        ancestors.some((node) => node.role?.value === 'dialog' &&
          spoken(node.name?.value ?? '') === spoken(design.caption)),
        `the open list lies in ${design.caption}: ${ancestors.map((n) => n.role?.value)}`,
      );
      const current = await field.getAttribute('aria-activedescendant');
      assert.ok(current, 'a line is current as the list opens');
      assert.equal(
        await page.locator(`#${current}`).evaluate((line) => line === line.parentElement.firstElementChild),
        true,
        'the first line',
      );
      await session.detach();
      await page.keyboard.press('Escape');
      // "Сделано!" closes the level and opens the next level's button.
      await page.locator(`${windowOf(design.name)} [data-close]`).click();
      before = await press(page, 'Command2');
      const next = await changedButton(page, before, becameEnabled);
      assert.equal(await told(), `${caption('Command2').caption} ${caption(next).caption}`,
        'the level done');
      await audited.close();
    });

    await t.test('the focus is seen wherever the keyboard takes it', async () => {
      const audited = await openAudited(browser, origin);
      const { page } = audited;
      // The focused element is outlined, otherwise than when it has no focus.
      const outlined = () =>
        page.evaluate(() => {
          const element = document.activeElement;
          const outline = () => {
            const style = getComputedStyle(element);
            const drawn = style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0;
            return drawn ? `${style.outlineWidth} ${style.outlineStyle} ${style.outlineColor}` : '';
          };
          const focused = outline();
          element.blur();
          const unfocused = outline();
          element.focus();
          return focused !== '' && focused !== unfocused;
        });
      const focusedName = () =>
        page.evaluate(() => {
          const element = document.activeElement;
          return element.dataset.control ?? element.dataset.item ?? element.dataset.window;
        });
      const selected = await selectLevel(page, await press(page, 'Command1'));
      await main(page, await changedButton(page, selected, appeared)).click();
      // Once round the main window's order, and on into a catalogue window's.
      await tabTo(page, controlSelector('Form1', 'Command1'));
      const seen = new Set();
      for (let presses = 0; presses < mainDesign.focusOrder.length; ++presses) {
        const name = await focusedName();
        if (seen.has(name)) break;
        seen.add(name);
        assert.ok(await outlined(), `${name}: its focus is seen`);
        await page.keyboard.press('Tab');
      }
      await tabTo(page, controlSelector('Form1', openers[catalogueWindows[0]]));
      await page.keyboard.press('Enter');
      for (let presses = 0; presses < 6; ++presses) {
        assert.ok(await outlined(), `${await focusedName()}: its focus is seen`);
        await page.keyboard.press('Tab');
      }
      // A window whose controls take no focus holds it itself, and shows it.
      await page.keyboard.press('Escape');
      for (const name of infoWindows) {
        await tabTo(page, controlSelector('Form1', openers[name]));
        await page.keyboard.press('Enter');
        await page.locator(windowOf(name)).waitFor();
        assert.ok(await outlined(), `${await focusedName()}: its focus is seen`);
        await page.keyboard.press('Escape');
      }
      await audited.close();
    });
  });
});
