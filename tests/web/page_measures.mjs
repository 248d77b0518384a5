// What the page lays out, measured in the page by any driver that runs a function there with
// an argument (Playwright's page, each engine's tab in engines.mjs), so that the tests in
// Chromium and the engines' suite measure alike: a window against its design, and how far a
// touch reaches.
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

// Runs in the page. How far a touch of `selector` lands on it, in the page's pixels: the run of
// points that hit it across its middle, and down through its middle, each counted up to
// `furthest` from the middle; and the size it is drawn at. Scrolled into view first with
// `scroll`.
function touchReachInPage({ selector, scroll, furthest }) {
  const element = document.querySelector(selector);
  if (scroll) element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  const box = element.getBoundingClientRect();
  const [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
  const hits = (px, py) => element.contains(document.elementFromPoint(px, py));
  const step = 0.5;
  const reach = (dx, dy) => {
    let distance = 0;
    while (distance < furthest && hits(x + dx * (distance + step), y + dy * (distance + step)))
      distance += step;
    return distance;
  };
  return {
    width: reach(-1, 0) + reach(1, 0) + step,
    height: reach(0, -1) + reach(0, 1) + step,
    drawn: { width: box.width, height: box.height },
  };
}

export const touchReachOf = (driver, selector, { scroll = false, furthest }) =>
  driver.evaluate(touchReachInPage, { selector, scroll, furthest });
