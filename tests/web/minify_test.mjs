// The style sheet as the site ships it: without comments and idle blanks, and nothing else
// changed. Each case is a piece of style sheet where a careless minifier changes the meaning.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { parseArgs } from 'node:util';

const { values: options } = parseArgs({ options: { minify: { type: 'string' } } });
const { minifyCss } = createRequire(import.meta.url)(options.minify);

test('minified style rules mean what they meant', () => {
  const cases = [
    [
      'comments and blank lines go',
      'a /* why */ {\n    b: c;\n}\n\n/* more */ d{e:f}',
      'a{b:c}d{e:f}',
    ],
    ['a comment between words stays a blank', 'a/* x */b { c: d }', 'a b{c:d}'],
    [
      'a blank before a colon in a selector stays',
      '[x] :is(y) > z { c: d }',
      '[x] :is(y) > z{c:d}',
    ],
    [
      'strings are kept as written',
      'q { content: "a ,  b; /* c */ :"; }',
      'q{content:"a ,  b; /* c */ :"}',
    ],
    [
      'an escaped quote does not end a string',
      "q { content: 'it\\'s  {'; }",
      "q{content:'it\\'s  {'}",
    ],
    [
      'the blanks of calc stay',
      'a { width: calc(100% - 2px * var(--n)); }',
      'a{width:calc(100% - 2px * var(--n))}',
    ],
    [
      'rules inside a condition',
      '@media (scripting: none) {\n    a,\n    b { c: d; }\n}',
      '@media (scripting:none){a,b{c:d}}',
    ],
    [
      'values keep their inner blanks, one each',
      'a { font:  bold   11px  x, y; }',
      'a{font:bold 11px x,y}',
    ],
  ];
  for (const [what, css, minified] of cases) assert.equal(minifyCss(css), `${minified}\n`, what);
});
