// What the device keeps, under Node: the units a page starts in and the
// shims at hand, with a storage that keeps, one that refuses, and none.
import assert from 'node:assert/strict';
import test from 'node:test';
import { fieldKey } from '../link.mjs';
import { keepShims, keepUnits, startUnits, withKeptShims } from '../kept.mjs';

// A storage as the browser's localStorage, or one that refuses every call.
const memory = () => {
  const held = new Map();
  return { getItem: (key) => (held.has(key) ? held.get(key) : null), setItem: (key, text) => held.set(key, String(text)), held };
};
const refusing = { getItem: () => { throw new Error('denied'); }, setItem: () => { throw new Error('denied'); } };

test('a page starts in the units last chosen on the device, else inches in English and millimetres in every other', () => {
  const storage = memory();
  assert.deepEqual(['en', 'de', 'ja'].map((language) => startUnits(language, storage)), ['in', 'mm', 'mm']);
  keepUnits('mm', storage);
  assert.deepEqual(['en', 'de'].map((language) => startUnits(language, storage)), ['mm', 'mm']);
  keepUnits('in', storage);
  assert.equal(startUnits('de', storage), 'in');
  // anything else kept is not units
  storage.setItem('eccentric-calculators.units', 'ft');
  assert.equal(startUnits('en', storage), 'in');
  for (const none of [refusing, null]) {
    keepUnits('mm', none);
    assert.deepEqual([startUnits('en', none), startUnits('fr', none)], ['in', 'mm']);
  }
});

test('the shims last typed go into every calculator\'s shims field where the link gives none', () => {
  const asked = {
    packing: new Map([['Width of chuck jaws', 'jaw_width'], ['Shims at hand', 'shims']]),
    tube: new Map([['Diameter of parent stock', 'stock_diameter'], ['Spacers on hand', 'shims']]),
  };
  const page = { calculators: new Map([['packing', {}], ['tube', {}]]), asked: (calc) => asked[calc], fits: (text) => text.length < 100 };
  const s = { calc: 'packing', question: 'shims', units: 'in', lang: 'en', fields: new Map([[fieldKey('packing', 'Width of chuck jaws'), { text: '0.5', units: 'in' }]]) };
  const storage = memory();
  assert.equal(withKeptShims(s, storage, page), s);  // none kept
  keepShims({ text: '0.01 0.02', units: 'mm' }, storage);
  const filled = withKeptShims(s, storage, page);
  assert.deepEqual([...filled.fields], [
    [fieldKey('packing', 'Width of chuck jaws'), { text: '0.5', units: 'in' }],
    [fieldKey('packing', 'Shims at hand'), { text: '0.01 0.02', units: 'mm' }],
    [fieldKey('tube', 'Spacers on hand'), { text: '0.01 0.02', units: 'mm' }],
  ]);
  assert.equal(s.fields.size, 1);  // the state given as it was
  // a link that gives shims in either calculator keeps its own
  const linked = { ...s, fields: new Map([[fieldKey('tube', 'Spacers on hand'), { text: '1', units: 'in' }]]) };
  assert.equal(withKeptShims(linked, storage, page), linked);
  // what is kept but not as the page keeps it, or too long, is left out
  for (const text of ['{', '"0.1"', '{"text":1,"units":"in"}', '{"text":"0.1","units":"ft"}', JSON.stringify({ text: '9'.repeat(200), units: 'in' })]) {
    storage.setItem('eccentric-calculators.shims', text);
    assert.equal(withKeptShims(s, storage, page), s, text);
  }
  for (const none of [refusing, null]) {
    keepShims({ text: '0.1', units: 'in' }, none);
    assert.equal(withKeptShims(s, none, page), s);
  }
});
