// The page's state, under Node: a field's text as shown and as read, a
// field typed, and a choice of calculator, question, units or language.
import assert from 'node:assert/strict';
import test from 'node:test';
import { fieldKey } from '../link.mjs';
import { chosen, entryText, typed } from '../state.mjs';

const W = 'Width of chuck jaws';

test('a field gives what was typed in its own calculator, in the state\'s units or converted', () => {
  const s = {
    calc: 'packing', question: 'packing', units: 'mm', lang: 'en',
    fields: new Map([
      [fieldKey('packing', 'A'), { text: '3', units: 'mm' }], [fieldKey('packing', 'B'), { text: '1/8', units: 'in' }],
      [fieldKey('packing', 'C'), { text: '9'.repeat(5000), units: 'in' }], [fieldKey('tube', W), { text: '7', units: 'mm' }],
    ]),
  };
  const fits = (text) => text.length < 4096;
  const inOther = (text, units) => `${text} from ${units}`;
  const cases = [
    ['A', '3'],  // typed in mm
    ['B', '1/8 from in'],  // typed in inches
    ['C', '9'.repeat(5000)],  // too long to read: as typed, to be marked
    [W, 'default'],  // typed only in the other calculator
    ['D', 'default'],
  ];
  for (const [text, want] of cases) assert.equal(entryText(s, text, () => 'default', fits, inOther), want, text);
  assert.equal(entryText({ ...s, units: 'in' }, 'B', () => 'default', fits, inOther), '1/8');
  assert.equal(entryText({ ...s, units: 'in' }, 'A', () => 'default', fits, inOther), '3 from mm');
});

test('a field typed makes a new state, keyed by the calculator shown, in the state\'s units', () => {
  const s = { calc: 'tube', question: 'tube', units: 'in', lang: 'en', fields: new Map([[fieldKey('packing', W), { text: '3', units: 'mm' }]]) };
  const once = typed(s, W, '0.5');
  const twice = typed({ ...once, units: 'mm' }, W, '12');
  assert.deepEqual([...s.fields], [[fieldKey('packing', W), { text: '3', units: 'mm' }]]);  // the first state as it was
  assert.deepEqual([...once.fields], [[fieldKey('packing', W), { text: '3', units: 'mm' }], [fieldKey('tube', W), { text: '0.5', units: 'in' }]]);
  assert.deepEqual([...twice.fields], [[fieldKey('packing', W), { text: '3', units: 'mm' }], [fieldKey('tube', W), { text: '12', units: 'mm' }]]);
  assert.deepEqual([once.calc, once.question, once.units, once.lang], ['tube', 'tube', 'in', 'en']);
});

test('a choice changes what it names, another calculator opening on the same kind of question', () => {
  const calculators = new Map([
    ['packing', { questions: [{ key: 'packing', mode: 'forward' }, { key: 'reverse', mode: 'reverse' }, { key: 'correct', mode: 'correct' }] }],
    ['tube', { questions: [{ key: 'tube', mode: 'forward' }, { key: 'centre', mode: 'centre' }, { key: 'offset', mode: 'reverse' }] }],
  ]);
  const s = { calc: 'packing', question: 'reverse', units: 'in', lang: 'en', fields: new Map([[fieldKey('packing', W), { text: '3', units: 'in' }]]) };
  const cases = [
    [s, 'calc', 'tube', { calc: 'tube', question: 'offset' }],
    [{ ...s, question: 'packing' }, 'calc', 'tube', { calc: 'tube', question: 'tube' }],
    [{ ...s, question: 'correct' }, 'calc', 'tube', { calc: 'tube', question: 'tube' }],  // tube has none such: its first
    [{ ...s, calc: 'tube', question: 'centre' }, 'calc', 'packing', { calc: 'packing', question: 'packing' }],
    [s, 'question', 'correct', { question: 'correct' }],
    [s, 'units', 'mm', { units: 'mm' }],
    [{ ...s, units: 'mm' }, 'units', 'in', { units: 'in' }],
    [{ ...s, units: 'mm' }, 'units', 'furlong', { units: 'in' }],
    [s, 'lang', 'de', { lang: 'de' }],
    // nothing changes
    [s, 'calc', 'packing', null], [s, 'calc', 'lathe', null], [s, 'units', 'in', null], [s, 'lang', 'en', null],
    [s, 'field', '3', null], [s, '', 'x', null],
  ];
  for (const [from, name, value, want] of cases) {
    const next = chosen(from, name, value, calculators);
    assert.deepEqual(next, want && { ...from, ...want }, `${from.calc}/${from.question} ${name}=${value}`);
    if (next) assert.equal(next.fields, s.fields);  // every field typed is kept
  }
});
