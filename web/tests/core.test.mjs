// The WebAssembly core under Node: for every case, the lines, cells and
// messages it composes are those the console programs print for the same
// answers, and its questions and defaults are theirs.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { cases, describe, questions } from './cases.mjs';
import { consoleAnswer, consoleDefaults, nativeBuilt } from './native.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const out = process.env.WEB_BUILD_DIR || path.join(top, 'build-web');

async function loadCore() {
  const source = fs.readFileSync(path.join(out, 'core.js'), 'utf8');
  const factory = new Function(`${source}\nreturn EccentricCore;`)();
  const module = await factory({ wasmBinary: fs.readFileSync(path.join(out, 'core.wasm')) });
  const bind = new Function(`${fs.readFileSync(path.join(top, 'web/bindings.js'), 'utf8')}\nreturn bindEccentricCore;`)();
  return bind(module);
}

const MODES = { packing: 0, tube: 0, offset: 1, table: 2, correct: 3, centre: 4 };
const CALCULATORS = { packing: 0, tube: 1 };

function formOf(core, c) {
  const calculator = CALCULATORS[c.calc];
  for (let i = 0; i < core.forms(calculator); ++i) {
    if (core.formMode(calculator, i) === MODES[c.question]) return i;
  }
  throw new Error(`no form for ${describe(c)}`);
}

function coreAnswer(core, c) {
  c.fields.forEach((text, i) => core.setField(i, text));
  const status = core.compute(CALCULATORS[c.calc], formOf(core, c), c.units === 'mm' ? 1 : 0);
  if (status === 2) return { alert: core.alert() };
  assert.equal(status, 0, `${describe(c)}: every field reads`);
  if (c.question !== 'table') return { lines: core.lines().replace(/\n$/, '') };
  const rows = [];
  for (let r = -1; r < core.rows(); ++r) {
    const row = [0, 1, 2].map((column) => core.cell(r, column)).filter((cell) => cell !== '');
    rows.push(row);
  }
  return { rows };
}

assert.ok(nativeBuilt(), 'the console programs are built (cmake --build build)');
const core = await loadCore();

test('every case answers as the console does', () => {
  for (const c of cases) assert.deepEqual(coreAnswer(core, c), consoleAnswer(c), describe(c));
});

test('a table says how many rows it has', () => {
  const c = cases.find((k) => k.question === 'table' && k.fields[3] === '0.4');
  coreAnswer(core, c);
  assert.equal(core.summary(), 'The table has 8 rows.');
});

test('every question shows the console default in each unit', () => {
  let compared = 0;
  for (const calc of ['packing', 'tube']) {
    const calculator = CALCULATORS[calc];
    for (const question of Object.keys(questions[calc]).filter((key) => key !== 'program')) {
      for (const units of ['in', 'mm']) {
        const c = { calc, question, units, fields: [] };
        const form = formOf(core, c);
        const shown = [];
        for (let i = 0; i < core.questions(calculator, form); ++i) shown.push(core.dflt(calculator, form, i, units === 'mm' ? 1 : 0));
        assert.deepEqual(shown, consoleDefaults(c), `${calc} ${question} ${units}`);
        ++compared;
      }
    }
  }
  assert.equal(compared, 16);
});

test('fields read as the console reads answers, whole, with a comma for the point', () => {
  const reads = [
    ['0.125', 0], ['1 9/16', 0], ['3,175', 0], [' 2.5 ', 0], ['-.5', 0], ['1e-3', 0],
    ['', 1], ['   ', 1], ['abc', 2], ['2.5 in', 2], ['1,234.5', 2], ['0x10', 2], ['nan', 2], ['inf', 2],
    ['1e999', 3], ['1' + '0'.repeat(400) + '/3', 3],
  ];
  for (const [text, state] of reads) assert.equal(core.read(text), state, JSON.stringify(text));
  // a comma reads as the point: 3,175 mm of jaw width is 3.175 mm
  const comma = { calc: 'packing', question: 'packing', units: 'mm', fields: ['3,175', '39,6875', '7,14375'] };
  assert.deepEqual(coreAnswer(core, comma), consoleAnswer({ ...comma, fields: ['3.175', '39.6875', '7.14375'] }));
});

test('a field that does not read gives no answer and says which', () => {
  for (const bad of ['', 'abc', '1e999']) {
    core.setField(0, '0.125');
    core.setField(1, bad);
    core.setField(2, '0.28125');
    assert.equal(core.compute(0, 0, 0), 1, JSON.stringify(bad));
    assert.equal(core.fieldState(0), 0);
    assert.notEqual(core.fieldState(1), 0);
    assert.equal(core.lines(), '');
    assert.equal(core.drawingKind(), 0);
  }
});

test('units convert by 25.4 and back, in a sensible number of digits', () => {
  const conversions = [
    ['0.125', 1, '3.175'], ['1.5625', 1, '39.6875'], ['0.28125', 1, '7.14375'], ['0.4006', 1, '10.17524'],
    ['3.175', 0, '0.125'], ['7.14375', 0, '0.28125'], ['1 9/16', 1, '39.6875'], ['1', 0, '0.03937'],
    ['abc', 1, 'abc'], ['', 0, ''], ['1e308', 1, '1e308'],
  ];
  for (const [text, toMillimetres, want] of conversions) assert.equal(core.convert(text, toMillimetres), want, text);
});
