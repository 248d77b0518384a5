// One window of the page measured against its design, by any driver that runs a function in
// the page with an argument (Playwright's page, each engine's tab in engines.mjs): the layout
// test and the engines' suite measure alike and compare places alike.
import assert from 'node:assert/strict';
import { controlSelector, windowOf } from './harness.mjs';

// Runs in the page, so it names nothing outside itself. In CSS px: the client area from the
// page's top-left corner, each control from the client area's; null for a control not there.
function measureInPage({ windowSelector, selectors }) {
  const frame = document.querySelector(windowSelector);
  const client = frame.querySelector('[data-client]').getBoundingClientRect();
  const controls = selectors.map((selector) => {
    const element = document.querySelector(selector);
    if (!element) return null;
    const box = element.getBoundingClientRect();
    return {
      rect: {
        left: box.left - client.left,
        top: box.top - client.top,
        width: box.width,
        height: box.height,
      },
      visible: element.checkVisibility(),
      hiddenAttribute: element.hidden,
      enabled: !(element.disabled || element.getAttribute('aria-disabled') === 'true'),
      text: element.textContent,
    };
  });
  return {
    role: frame.getAttribute('role'),
    label: frame.getAttribute('aria-label'),
    client: {
      left: client.left + window.scrollX,
      top: client.top + window.scrollY,
      width: client.width,
      height: client.height,
    },
    controls,
  };
}

// What the page shows of the window `design` describes, its controls in the design's order.
export const measureWindow = (driver, design) =>
  driver.evaluate(measureInPage, {
    windowSelector: windowOf(design.name),
    selectors: design.controls.map((control) => controlSelector(design.name, control.name)),
  });

// Designed rectangles are whole twips, so a CSS pixel may hold a fraction; the browser lays out
// in 1/64 px.
const tolerance = 0.05;

export function assertRect(actual, expected, what) {
  for (const side of ['left', 'top', 'width', 'height'])
    assert.ok(
      Math.abs(actual[side] - expected[side]) <= tolerance,
      `${what}: ${side} is ${actual[side]}, designed ${expected[side]}`,
    );
}

// A control on screen as measured: a button's or label's caption as designed, and its place.
export function assertShownControl(element, control, what) {
  if (control.kind === 'button' || control.kind === 'label')
    assert.equal(element.text, control.caption, `${what} caption`);
  assertRect(element.rect, control.rect, what);
}
