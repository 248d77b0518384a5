// Every window of the page against the window designs: each window's client area at its
// designed place and size on the page, each control at its designed rectangle inside it, with
// its designed caption, visibility and state, as each window first opens.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  controlSelector,
  designs,
  largestDifference,
  main,
  openers,
  openGame,
  press,
  startLevel,
  windowOf,
  withBrowser,
} from './harness.mjs';
import { assertRect, assertShownControl, measureWindow } from './page_measures.mjs';

const controlsOf = (designs, name) => designs.get(name).controls;

// What a screen reader is told of each control of a window, as Chromium's accessibility tree
// has it, by the control's design name: the DOM and the tree are read once each and joined by
// their node ids.
async function speechOf(cdp, windowName) {
  const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byNode = new Map(nodes.map((node) => [node.backendDOMNodeId, node]));
  const speech = new Map();
  const visit = (node, inWindow) => {
    const attributes = {};
    for (let i = 0; i + 1 < (node.attributes ?? []).length; i += 2)
      attributes[node.attributes[i]] = node.attributes[i + 1];
    const here = inWindow || attributes['data-window'] === windowName;
    const name =
      attributes['data-control'] ??
      (attributes['data-item'] && `${attributes['data-part']} ${attributes['data-item']}`) ??
      (attributes['data-heading'] && `heading ${attributes['data-heading']}`);
    const told = byNode.get(node.backendNodeId);
    if (here && name && told && !told.ignored)
      speech.set(name, {
        name: told.name?.value ?? '',
        description: told.description?.value ?? '',
      });
    for (const child of node.children ?? []) visit(child, here);
  };
  visit(root, false);
  return speech;
}

// Every shown control tells what the designs say, as the desktop's do: its own name where it
// has one, else its caption (buttons, fields), and its description (a product's lines); an
// ornament tells nothing, out of the tree. The page names a product's field as its box (the
// desktop by its brand, for now). Texts are compared as a screen reader says them, blanks and
// line breaks alike.
const spoken = (text) => text.replace(/\s+/g, ' ').trim();
function compareSpeech(speech, design) {
  const nameOf = (control) =>
    /^field /.test(control.name)
      ? design.controls.find((other) => other.name === control.name.replace(/^field /, 'box '))
          .accessibleName
      : control.accessibleName;
  for (const control of design.controls) {
    if (!control.visible) continue;
    const what = `${design.name} ${control.name}`;
    const told = speech.get(control.name);
    if (control.decorative) {
      assert.equal(told, undefined, `${what} is an ornament, not in the accessibility tree`);
      continue;
    }
    assert.ok(told, `${what} is in the accessibility tree`);
    const byCaption = control.kind === 'button' || control.kind === 'combobox';
    if (nameOf(control) || byCaption)
      assert.equal(
        spoken(told.name),
        spoken(nameOf(control) || control.caption),
        `${what}: name`,
      );
    assert.equal(
      spoken(told.description),
      spoken(control.accessibleDescription),
      `${what}: description`,
    );
  }
}

function compare(shown, design) {
  assert.equal(shown.role, design.name === 'Form1' ? 'region' : 'dialog', `${design.name} role`);
  assert.equal(shown.label, design.caption, `${design.name} is named by its caption`);
  assertRect(shown.client, design.client, `${design.name} client area`);
  design.controls.forEach((control, index) => {
    const what = `${design.name} ${control.name}`;
    const element = shown.controls[index];
    assert.ok(element, `${what} is on the page`);
    assert.equal(element.visible, control.visible, `${what} shown`);
    assert.equal(element.hiddenAttribute, !control.visible, `${what} hidden attribute`);
    assert.equal(element.enabled, control.enabled, `${what} enabled`);
    // What a hidden control holds is the quiz's to write before it shows (the total, the task
    // line); what is seen is the design's.
    if (!control.visible) return;
    assertShownControl(element, control, what);
  });
}

test('every window and control stands at its designed place, and tells its name', async () => {
    await withBrowser(async (browser, origin) => {
    const game = await openGame(browser, origin);
    const { page } = game;
    const cdp = await page.context().newCDPSession(page);
    // The main window as it starts; the others as their buttons first open them, the
    // catalogue windows within a started level.
    compare(await measureWindow(page, designs.get('Form1')), designs.get('Form1'));
    compareSpeech(await speechOf(cdp, 'Form1'), designs.get('Form1'));
    await startLevel(page, await press(page, 'Command1'));
    for (const name of ['Form2', 'Form3', 'Form4', 'Form5']) {
      await main(page, openers[name]).click();
      await page.locator(windowOf(name)).waitFor();
      compare(await measureWindow(page, designs.get(name)), designs.get(name));
      compareSpeech(await speechOf(cdp, name), designs.get(name));
      // Closed again, so that it covers none of the buttons that open the others.
      await page.locator(`${windowOf(name)} [data-close]`).click();
    }
    assert.deepEqual(
      [...designs.keys()].sort(),
      ['Form1', 'Form2', 'Form3', 'Form4', 'Form5'],
      'the designs hold the five windows',
    );
    await game.close();
  });
});

// A product name longer than its field is cut where the arrow button begins, as on the desktop:
// the button looks the same with the name as without it.
test("a drop-down field's text stops at its arrow button", async () => {
    await withBrowser(async (browser, origin) => {
    const game = await openGame(browser, origin);
    const { page } = game;
    await startLevel(page, await press(page, 'Command1'));
    const overflowing = [];
    const withFields = [...designs.values()]
      .filter((design) => design.controls.some((control) => control.kind === 'combobox'))
      .map((design) => design.name);
    for (const name of withFields) {
      await main(page, openers[name]).click();
      await page.locator(windowOf(name)).waitFor();
      const fields = controlsOf(designs, name).filter((control) => control.kind === 'combobox');
      for (const field of fields) {
        const selector = controlSelector(name, field.name);
        // The arrow button: the field's right part inside its border, as wide as the page draws
        // it; the name reaches under it when its text ends to the right of the button's edge.
        const place = await page.evaluate((wanted) => {
          const element = document.querySelector(wanted);
          const box = element.getBoundingClientRect();
          const button = parseFloat(
            getComputedStyle(document.documentElement).getPropertyValue('--field-button'),
          );
          const right = box.left + element.clientLeft + element.clientWidth;
          const text = document.createRange();
          text.selectNodeContents(element);
          return {
            button: { x: right - button, y: box.top, width: button, height: box.height },
            textRight: text.getBoundingClientRect().right,
          };
        }, selector);
        if (place.textRight <= place.button.x) continue;
        overflowing.push(`${name} ${field.name}`);
        const withName = await page.screenshot({ clip: place.button });
        const text = await page.locator(selector).evaluate((element) => {
          const was = element.textContent;
          element.textContent = '';
          return was;
        });
        const withoutName = await page.screenshot({ clip: place.button });
        await page.locator(selector).evaluate((element, was) => (element.textContent = was), text);
        // The rasteriser may shade the button's rounded corner a level apart from one frame to
        // the next; a letter under the button differs by far more.
        const difference = largestDifference(withName, withoutName);
        assert.ok(difference <= 8, `${name} ${field.name}: "${text}" runs under the arrow`);
      }
      await page.locator(`${windowOf(name)} [data-close]`).click();
    }
    assert.notDeepEqual(overflowing, [], 'some product name is longer than its field');
    await game.close();
  });
});
