// The page's link, under Node: the fragment a state writes, the keys a
// fragment gives back and the state they name, and the fields' keys in
// the state.
import assert from 'node:assert/strict';
import test from 'node:test';
import { fieldKey, keyParts, linkKeys, linkOf, stateOfLink } from '../link.mjs';

const all = () => true;
// A question's quantity's name, "Q 3" as q3.
const nameOf = (calc, text) => text.replace('Q ', 'q');

test('a field key gives back its calculator and its question, a bar in the question too', () => {
  for (const [calc, text] of [['packing', 'Width of chuck jaws'], ['tube', 'a|b'], ['packing', ''], ['', 'x']]) {
    assert.deepEqual(keyParts(fieldKey(calc, text)), [calc, text]);
  }
});

test('a link reads the keys the page writes, each to its first value', () => {
  const cases = [
    ['#calc=tube&question=reverse&units=mm&lang=de',
      [['calc', 'tube'], ['question', 'reverse'], ['units', 'mm'], ['lang', 'de']]],
    // no hash sign; a plus and %20 are blanks; an equals sign inside a value
    // a hash sign inside a value is the value's own
    ['calc=tube&f.Diameter+of+parent%20stock=1+9%2F16&f.x=1=2&f.y=#5',
      [['calc', 'tube'], ['f.Diameter of parent stock', '1 9/16'], ['f.x', '1=2'], ['f.y', '#5']]],
    // the first of a key given twice
    ['#units=mm&units=in&f.A=1&f.A=2', [['units', 'mm'], ['f.A', '1']]],
    // another calculator's field and units; a field with no value is empty
    ['#tube.f.A=2&tube.u.A=in&u.B=mm&f.C', [['tube.f.A', '2'], ['tube.u.A', 'in'], ['u.B', 'mm'], ['f.C', '']]],
    // keys the page never writes
    ['#calcs=tube&Calc=tube&x=1&f=1&Tube.f.A=1&tube2.f.A=1&g.A=1&=1&&', []],
    // a value or key that does not decode is dropped, and the rest read
    ['#f.A=%E0%A4&f.%ZZ=1&f.B=%C3%B8&lang=%', [['f.B', '\u00f8']]],
    // a field by its quantity's name, with its units, only of a quantity named
    ['#jaw_width=1&jaw_width.units=mm&tube.offset=2&tube.offset.units=in&colour=red&k00001=1&offset&offset.units=in&colour.units=mm&units.x=1',
      [['jaw_width', '1'], ['jaw_width.units', 'mm'], ['tube.offset', '2'], ['tube.offset.units', 'in'], ['offset', ''],
       ['offset.units', 'in']]],
    // a name of no quantity is never decoded, so never dropped for not decoding
    ['#k00001=%ZZ&jaw_width=%E0&offset=%C3%B8', [['offset', '\u00f8']]],
    // a quantity's name only from the key's start; its units with no value
    ['#-offset=1&x-jaw_width.units=mm&+offset.units=in&offset.units', [['offset.units', '']]],
  ];
  const named = (name) => ['jaw_width', 'offset'].includes(name);
  for (const [hash, want] of cases) assert.deepEqual([...linkKeys(hash, named)], want, hash);
  // with no quantity named, no field is read by a quantity's name
  assert.deepEqual([...linkKeys('#calc=tube&jaw_width=1&offset.units=mm&f.A=2')], [['calc', 'tube'], ['f.A', '2']]);
});

test('a state writes its link: the shown calculator\'s fields first, units only where they differ', () => {
  const s = {
    calc: 'packing', question: 'reverse', units: 'mm', lang: 'fr',
    fields: new Map([
      [fieldKey('tube', 'Diameter of parent stock'), { text: '25 mm', units: 'mm' }],
      [fieldKey('packing', 'Width of chuck jaws'), { text: '3,175', units: 'mm' }],
      [fieldKey('tube', 'Required eccentric offset'), { text: '0.1', units: 'in' }],
      [fieldKey('packing', 'Diameter of workpiece'), { text: '1 9/16', units: 'in' }],
      [fieldKey('packing', 'Required packing size'), { text: 'too long', units: 'mm' }],
    ]),
  };
  const quantities = {
    'Width of chuck jaws': 'jaw_width', 'Diameter of workpiece': 'work_diameter', 'Required packing size': 'packing',
    'Diameter of parent stock': 'stock_diameter', 'Required eccentric offset': 'offset',
  };
  assert.equal(linkOf(s, (text) => text !== 'too long', (calc, text) => quantities[text]),
    '#calc=packing&question=reverse&units=mm&lang=fr' +
    '&jaw_width=3%2C175&work_diameter=1+9%2F16&work_diameter.units=in' +
    '&tube.stock_diameter=25+mm&tube.offset=0.1&tube.offset.units=in');
  assert.equal(linkOf({ ...s, fields: new Map() }, all, nameOf), '#calc=packing&question=reverse&units=mm&lang=fr');
});

test('every text a field can hold comes back from its link as it was typed', () => {
  const texts = ['1 9/16', '3,175', '1/8"', '25 mm', 'a&b=c', '1+2', '#5', '100%', '%41', ' 2.5 ', '\u00bd\u00a0in',
                 '\u00d8 \u5916\u5f84', 'x\u{1F527}', "it's", '', 'u.A=mm', '&f.B=9'];
  for (const units of ['in', 'mm']) {
    const fields = new Map();
    texts.forEach((text, i) => fields.set(fieldKey(i % 2 ? 'tube' : 'packing', 'Q ' + i), { text, units: i % 3 ? 'in' : 'mm' }));
    const s = { calc: 'packing', question: 'packing', units, lang: 'zh', fields };
    const keys = linkKeys(linkOf(s, all, nameOf), all);
    assert.deepEqual([keys.get('calc'), keys.get('question'), keys.get('units'), keys.get('lang')], ['packing', 'packing', units, 'zh']);
    texts.forEach((text, i) => {
      const prefix = i % 2 ? 'tube.' : '';
      assert.equal(keys.get(prefix + 'q' + i), text, JSON.stringify(text));
      const own = i % 3 ? 'in' : 'mm';
      assert.equal(keys.get(prefix + 'q' + i + '.units'), own === units ? undefined : own, JSON.stringify(text));
    });
  }
});

// A page of two calculators, whose boxes hold a text of at most 12
// characters and no control character, and that starts in inches in
// English alone.
const calculators = new Map([
  ['packing', { questions: [{ key: 'packing', mode: 'forward' }, { key: 'reverse', mode: 'reverse' }] }],
  ['tube', { questions: [{ key: 'tube', mode: 'forward' }, { key: 'centre', mode: 'centre' }] }],
]);
const asks = {
  packing: new Map([['Width of chuck jaws', 'jaw_width'], ['Diameter of workpiece', 'work_diameter']]),
  tube: new Map([['Diameter of parent stock', 'stock_diameter']]),
};
const page = {
  language: 'ja', languages: ['en', 'de', 'ja'], calculators, asked: (calc) => asks[calc],
  keeps: (text) => text.length <= 12 && !/[\u0000-\u001f]/.test(text),
  named: (name) => ['jaw_width', 'work_diameter', 'stock_diameter'].includes(name),
  startUnits: (language) => (language === 'en' ? 'in' : 'mm'),
};
const link = (pairs) => '#' + new URLSearchParams(pairs).toString();
const W = 'Width of chuck jaws', D = 'Diameter of workpiece', P = 'Diameter of parent stock';

test('a link names the state the page opens in, and what the page does not know is dropped', () => {
  const cases = [
    // nothing named: the first calculator's first question, in the page's language and its units
    ['', ['packing', 'packing', 'mm', 'ja'], []],
    ['#calc=tube&question=centre&units=mm&lang=de', ['tube', 'centre', 'mm', 'de'], []],
    // no such calculator or language; units named only as mm; a question of the other calculator
    ['#calc=lathe&question=centre&units=MM&lang=fr', ['packing', 'packing', 'mm', 'ja'], []],
    ['#lang=en', ['packing', 'packing', 'in', 'en'], []],
    ['#lang=en&units=mm', ['packing', 'packing', 'mm', 'en'], []],
    ['#calc=tube&question=reverse&units=in&lang=en', ['tube', 'tube', 'in', 'en'], []],
    // fields: the first of a key; a field's units only as in or mm, and only its own calculator's
    [link([['calc', 'packing'], ['units', 'mm'], ['f.' + W, '3'], ['f.' + W, '7'], ['f.' + D, '1"'], ['u.' + D, 'in'],
           ['tube.f.' + P, '25'], ['tube.u.' + P, 'cm'], ['u.' + P, 'in']]),
      ['packing', 'packing', 'mm', 'ja'],
      [['packing|' + W, '3', 'mm'], ['packing|' + D, '1"', 'in'], ['tube|' + P, '25', 'mm']]],
    // the other calculator's units; the shown calculator's unprefixed
    [link([['calc', 'tube'], ['f.' + P, '2"'], ['packing.f.' + D, '4"'], ['packing.u.' + D, 'in'], ['units', 'mm']]),
      ['tube', 'tube', 'mm', 'ja'], [['tube|' + P, '2"', 'mm'], ['packing|' + D, '4"', 'in']]],
    // a question the calculator does not ask, a calculator the page does not have
    [link([['f.' + P, '9'], ['tube.f.' + W, '2'], ['lathe.f.' + W, '1'], ['tube.u.' + P, 'in']]),
      ['packing', 'packing', 'mm', 'ja'], []],
    // a field kept as typed whether it reads or not, unless its box cannot hold it
    [link([['f.' + W, 'x'], ['f.' + D, '1234567890123'], ['tube.f.' + P, '1\n2']]),
      ['packing', 'packing', 'mm', 'ja'], [['packing|' + W, 'x', 'mm']]],
    [link([['work_diameter', 'y'], ['jaw_width', '1234567890123'], ['tube.stock_diameter', '1\n2']]),
      ['packing', 'packing', 'mm', 'ja'], [['packing|' + D, 'y', 'mm']]],
    // the same, keyed by the quantities' names, as the page writes its links now
    [link([['calc', 'packing'], ['units', 'mm'], ['jaw_width', '3'], ['jaw_width', '7'], ['work_diameter', '1"'],
           ['work_diameter.units', 'in'], ['tube.stock_diameter', '25'], ['tube.stock_diameter.units', 'cm'],
           ['stock_diameter.units', 'in']]),
      ['packing', 'packing', 'mm', 'ja'],
      [['packing|' + W, '3', 'mm'], ['packing|' + D, '1"', 'in'], ['tube|' + P, '25', 'mm']]],
    [link([['stock_diameter', '9'], ['tube.jaw_width', '2'], ['lathe.jaw_width', '1'], ['tube.stock_diameter.units', 'in']]),
      ['packing', 'packing', 'mm', 'ja'], []],
    // a key that holds a field's key after something else is none of the page's
    [link([['u.+jaw_width', '2'], ['u.xf.' + W, '3']]), ['packing', 'packing', 'mm', 'ja'], []],
    // a field named both ways: the first given
    [link([['jaw_width', '4'], ['f.' + W, '3'], ['f.' + D, '2'], ['work_diameter', '5']]), ['packing', 'packing', 'mm', 'ja'],
      [['packing|' + W, '4', 'mm'], ['packing|' + D, '2', 'mm']]],
  ];
  for (const [hash, [calc, question, units, lang], fields] of cases) {
    const s = stateOfLink(hash, page);
    assert.deepEqual([s.calc, s.question, s.units, s.lang], [calc, question, units, lang], hash);
    assert.deepEqual([...s.fields].map(([key, entry]) => [key, entry.text, entry.units]), fields, hash);
  }
});

test('a state comes back whole from its link', () => {
  const s = {
    calc: 'tube', question: 'centre', units: 'in', lang: 'de',
    fields: new Map([
      [fieldKey('packing', W), { text: '3', units: 'mm' }], [fieldKey('tube', P), { text: '1.5', units: 'in' }],
      [fieldKey('packing', D), { text: '2"', units: 'in' }],
    ]),
  };
  for (const units of ['in', 'mm']) {
    const back = stateOfLink(linkOf({ ...s, units }, all, (calc, text) => asks[calc].get(text)), page);
    assert.deepEqual({ ...back, fields: new Map([...back.fields].sort()) }, { ...s, units, fields: new Map([...s.fields].sort()) });
  }
});
