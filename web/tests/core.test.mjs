// The WebAssembly core under Node: for every case, the lines, cells and
// messages it composes are those the console programs print for the same
// answers, and its questions and defaults are theirs.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { cases, describe, pageAlerts, questions } from './cases.mjs';
import { consoleAnswer, consoleDefaults, consoleHelp, nativeBuilt } from './native.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const out = process.env.WEB_BUILD_DIR || path.join(top, 'build-web');

async function loadCore() {
  const source = fs.readFileSync(path.join(out, 'core.js'), 'utf8');
  const factory = new Function(`${source}\nreturn EccentricCore;`)();
  const module = await factory({ wasmBinary: fs.readFileSync(path.join(out, 'core.wasm')) });
  const bind = new Function(`${fs.readFileSync(path.join(top, 'web/bindings.js'), 'utf8')}\nreturn bindEccentricCore;`)();
  return bind(module);
}

// The page's questions as the core's modes, and its calculators as the
// core's programs.
const MODES = { packing: 'dialogue', tube: 'dialogue', offset: 'reverse', table: 'table', correct: 'correct', centre: 'true_up' };

function calculatorOf(core, c) {
  return core.names.calculators[questions[c.calc].program];
}

function formOf(core, c) {
  const calculator = calculatorOf(core, c);
  for (let i = 0; i < core.forms(calculator); ++i) {
    if (core.formMode(calculator, i) === core.names.modes[MODES[c.question]]) return i;
  }
  throw new Error(`no form for ${describe(c)}`);
}

function compute(core, c) {
  c.fields.forEach((text, i) => core.setField(i, text));
  return core.compute(calculatorOf(core, c), formOf(core, c), c.units === 'mm' ? 1 : 0);
}

function coreAnswer(core, c) {
  const status = compute(core, c);
  if (status === core.names.statuses.alert) return { alert: core.alert() };
  assert.equal(status, core.names.statuses.lines, `${describe(c)}: every field reads`);
  if (c.question !== 'table' || core.rows() === 0) return { lines: core.lines().replace(/\n$/, '') };
  const rows = [];
  for (let r = -1; r < core.rows(); ++r) {
    const row = [0, 1, 2].map((column) => core.cell(r, column)).filter((cell) => cell !== '');
    rows.push(row);
  }
  return { rows };
}

assert.ok(nativeBuilt(), 'the console programs are built (cmake --build build)');
const core = await loadCore();

// The console's answer, with the words the page's alert puts its message in.
function pageAnswer(c) {
  const want = consoleAnswer(c);
  return want.alert ? { alert: pageAlerts[want.alert] } : want;
}

test('every case answers as the console does', () => {
  for (const c of cases) assert.deepEqual(coreAnswer(core, c), pageAnswer(c), describe(c));
});

test('what cannot be computed names the field that keeps it from being', () => {
  const { ok, too_large: large, step_not_positive: zero, step_too_small: small, below_first: below } = core.names.states;
  const marked = [
    [{ calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1e155', '0.28125'] }, [ok, large, ok]],
    [{ calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1.5625', '-1.3e308'] }, [ok, ok, large]],
    [{ calc: 'tube', question: 'tube', units: 'in', fields: ['1e155', '0.1'] }, [large, ok]],
    [{ calc: 'tube', question: 'tube', units: 'in', fields: ['1e155', '1e155'] }, [large, large]],
    [{ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1e155', '0.03125', '0.5', '0.03125'] },
     [ok, large, ok, ok, ok]],
    [{ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '0', '0.1', '0.0001'] }, [ok, ok, ok, ok, small]],
    [{ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '0', '0.1', '0'] }, [ok, ok, ok, ok, zero]],
    [{ calc: 'tube', question: 'table', units: 'in', fields: ['1', '0.5', '0.25', '0.05'] }, [ok, ok, below, ok]],
  ];
  for (const [c, states] of marked) {
    assert.equal(compute(core, c), core.names.statuses.alert, describe(c));
    assert.deepEqual(c.fields.map((_, i) => core.fieldState(i)), states, describe(c));
  }
  assert.equal(core.fieldMessage(2), 'The last offset is below the first.');
});

test('a size below zero and an offset that leaves no eccentric are marked, and the answer still shown', () => {
  const { ok, below_zero: below, no_eccentric: none } = core.names.states;
  const marked = [
    [{ calc: 'packing', question: 'packing', units: 'in', fields: ['-1', '1.5625', '0.1'] }, [below, ok, ok]],
    [{ calc: 'packing', question: 'correct', units: 'in', fields: ['0.125', '1', '0.1', '-0.4', '-0.3'] },
     [ok, ok, ok, below, below]],
    [{ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '-0.1', '0.3', '0.1'] }, [ok, ok, below, ok, ok]],
    [{ calc: 'tube', question: 'tube', units: 'in', fields: ['2', '1.5'] }, [ok, none]],
    [{ calc: 'tube', question: 'tube', units: 'in', fields: ['-1', '0.1'] }, [below, none]],
    [{ calc: 'tube', question: 'tube', units: 'in', fields: ['1', '0.4999'] }, [ok, ok]],
  ];
  for (const [c, states] of marked) {
    assert.equal(compute(core, c), core.names.statuses.lines, describe(c));
    assert.deepEqual(c.fields.map((_, i) => core.fieldState(i)), states, describe(c));
  }
  compute(core, { calc: 'tube', question: 'tube', units: 'in', fields: ['2', '1.5'] });
  assert.equal(core.fieldMessage(1), 'No eccentric of that offset can be turned from this stock.');
  assert.equal(core.drawingKind(), core.names.kinds.tube);
  assert.match(core.description(), /^The parent stock and the offset from its centre\. No eccentric is drawn: an offset of the stock's radius or more leaves none inside it\. Stock \u00d8 2\.0000 in, offset 1\.5000 in\.$/);
  assert.equal(core.label(core.names.labels.eccentric), '');
});

test('the page says where the dial goes in the words of --help', () => {
  const help = consoleHelp('ecctube');
  const paragraph = help.slice(help.lastIndexOf('\n\n') + 2).trim().replace(/\n/g, ' ');
  assert.match(paragraph, /plunger on the parent stock's surface/);
  assert.equal(core.dial(core.names.calculators.ecctube), paragraph);
});

test('a table says in words what it is for, and how many rows it has', () => {
  const tables = [
    [{ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '0.05', '0.4', '0.05'] },
     'Packing under one jaw for 0.125 in jaws and 1 in work, offsets 0.05 to 0.4 in', '8 rows'],
    [{ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1.5625', '0.1', '0.2', '1e10'] },
     'Packing under one jaw for 0.125 in jaws and 1.5625 in work, offsets 0.1 to 0.2 in', '1 row'],
    [{ calc: 'tube', question: 'table', units: 'mm', fields: ['25.4', '1', '12', '1'] },
     'Tube for 25.4 mm parent stock, offsets 1 to 12 mm', '12 rows'],
  ];
  for (const [c, title, rows] of tables) {
    coreAnswer(core, c);
    assert.equal(core.tableTitle(), title);
    assert.equal(core.summary(), `${title}: ${rows}.`);
  }
});

test('every question shows the console default in each unit', () => {
  let compared = 0;
  for (const calc of ['packing', 'tube']) {
    const calculator = core.names.calculators[questions[calc].program];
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

test('fields read as the console reads answers, whole, with a unit allowed', () => {
  const { ok, empty, not_a_number: no, beyond_range: beyond, too_long: long } = core.names.states;
  const reads = [
    ['0.125', ok], ['1 9/16', ok], ['3,175', ok], [' 2.5 ', ok], ['-.5', ok], ['1e-3', ok], ['2.5 in', ok],
    ['25 mm', ok], ['1/8"', ok], ['1 9/16 IN', ok], ['3\t', ok],
    ['', empty], ['   ', empty], ['abc', no], ['2.5 in thick', no], ['3 mmm', no], ['1,234.5', no], ['1.234,5', no],
    ['1,234,567', no], ['0x10', no], ['nan', no], ['inf', no], ['1+9/16', no],
    // a control character anywhere, a NUL included, is no length
    ['0.5\n', no], ['0.5\v', no], ['0.5\u0000abc', no], ['\u00000.5', no], ['0.5\u007f', no],
    ['1e999', beyond], ['1' + '0'.repeat(400) + '/3', beyond],
    // longer than the core holds: never cut, and never a trap
    ['1'.repeat(4095), beyond], ['1'.repeat(4096), long], ['0.5' + ' '.repeat(1_600_000), long],
    ['é'.repeat(2048), long],
  ];
  for (const [text, state] of reads) assert.equal(core.read(text, 0), state, JSON.stringify(text.slice(0, 40)));
});

test('a text reads the same on the console and in the core', () => {
  const same = [
    { calc: 'packing', question: 'packing', units: 'mm', fields: ['3,175', '39,6875', '7,14375'] },
    { calc: 'packing', question: 'packing', units: 'in', fields: ['3.175 mm', '1 9/16 in', '9/32"'] },
    { calc: 'packing', question: 'packing', units: 'mm', fields: ['1/8 in', '1.5625 inches', '7.14375 mm'] },
    { calc: 'tube', question: 'tube', units: 'mm', fields: ['1 in', '2,54'] },
  ];
  for (const c of same) assert.deepEqual(coreAnswer(core, c), consoleAnswer(c), describe(c));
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
    ['0.125', 0, '3.175'], ['1.5625', 0, '39.6875'], ['0.28125', 0, '7.14375'], ['0.4006', 0, '10.17524'],
    ['3.175', 1, '0.125'], ['7.14375', 1, '0.28125'], ['1 9/16', 0, '39.6875'], ['1', 1, '0.03937'],
    ['25.4 mm', 0, '25.4'], ['1 in', 1, '1'],
    ['abc', 0, 'abc'], ['', 1, ''], ['1e308', 0, '1e308'],
    // a tiny negative length shows no minus sign on its zero
    ['-0.00000001', 0, '0'], ['-0.0000001', 1, '0'],
  ];
  for (const [text, fromMillimetres, want] of conversions) assert.equal(core.convert(text, fromMillimetres), want, text);
});

// --- the drawing: the geometry the core measured for each set-up ---

function drawing(c) {
  const status = compute(core, c);
  assert.equal(status, core.names.statuses.lines, describe(c));
  const kind = Object.keys(core.names.kinds).find((k) => core.names.kinds[k] === core.drawingKind());
  const slots = { kind, description: core.description() };
  for (const [name, index] of Object.entries(core.names.slots[kind] || {})) slots[name] = core.drawing(index);
  for (const [name, index] of Object.entries(core.names.view)) slots['view_' + name] = core.view(index);
  slots.labels = {};
  for (const [name, index] of Object.entries(core.names.labels)) slots.labels[name] = core.label(index);
  return slots;
}

const close = (got, want, what) => assert.ok(Math.abs(got - want) <= 1e-12 * Math.max(1, Math.abs(want)),
  `${what}: ${got} is not ${want}`);

test('the drawing places the set-up the answer describes', () => {
  // the defaults: the packing under jaw 1, all three jaws closed alike
  let d = drawing({ calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1.5625', '0.28125'] });
  assert.equal(d.kind, 'chuck');
  close(d.work_radius, 0.78125, 'radius');
  close(d.work_offset, 0.28125, 'offset');
  close(d.packing_1, 0.40060220112303147, 'packing');
  for (const face of [d.face_1, d.face_2, d.face_3]) close(face, 0.78125 - 0.28125 + d.packing_1, 'face');
  assert.equal(d.packing_2, 0);
  assert.equal(d.trial, -1);
  assert.equal(d.falls, 0);
  assert.match(d.description, /packing under jaw 1/);
  // its dimensions in the answer's digits, and no detail where all is thick enough to see
  assert.deepEqual([d.labels.packing, d.labels.offset, d.labels.diameter, d.labels.jaw_width, d.labels.trial],
                   ['0.4006 in', '0.2812 in', 'Ø 1.5625 in', '0.1250 in', '']);
  assert.equal(d.view_detail, 0);
  assert.match(d.description, /Packing 0\.4006 in, offset 0\.2812 in, work Ø 1\.5625 in, jaws 0\.1250 in wide\.$/);
  // the view holds the work and the jaws with room for their dimensions
  assert.ok(d.view_left < -0.78125 && d.view_left + d.view_width > 0.78125);
  assert.ok(d.view_top < -(d.face_1 + d.view_jaw_depth) && d.view_top + d.view_height > 0.28125 + 0.78125);
  // 0.5 mm of packing on 100 mm work: a detail of it, enlarged in a round step
  d = drawing({ calc: 'packing', question: 'packing', units: 'mm', fields: ['10', '100', String(0.5 / 1.5)] });
  assert.equal(d.labels.packing, '0.500 mm');
  assert.ok([10, 20, 50].includes(d.view_detail), `detail x ${d.view_detail}`);
  assert.equal(d.labels.detail, `detail x ${d.view_detail}`);
  close(d.view_detail_y, -(d.face_1 - 0.25), 'detail at the packing');
  // past the limit: the jaws as close as they come, the work where it would be
  d = drawing({ calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1', '0.6'] });
  assert.equal(d.falls, 1);
  close(d.work_offset, 0.6, 'offset');
  assert.match(d.description, /falls through/);
  // the other two jaws: jaw 1 bare, the work at the offset wanted, away from jaw 1
  d = drawing({ calc: 'packing', question: 'correct', units: 'in', fields: ['0.5', '1', '0.05', '0.1', '0.3'] });
  close(d.work_offset, 0.05, 'offset');
  assert.equal(d.packing_1, 0);
  close(d.face_1, 0.5 - 0.05, 'jaw 1');
  close(d.packing_2, 0.05, 'packing 2');
  close(d.packing_3, 0.05, 'packing 3');
  close(d.face_2, 0.5 - 0.05 + 0.075 + 0.05, 'jaw 2');
  assert.match(d.description, /jaw 1 bare, the packing under jaws 2 and 3/);
  // the corrected packing with the trial outlined
  d = drawing({ calc: 'packing', question: 'correct', units: 'in', fields: ['0.125', '1.5625', '0.28125', '0.4006', '0.540'] });
  close(d.trial, 0.4006, 'trial');
  // the true-up: the thickest jaw drawn at a fifth of the work, a zero at none
  d = drawing({ calc: 'packing', question: 'centre', units: 'in', fields: ['0', '0.003', '0.0015'] });
  assert.equal(d.kind, 'centring');
  assert.deepEqual([d.view_drawn_1, d.view_drawn_2, d.view_drawn_3], [0, 0.2, 0.1]);
  assert.deepEqual([d.labels.jaw_1, d.labels.jaw_2, d.labels.jaw_3], ['0.0000 in', '0.0030 in', '0.0015 in']);
  d = drawing({ calc: 'packing', question: 'centre', units: 'in', fields: ['0', '0', '-0'] });
  assert.deepEqual([d.view_drawn_1, d.view_drawn_2, d.view_drawn_3], [0, 0, 0]);
  assert.deepEqual([d.labels.jaw_1, d.labels.jaw_2, d.labels.jaw_3], ['0.0000 in', '0.0000 in', '0.0000 in']);
  // a table shows its last held row; one of one row shows that row
  d = drawing({ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '0.05', '0.4', '0.05'] });
  close(d.work_offset, 0.35, 'last held');
  d = drawing({ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '0.1', '0.2', '1e10'] });
  close(d.work_offset, 0.1, 'one row');
  // the tube: the stock and the largest eccentric of the offset inside it
  d = drawing({ calc: 'tube', question: 'tube', units: 'in', fields: ['1', '0.1'] });
  assert.equal(d.kind, 'tube');
  close(d.stock_radius, 0.5, 'stock');
  close(d.eccentric_radius, 0.4, 'eccentric');
  close(d.offset, 0.1, 'offset');
  assert.match(d.description, /largest eccentric of the offset/);
  d = drawing({ calc: 'tube', question: 'offset', units: 'in', fields: ['2', '2.7839'] });
  assert.ok(Math.abs(d.offset - 0.25) < 1e-4, `largest offset ${d.offset}`);
  close(d.eccentric_radius, 1 - d.offset, 'eccentric');
});

test('lengths an SVG cannot hold are not drawn, and say so', () => {
  for (const [fields, why] of [[['0.125', '1e39', '0.28125'], /too large/], [['1e-35', '1e-35', '0'], /too small/],
                               [['0.125', '1e37', '0.28125'], /too large/]]) {
    const d = drawing({ calc: 'packing', question: 'packing', units: 'in', fields });
    assert.equal(d.kind, 'none', fields.join(' '));
    assert.match(d.description, why);
  }
  const d = drawing({ calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1e35', '0.28125'] });
  assert.equal(d.kind, 'chuck');
});

test('in each language of the catalogs the core answers as the console does in its locale', (t) => {
  const locales = { de: 'de_DE.UTF-8', fr: 'fr_FR.UTF-8', es: 'es_ES.UTF-8', zh_CN: 'zh_CN.UTF-8', ja: 'ja_JP.UTF-8' };
  const generated = execFileSync('locale', ['-a'], { encoding: 'utf8' }).split('\n');
  const missing = Object.values(locales).filter((l) => !generated.includes(l.replace('UTF-8', 'utf8')));
  if (missing.length > 0) {
    t.skip(`locales ${missing.join(', ')} are not generated: scripts/test.sh generates them as root`);
    return;
  }
  const saved = process.env.LC_ALL;
  try {
    for (const [language, locale] of Object.entries(locales)) {
      assert.ok(core.setLanguage(language), language);
      process.env.LC_ALL = locale;
      let compared = 0;
      for (const c of cases) {
        const want = consoleAnswer(c);
        if (want.alert) continue;  // the page words its alerts its own way
        assert.deepEqual(coreAnswer(core, c), want, `${language}: ${describe(c)}`);
        ++compared;
      }
      assert.ok(compared > 20, language);
      // the questions' defaults in the language's decimal sign, as the console shows them
      for (const [calc, question] of [['packing', 'packing'], ['packing', 'table'], ['tube', 'tube']]) {
        for (const units of ['in', 'mm']) {
          const c = { calc, question, units, fields: [] };
          const calculator = calculatorOf(core, c), form = formOf(core, c);
          const shown = [];
          for (let i = 0; i < core.questions(calculator, form); ++i) shown.push(core.dflt(calculator, form, i, units === 'mm' ? 1 : 0));
          assert.deepEqual(shown, consoleDefaults(c), `${language}: ${calc} ${question} ${units}`);
        }
      }
    }
  } finally {
    process.env.LC_ALL = saved;
    assert.ok(core.setLanguage('en'));
  }
  assert.equal(core.setLanguage('xx'), false);
  assert.ok(core.setLanguage('en'));
});
