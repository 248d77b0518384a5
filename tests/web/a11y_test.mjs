// What assistive technology gets of the page: axe-core in three states of the game (at the
// start; both catalogue windows open; Help and About open), on a desktop and on a phone, finds
// nothing but the few designed colours that fall short of 4.5:1, and those pass where more
// contrast is asked for; Chromium's accessibility tree names the catalogue's products by
// category, row and brand, groups them by their categories' headings, names an open list after
// its field and leaves the ornaments out; and the focus is seen wherever the keyboard takes it.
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
